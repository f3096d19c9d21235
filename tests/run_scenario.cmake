# Runs one driver script and compares what it prints with the expected
# output. A run that exits non-zero is compared as its output, a line
# "exit CODE" and what it wrote on standard error.
file(MAKE_DIRECTORY ${WORKDIR})
# With SCALE, the same script runs with "scale SCALE" put before it.
if(SCALE)
  get_filename_component(name ${SCRIPT} NAME_WE)
  file(READ ${SCRIPT} body)
  set(SCRIPT ${WORKDIR}/${name}.scale${SCALE}.sim)
  file(WRITE ${SCRIPT} "scale ${SCALE}\n${body}")
endif()
execute_process(COMMAND ${DRIVER} ${SCRIPT}
  WORKING_DIRECTORY ${WORKDIR}
  OUTPUT_VARIABLE actual ERROR_VARIABLE errors RESULT_VARIABLE code TIMEOUT 120)
if(NOT code EQUAL 0)
  string(APPEND actual "exit ${code}\n${errors}")
endif()
file(READ ${EXPECTED} expected)
if(NOT actual STREQUAL expected)
  get_filename_component(name ${SCRIPT} NAME_WE)
  file(WRITE ${WORKDIR}/${name}.actual "${actual}")
  message(FATAL_ERROR "output differs from ${EXPECTED}; see ${WORKDIR}/${name}.actual\n--- actual:\n${actual}")
endif()
