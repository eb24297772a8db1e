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

# Imported targets for the libraries Debian ships without CMake targets of their own, so that each
# engine folder links `sr::name` and nothing else needs to know where they live.
# Debian's BulletConfig.cmake holds relative paths, so Bullet is found by hand.
find_path(BULLET_INCLUDE_DIR btBulletDynamicsCommon.h PATH_SUFFIXES bullet REQUIRED)
find_library(BULLET_DYNAMICS_LIBRARY BulletDynamics REQUIRED)
find_library(BULLET_COLLISION_LIBRARY BulletCollision REQUIRED)
find_library(BULLET_MATH_LIBRARY LinearMath REQUIRED)
add_library(sr::bullet INTERFACE IMPORTED)
target_include_directories(sr::bullet SYSTEM INTERFACE ${BULLET_INCLUDE_DIR})
target_link_libraries(sr::bullet INTERFACE
  ${BULLET_DYNAMICS_LIBRARY} ${BULLET_COLLISION_LIBRARY} ${BULLET_MATH_LIBRARY})

find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
find_library(DETOUR_CROWD_LIBRARY DetourCrowd REQUIRED)
add_library(sr::recast INTERFACE IMPORTED)
target_include_directories(sr::recast SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(sr::recast INTERFACE ${DETOUR_CROWD_LIBRARY} ${DETOUR_LIBRARY} ${RECAST_LIBRARY})

find_package(SDL2 REQUIRED)
add_library(sr::sdl2 INTERFACE IMPORTED)
target_link_libraries(sr::sdl2 INTERFACE SDL2::SDL2)

pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(EGL REQUIRED IMPORTED_TARGET egl)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)
find_package(Freetype REQUIRED)
add_library(sr::epoxy ALIAS PkgConfig::EPOXY)
add_library(sr::egl ALIAS PkgConfig::EGL)
add_library(sr::stb ALIAS PkgConfig::STB)
add_library(sr::imgui ALIAS PkgConfig::IMGUI)
add_library(sr::freetype ALIAS Freetype::Freetype)
