# Runs morvanth-cli in a fresh working folder (a copy of data/ and tests/pgn/) on SCRIPT and compares the output
# with the .expected file beside it.
file(REMOVE_RECURSE ${WORK})
file(COPY ${DATA}/ DESTINATION ${WORK})
# A NAME.ini beside the script replaces the shipped settings file.
string(REGEX REPLACE "\\.in$" ".ini" settings_file ${SCRIPT})
if(EXISTS ${settings_file})
  file(COPY_FILE ${settings_file} ${WORK}/morvanth.ini)
endif()
# The PGN fixtures, for the sessions that read games.
file(GLOB pgn_fixtures ${CMAKE_CURRENT_LIST_DIR}/../pgn/*.pgn)
file(COPY ${pgn_fixtures} DESTINATION ${WORK})
string(REGEX REPLACE "\\.in$" ".expected" expected_file ${SCRIPT})
execute_process(COMMAND ${CLI} INPUT_FILE ${SCRIPT} OUTPUT_VARIABLE output
                WORKING_DIRECTORY ${WORK} RESULT_VARIABLE rc TIMEOUT 300)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "morvanth-cli exited with ${rc}\n${output}")
endif()
# Timings vary from run to run; blank them out before comparing.
string(REGEX REPLACE "[0-9]+ ms, [0-9]+ nps" "<ms> ms, <nps> nps" output "${output}")
# A new game's PGN date is the day it began.
string(TIMESTAMP today "%Y.%m.%d")
string(REPLACE "[Date \"${today}\"]" "[Date \"<today>\"]" output "${output}")
file(READ ${expected_file} expected)
if(NOT output STREQUAL expected)
  file(WRITE ${WORK}/actual.txt "${output}")
  message(FATAL_ERROR "output differs from ${expected_file}; see ${WORK}/actual.txt\n${output}")
endif()
