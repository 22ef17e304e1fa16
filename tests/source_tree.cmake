# morvanth-cli started in its source tree (outside the build folder) refuses with one error line
# and creates nothing there. FOLDER is a folder of the source tree; a rand.dat the program leaves
# there by mistake is removed again before the test fails.
set(stray ${FOLDER}/rand.dat)
if(EXISTS ${stray})
  message(FATAL_ERROR "${stray} exists before the run")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E echo_append "d\n"
                COMMAND ${CLI} WORKING_DIRECTORY ${FOLDER} OUTPUT_VARIABLE output RESULT_VARIABLE rc TIMEOUT 60)
if(EXISTS ${stray})
  file(REMOVE ${stray})
  message(FATAL_ERROR "morvanth-cli created ${stray}\n${output}")
endif()
if(rc EQUAL 0 OR NOT output MATCHES "^error: started in the source tree[^\n]*\n$")
  message(FATAL_ERROR "expected one error line and a failing exit, got ${rc}:\n${output}")
endif()
