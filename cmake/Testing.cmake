# sr_add_test(name SOURCES ... LIBS ...): a test program of the tree, with the project root on its
# include path, linked with what it tests and GoogleTest, its tests known to CTest one by one.
# ON_DISPLAY: the tests open windows; they run one at a time, since a display has one focus.
# LEAK_OPTIONS: more options for the leak checker of the sanitized run, after the suppressions.
function(sr_add_test name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "ON_DISPLAY" "LEAK_OPTIONS" "SOURCES;LIBS")
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest_main)
  set(properties)
  if(ARG_ON_DISPLAY)
    list(APPEND properties RESOURCE_LOCK display)
  endif()
  if(ARG_LEAK_OPTIONS)
    list(APPEND properties ENVIRONMENT
      "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:${ARG_LEAK_OPTIONS}")
  endif()
  gtest_discover_tests(${name} PROPERTIES ${properties})
endfunction()
