# Runs the program once in a fresh data folder and checks its exit code, and for a screenshot
# that the PNG was written. Called by CTest:
#   cmake -DPROGRAM=... -DWORK=<folder> [-DPNG=<file>] -DARGS=<;-list> -P SmokeTest.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/data")
if(PNG)
  file(REMOVE "${PNG}")
endif()
execute_process(COMMAND "${PROGRAM}" ${ARGS} --data-dir "${WORK}/data"
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(NOT code EQUAL 0)
  message(FATAL_ERROR "exit code ${code}")
endif()
if(PNG AND NOT EXISTS "${PNG}")
  message(FATAL_ERROR "no screenshot at ${PNG}")
endif()
