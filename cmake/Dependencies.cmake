# Third-party libraries, all from Debian packages (see scripts/setup).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(glm REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(CLI11 REQUIRED)

if(SR_BUILD_TESTS)
  find_package(GTest REQUIRED)
endif()
if(SR_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()
