# sr_add_test(name SOURCES ... LIBS ...): a test program of the tree, with the project root on its
# include path, linked with what it tests and GoogleTest, its tests known to CTest one by one.
function(sr_add_test name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "SOURCES;LIBS")
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest_main)
  gtest_discover_tests(${name})
endfunction()
