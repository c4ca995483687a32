# Run after a test program is built (cmake -P): lists the program's cases
# and writes CTEST_FILE, which adds one CTest test per GoogleTest suite,
# named <PROGRAM>.<suite>, that runs the suite's cases in one process
# through RUNNER (cmake/run-test-cases.sh) with CASE_TIMEOUT seconds a case.
# The test's own timeout is that of all its cases, for the runner's limit
# to stop a case first. A suite whose cases are all skipped is skipped.
#
# Variables: PROGRAM, EXECUTABLE, LAUNCHER (may be empty), WORKING_DIRECTORY,
# RUNNER, CASE_TIMEOUT, PROPERTIES (name, value, ...), CTEST_FILE,
# LIBJACK_SUITES (the suites that open a real JACK client, separated by
# commas), LIBJACK_ENVIRONMENT (a variable's setting added to their
# environment; may be empty) and DENSITY_SUITES (the suites that run again
# on desktops scaled 1.5x and 2x, <suite>@1.5x and <suite>@2x, under a
# LAUNCHER of scripts/with-xvfb.sh given the scale's Xft.dpi; separated by
# commas).
execute_process(
  COMMAND ${LAUNCHER} "${EXECUTABLE}" --gtest_list_tests
  WORKING_DIRECTORY "${WORKING_DIRECTORY}"
  TIMEOUT 60
  OUTPUT_VARIABLE listing
  ERROR_VARIABLE errors
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${EXECUTABLE} --gtest_list_tests ended with ${result}:\n${listing}${errors}")
endif()

# Semicolons and brackets of parameter texts stay out of the way of the list.
string(REPLACE ";" "," listing "${listing}")
string(REPLACE "[" "(" listing "${listing}")
string(REPLACE "]" ")" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(suites)
set(suite)
foreach(line IN LISTS lines)
  if(line MATCHES "^([A-Za-z_][A-Za-z0-9_/]*)\\.( +#.*)?$")
    set(suite ${CMAKE_MATCH_1})
    list(APPEND suites ${suite})
    set(cases_${suite} 0)
  elseif(suite AND line MATCHES "^  [A-Za-z_]")
    math(EXPR cases_${suite} "${cases_${suite}} + 1")
  endif()
endforeach()

string(REPLACE "," ";" libjack_suites "${LIBJACK_SUITES}")
string(REPLACE "," ";" density_suites "${DENSITY_SUITES}")
if(density_suites AND NOT LAUNCHER MATCHES "/with-xvfb\\.sh$")
  message(FATAL_ERROR "${PROGRAM}: ${density_suites} run on scaled desktops, which scripts/with-xvfb.sh "
    "gives, but the program runs under \"${LAUNCHER}\"")
endif()
# The desktops a density suite runs on besides 1x: the name its test
# carries and the Xft.dpi the X server is given.
set(density_names 1.5x 2x)
set(density_dpis 144 192)
set(script)
# Appends to script the test <test> running command with the properties in
# values and the environment's settings.
macro(_add_suite_test test environment)
  string(APPEND script "add_test([==[${test}]==]${command})\n")
  set(all "${values}")
  if(NOT "${environment}" STREQUAL "")
    string(APPEND all " ENVIRONMENT [==[${environment}]==]")
  endif()
  string(APPEND script "set_tests_properties([==[${test}]==] PROPERTIES${all})\n")
endmacro()
foreach(suite IN LISTS suites)
  set(name "${PROGRAM}.${suite}")
  math(EXPR timeout "${cases_${suite}} * ${CASE_TIMEOUT} + 60")
  set(command)
  foreach(word IN LISTS LAUNCHER ITEMS "${RUNNER}" "${CASE_TIMEOUT}" "${EXECUTABLE}" "--gtest_filter=${suite}.*"
      --gtest_also_run_disabled_tests)
    string(APPEND command " [==[${word}]==]")
  endforeach()
  set(properties WORKING_DIRECTORY "${WORKING_DIRECTORY}" SKIP_RETURN_CODE 77 TIMEOUT ${timeout} ${PROPERTIES})
  # The environment is one value, whose settings a list holds.
  set(environment)
  list(FIND properties ENVIRONMENT at)
  if(at GREATER -1)
    math(EXPR next "${at} + 1")
    list(GET properties ${next} environment)
    list(REMOVE_AT properties ${at} ${next})
  endif()
  list(FIND libjack_suites "${suite}" libjack)
  if(LIBJACK_ENVIRONMENT AND libjack GREATER -1)
    list(APPEND environment "${LIBJACK_ENVIRONMENT}")
  endif()
  set(values)
  foreach(value IN LISTS properties)
    string(APPEND values " [==[${value}]==]")
  endforeach()
  _add_suite_test("${name}" "${environment}")
  list(FIND density_suites "${suite}" density)
  if(density GREATER -1)
    foreach(scale dpi IN ZIP_LISTS density_names density_dpis)
      set(scaled "${environment}")
      list(APPEND scaled "KELTA_XFT_DPI=${dpi}")
      _add_suite_test("${name}@${scale}" "${scaled}")
    endforeach()
  endif()
endforeach()
if(NOT suites)
  message(FATAL_ERROR "${EXECUTABLE} lists no cases:\n${listing}")
endif()
file(WRITE "${CTEST_FILE}" "${script}")
