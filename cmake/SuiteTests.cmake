# Run by CTest before it runs the tests (TEST_INCLUDE_FILES): one test per
# suite of a GUI test program, each in a process of its own. The suites of
# such a program walk the whole program and share its single instances (the
# databases, the product layer, the settings); a process per suite keeps
# them apart, while the cases of a suite share one start and one fixture.
# Expects TARVO_TEST_PROGRAM (the program's file) and TARVO_TEST_NAME.

if(NOT EXISTS "${TARVO_TEST_PROGRAM}")
  # Not built: one test that fails and says so.
  add_test("${TARVO_TEST_NAME}" "${TARVO_TEST_PROGRAM}")
  return()
endif()
# CTest reads this file as a script of its own: no CMAKE_COMMAND to lean on.
set(ENV{QT_QPA_PLATFORM} offscreen)
execute_process(COMMAND "${TARVO_TEST_PROGRAM}" --gtest_list_tests
                OUTPUT_VARIABLE _list RESULT_VARIABLE _result ERROR_QUIET)
if(NOT _result EQUAL 0)
  add_test("${TARVO_TEST_NAME}" "${TARVO_TEST_PROGRAM}" --gtest_brief=1)
  set_tests_properties("${TARVO_TEST_NAME}" PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  return()
endif()
string(REPLACE "\n" ";" _lines "${_list}")
foreach(_line IN LISTS _lines)
  # A suite's line: "Suite." or "Prefix/Suite." with an optional comment.
  if(_line MATCHES "^([^ #][^ ]*)\\.")
    set(_suite "${CMAKE_MATCH_1}")
    add_test("${TARVO_TEST_NAME}/${_suite}" "${TARVO_TEST_PROGRAM}" "--gtest_filter=${_suite}.*" --gtest_brief=1)
    set_tests_properties("${TARVO_TEST_NAME}/${_suite}" PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endif()
endforeach()
