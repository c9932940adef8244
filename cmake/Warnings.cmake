# Warnings for our own targets; third-party headers come in as SYSTEM includes.
function(pawpop_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                           -Wno-unused-parameter)
  # RapidJSON's iterators predate C++20's reversed comparisons; the warning is about them, not us.
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    target_compile_options(${target} PRIVATE -Wno-ambiguous-reversed-operator)
  endif()
endfunction()
