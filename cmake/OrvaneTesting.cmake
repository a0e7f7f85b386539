include(GoogleTest)

# Test programs are compiled for a short build rather than for speed or for a
# debugger: their code mostly waits for the simulated radio, and full debug
# information or sanitizer optimisation doubles the compile time of their
# large test tables. Line tables stay, so failures and sanitizer reports
# still name their lines. The code under test keeps the build's own flags.
function(orvane_quick_test_build target)
  if(ORVANE_SANITIZE OR ORVANE_TSAN)
    target_compile_options(${target} PRIVATE -O0)
  else()
    target_compile_options(${target} PRIVATE -g1)
  endif()
endfunction()

# orvane_gtest_program(<name> SOURCES <files...> LIBS <targets...> [GUI] [REFUSALS_UNCHECKED])
# Builds one GoogleTest program. The shared test main gives every test
# process its own temporary XDG_CONFIG_HOME and XDG_RUNTIME_DIR and the
# offscreen Qt platform, so tests run in parallel and beside a running program
# without touching user settings. GUI tests get a QApplication; the others run
# without one. A program that has the simulated radio, however it gets it,
# fails each test in which the radio refused a command the test did not
# expect (tools/radiosim/testing/RefusalCheck.h; the simulator's library
# attaches the check to every program marked ORVANE_REFUSAL_CHECK); only the
# simulator's own tests, which make it refuse on purpose, opt out.
function(orvane_gtest_program name)
  cmake_parse_arguments(ARG "GUI;REFUSALS_UNCHECKED" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  if(ARG_GUI)
    target_link_libraries(${name} PRIVATE orvane_gui_test_main)
  else()
    target_link_libraries(${name} PRIVATE orvane_test_main)
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest Threads::Threads)
  if(ARG_REFUSALS_UNCHECKED)
    set_target_properties(${name} PROPERTIES ORVANE_REFUSAL_CHECK OFF)
  else()
    set_target_properties(${name} PROPERTIES ORVANE_REFUSAL_CHECK ON)
  endif()
  orvane_quick_test_build(${name})
endfunction()

# orvane_add_gtest(<name> [SHUFFLED_IN_ONE_PROCESS] <orvane_gtest_program arguments...>)
# Builds one GoogleTest program and registers each of its tests with CTest.
# SHUFFLED_IN_ONE_PROCESS registers the whole program once more, as
# <name>.InOneProcessShuffled: every test in one process, in an order
# shuffled anew on each run (the output names the seed; --gtest_random_seed
# repeats that order), so a test that passes only alone, or only after
# another, shows.
function(orvane_add_gtest name)
  cmake_parse_arguments(ARG "SHUFFLED_IN_ONE_PROCESS" "" "" ${ARGN})
  orvane_gtest_program(${name} ${ARG_UNPARSED_ARGUMENTS})
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 30
                       PROPERTIES TIMEOUT 120)
  if(ARG_SHUFFLED_IN_ONE_PROCESS)
    add_test(NAME ${name}.InOneProcessShuffled COMMAND ${name} --gtest_shuffle --gtest_random_seed=0)
    set_tests_properties(${name}.InOneProcessShuffled PROPERTIES TIMEOUT 300)
  endif()
endfunction()
