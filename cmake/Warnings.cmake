# Warnings for our own targets; third-party headers come in as SYSTEM includes.
# A new warning fails the build of our own code (turn PAWPOP_WERROR off to look around freely).
option(PAWPOP_WERROR "Treat warnings in the project's own code as errors" ON)

function(pawpop_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                           -Wno-unused-parameter)
  if(PAWPOP_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  # GCC (the cross builds) also warns on three idioms of our code that clang, the desktop's and
  # the NDK's compiler, accepts: a name that shadows a member (a constructor's parameter, the
  # names inside GoogleTest's macros), designated initializers that leave the other members at
  # their defaults, and GoogleTest's assertions as the body of an if; and GCC 12 at -O2 and -O3
  # takes std::string's operator+ for an overlapping copy (its bug 105651) and a few bytes
  # inserted into a std::vector for a write past its end. Its other warnings stay errors.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-shadow -Wno-missing-field-initializers
                                             -Wno-dangling-else -Wno-restrict -Wno-stringop-overflow)
  endif()
  # RapidJSON's iterators predate C++20's reversed comparisons; the warning is about them, not us.
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    target_compile_options(${target} PRIVATE -Wno-ambiguous-reversed-operator)
  endif()
endfunction()
