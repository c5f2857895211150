# Lists the test functions of a Qt Test program (its -functions output) as CTest tests, one
# per function, so that CTest runs and reports each on its own.
# Called after the build with EXECUTABLE, NAME, OUTPUT, PROGRAM_DIR and CONFIG_DIR.
execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
                        QNDV_HOME=${PROGRAM_DIR} XDG_CONFIG_HOME=${CONFIG_DIR}
                        ${EXECUTABLE} -functions
                OUTPUT_VARIABLE listed RESULT_VARIABLE status TIMEOUT 60)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${EXECUTABLE} -functions failed: ${status}")
endif()
string(REPLACE "\n" ";" lines "${listed}")
set(script "")
foreach(line IN LISTS lines)
  if(line MATCHES "^([A-Za-z_][A-Za-z0-9_]*)\\(\\)$")
    set(function ${CMAKE_MATCH_1})
    string(APPEND script
      "add_test([=[${NAME}.${function}]=] [=[${EXECUTABLE}]=] [=[${function}]=])\n"
      "set_tests_properties([=[${NAME}.${function}]=] PROPERTIES\n"
      "  ENVIRONMENT [=[QT_QPA_PLATFORM=offscreen;QNDV_HOME=${PROGRAM_DIR}]=]\n"
      "  ENVIRONMENT_MODIFICATION [=[XDG_CONFIG_HOME=set:${CONFIG_DIR}]=])\n")
  endif()
endforeach()
file(WRITE ${OUTPUT} "${script}")
