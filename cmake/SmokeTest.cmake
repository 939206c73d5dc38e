# Runs the program once in a fresh data folder and checks its exit code, the line it prints
# (when EXPECT is given) and, for a screenshot, that the PNG was written. Called by CTest:
#   cmake -DPROGRAM=... -DWORK=<folder> [-DPNG=<file>] [-DEXPECT=<line>] -DARGS=<;-list>
#         -P SmokeTest.cmake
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
if(EXPECT AND NOT out STREQUAL "${EXPECT}\n")
  message(FATAL_ERROR "expected the output \"${EXPECT}\"")
endif()
if(PNG AND NOT EXISTS "${PNG}")
  message(FATAL_ERROR "no screenshot at ${PNG}")
endif()
