# sr_add_test(name SOURCES ... LIBS ...): a test program of the tree, with the project root on its
# include path, linked with what it tests and GoogleTest, its tests known to CTest one by one.
# ON_DISPLAY: the tests open windows; they run one at a time, since a display has one focus.
function(sr_add_test name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "ON_DISPLAY" "" "SOURCES;LIBS")
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest_main)
  if(ARG_ON_DISPLAY)
    gtest_discover_tests(${name} PROPERTIES RESOURCE_LOCK display)
  else()
    gtest_discover_tests(${name})
  endif()
endfunction()
