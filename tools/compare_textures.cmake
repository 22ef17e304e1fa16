# Runs texture-gen into a fresh folder and compares every picture with the one in data/graf.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
execute_process(COMMAND ${GEN} ${OUT} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "texture-gen exited with ${rc}")
endif()
foreach(name marble3 yellow glacier wood tundra subdued)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/${name}.bmp ${SHIPPED}/${name}.bmp
                  RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "data/graf/${name}.bmp is not what texture-gen draws; run it again")
  endif()
endforeach()
