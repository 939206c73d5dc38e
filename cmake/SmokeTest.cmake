# Runs the program once in a fresh data folder and checks its exit code, the line it prints
# (when EXPECT is given) and, for a screenshot, that the PNG was written. Called by CTest:
#   cmake -DPROGRAM=... -DWORK=<folder> [-DPNG=<file>] [-DEXPECT=<line>]
#         [-DEXPECT_REGEX=<regex the output must match>] [-DEXPECT_FAIL=<regex>]
#         [-DBROKEN_TABLE=<file> -DASSETS_FROM=<assets>] -DARGS=<;-list>
#         [-DPNG_PROBE=<png_probe> -DPNG_REGION=<x0;y0;x1;y1;RRGGBB letterbox colour>]
#         [-DWRITTEN=<file the run writes> -DWRITTEN_REGEX=<regex its content must match>]
#         -P SmokeTest.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/data")
if(PNG)
  file(REMOVE "${PNG}")
endif()
if(BROKEN_TABLE)
  # A copy of the tables with one bad row in BROKEN_TABLE, for --assets "${WORK}/assets".
  file(COPY "${ASSETS_FROM}/config" DESTINATION "${WORK}/assets")
  file(APPEND "${WORK}/assets/config/${BROKEN_TABLE}" "Broken_1\tnot a number where one goes\n")
endif()
execute_process(COMMAND "${PROGRAM}" ${ARGS} --data-dir "${WORK}/data"
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(EXPECT_FAIL)
  # A refusal: a non-zero exit and a message (on either stream) that matches EXPECT_FAIL.
  if(code EQUAL 0)
    message(FATAL_ERROR "the program ran; it should have refused")
  endif()
  if(NOT "${out}${err}" MATCHES "${EXPECT_FAIL}")
    message(FATAL_ERROR "the refusal does not match \"${EXPECT_FAIL}\"")
  endif()
  return()
endif()
if(NOT code EQUAL 0)
  message(FATAL_ERROR "exit code ${code}")
endif()
if(EXPECT AND NOT out STREQUAL "${EXPECT}\n")
  message(FATAL_ERROR "expected the output \"${EXPECT}\"")
endif()
if(EXPECT_REGEX AND NOT out MATCHES "${EXPECT_REGEX}")
  message(FATAL_ERROR "the output does not match \"${EXPECT_REGEX}\"")
endif()
if(WRITTEN)
  if(NOT EXISTS "${WRITTEN}")
    message(FATAL_ERROR "nothing written at ${WRITTEN}")
  endif()
  file(READ "${WRITTEN}" written)
  if(NOT written MATCHES "${WRITTEN_REGEX}")
    message(FATAL_ERROR "${WRITTEN} does not match \"${WRITTEN_REGEX}\":\n${written}")
  endif()
endif()
if(PNG AND NOT EXISTS "${PNG}")
  message(FATAL_ERROR "no screenshot at ${PNG}")
endif()
if(PNG AND PNG_PROBE)
  # Not one flat colour, and the region shows the game rather than the letterbox colour.
  execute_process(COMMAND "${PNG_PROBE}" "${PNG}" ${PNG_REGION}
    RESULT_VARIABLE probe OUTPUT_VARIABLE seen ERROR_VARIABLE seen)
  message("${seen}")
  if(NOT probe EQUAL 0)
    message(FATAL_ERROR "the screenshot does not show the game")
  endif()
endif()
