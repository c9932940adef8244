# Runs one fuzz target as a test of the suite, the same way every time: a fixed seed and a
# fixed number of inputs, starting from the kept corpus alone. What the run finds goes to a
# scratch folder that is emptied first, so nothing one run learns changes the next; growing
# the corpus is scripts/fuzz's job. With -DTWICE=ON it runs twice and fails unless both runs
# found the same inputs, which shows the suite's runs are repeatable.
#
#   cmake -DTARGET=PROGRAM -DCORPUS=DIR -DSCRATCH=DIR -DRUNS=N [-DTWICE=ON] -P RunFuzzTest.cmake
set(ENV{ASAN_OPTIONS} "detect_leaks=1")
# libFuzzer learns from the values the code compares, pointers among them: with addresses
# that move from run to run it would try other inputs each time. It also rereads its folders
# every second unless told not to (-reload=0), which ties what it tries to the clock.
find_program(SETARCH setarch)
set(fixed_addresses)
if(SETARCH)
  set(fixed_addresses "${SETARCH}" -R)
endif()

# Runs the target into `folder`, emptied first, and sets `found` to the names of the inputs
# it kept.
function(fuzz_once folder found)
  file(REMOVE_RECURSE "${folder}")
  file(MAKE_DIRECTORY "${folder}/found")
  execute_process(
    COMMAND ${fixed_addresses} "${TARGET}" -seed=1 -runs=${RUNS} -reload=0 -max_len=1048576
            -rss_limit_mb=2048 -timeout=10 -print_final_stats=0 -artifact_prefix=${folder}/
            "${folder}/found" "${CORPUS}"
    RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${TARGET} broke (${result}); the input that breaks it is in ${folder}")
  endif()
  file(GLOB names RELATIVE "${folder}/found" "${folder}/found/*")
  list(SORT names)
  set(${found} "${names}" PARENT_SCOPE)
endfunction()

fuzz_once("${SCRATCH}" first)
if(TWICE)
  # In the same folder again: even a path of another length moves the addresses.
  file(REMOVE_RECURSE "${SCRATCH}.first")
  file(RENAME "${SCRATCH}" "${SCRATCH}.first")
  fuzz_once("${SCRATCH}" second)
  if(NOT first STREQUAL second)
    message(FATAL_ERROR "two runs of ${TARGET} with the same seed found different inputs "
                        "(${SCRATCH}.first/found and ${SCRATCH}/found): something ties it to "
                        "the clock or to addresses")
  endif()
  file(REMOVE_RECURSE "${SCRATCH}.first")
endif()
