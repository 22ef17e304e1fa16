# Compresses IN into OUT the reproducible way (no name, no time stamp): cmake -DIN=... -DOUT=... -P
execute_process(COMMAND gzip -9 -n -c ${IN} OUTPUT_FILE ${OUT} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "gzip failed on ${IN}")
endif()
