# The engine plays itself through the console: one game at depth 2 until the game is too long
# for the game stacks, then many short games in a row after "new". The program must end
# normally, having reached the ply limit and having played every game. With VALGRIND set, a short
# run under valgrind must show no leak and no memory error.
file(REMOVE_RECURSE ${WORK})
file(COPY ${DATA}/ DESTINATION ${WORK})

# COUNT lines of TEXT.
function(repeat text count out)
  string(REPEAT "${text}\n" ${count} lines)
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

if(VALGRIND)
  repeat("compute" 12 moves)
  set(script "seed 1\nbookstyle Book off\nsd 2\n${moves}new\n${moves}quit\n")
  file(WRITE ${WORK}/short.in "${script}")
  execute_process(COMMAND ${VALGRIND} --quiet --leak-check=full --errors-for-leak-kinds=definite,indirect
                          --error-exitcode=9 ${CLI}
                  INPUT_FILE ${WORK}/short.in OUTPUT_QUIET ERROR_VARIABLE errors
                  WORKING_DIRECTORY ${WORK} RESULT_VARIABLE rc TIMEOUT 600)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "valgrind run exited with ${rc}\n${errors}")
  endif()
  return()
endif()

# One game past the ply limit: 720 engine moves where at most 694 plies fit.
repeat("compute" 720 longGame)
# Games in a row: each a "new" and 60 engine moves.
repeat("compute" 60 shortGame)
repeat("new\n${shortGame}pgn" ${GAMES} games)
file(WRITE ${WORK}/long.in "seed 1\nbookstyle Book off\nsd 2\n${longGame}pgn\n${games}quit\n")
execute_process(COMMAND ${CLI} INPUT_FILE ${WORK}/long.in OUTPUT_FILE ${WORK}/long.out ERROR_VARIABLE errors
                WORKING_DIRECTORY ${WORK} RESULT_VARIABLE rc TIMEOUT 1200)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "morvanth-cli exited with ${rc}\n${errors}")
endif()
file(READ ${WORK}/long.out output)
if(NOT output MATCHES "Game too long:")
  message(FATAL_ERROR "the long game never reached the ply limit; see ${WORK}/long.out")
endif()
# Every game ends with its PGN text: the long game and each short one.
string(REGEX MATCHALL "Event \"Morvanth game\"" events "${output}")
list(LENGTH events played)
math(EXPR expected "${GAMES} + 1")
if(NOT played EQUAL expected)
  message(FATAL_ERROR "${played} games written, ${expected} expected; see ${WORK}/long.out")
endif()
