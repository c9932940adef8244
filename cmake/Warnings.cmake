# Warnings for our own targets; third-party headers come in as SYSTEM includes.
# A new warning fails the build of our own code (turn PAWPOP_WERROR off to look around freely).
option(PAWPOP_WERROR "Treat warnings in the project's own code as errors" ON)

function(pawpop_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                           -Wno-unused-parameter)
  if(PAWPOP_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  # RapidJSON's iterators predate C++20's reversed comparisons; the warning is about them, not us.
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    target_compile_options(${target} PRIVATE -Wno-ambiguous-reversed-operator)
  endif()
endfunction()
