# The standard library and glm are most of what every file parses: they are parsed once per build
# into one precompiled header that every C++ target of the tree shares.
option(SR_PRECOMPILED_HEADERS "Share one precompiled header of the standard library and glm" ON)

set(SR_COMMON_HEADERS
  <algorithm> <array> <chrono> <cmath> <cstdint> <functional> <map> <memory> <optional>
  <span> <string> <string_view> <unordered_map> <utility> <variant> <vector>
  <glm/glm.hpp> <glm/gtc/matrix_transform.hpp> <glm/gtc/quaternion.hpp>)

function(sr_share_common_headers_under dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE" OR type STREQUAL "STATIC_LIBRARY")
      target_precompile_headers(${target} REUSE_FROM sr_common_headers)
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    sr_share_common_headers_under(${subdir})
  endforeach()
endfunction()

# Call once every target is defined.
function(sr_share_common_headers)
  if(NOT SR_PRECOMPILED_HEADERS)
    return()
  endif()
  file(WRITE ${PROJECT_BINARY_DIR}/common_headers.cpp "// The precompiled header's own file.\n")
  add_library(sr_common_headers OBJECT ${PROJECT_BINARY_DIR}/common_headers.cpp)
  target_precompile_headers(sr_common_headers PRIVATE ${SR_COMMON_HEADERS})
  sr_share_common_headers_under(${PROJECT_SOURCE_DIR})
endfunction()
