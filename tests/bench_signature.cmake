# Runs "bench" in morvanth-cli and compares its node total with the one recorded in the
# repository. A change of the total is a change of the engine's behaviour: record the new total
# in bench/bench_nodes.txt in the same commit, deliberately.
execute_process(COMMAND ${CMAKE_COMMAND} -E echo "bench" OUTPUT_FILE ${WORK}.in)
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${CLI} INPUT_FILE ${WORK}.in OUTPUT_VARIABLE output WORKING_DIRECTORY ${WORK}
                RESULT_VARIABLE rc TIMEOUT 600)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "morvanth-cli exited with ${rc}\n${output}")
endif()
if(NOT output MATCHES "bench: ([0-9]+) nodes")
  message(FATAL_ERROR "no bench total in the output\n${output}")
endif()
set(actual ${CMAKE_MATCH_1})
file(STRINGS ${EXPECTED} expected LIMIT_COUNT 1)
if(NOT actual STREQUAL expected)
  message(FATAL_ERROR "bench total ${actual} differs from the recorded ${expected} (${EXPECTED})")
endif()
message(STATUS "bench total ${actual} nodes")
