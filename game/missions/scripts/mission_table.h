#pragma once
// The mission classes by name: "Mission1" to "Mission15", each made with no arguments.

#include <memory>
#include <string_view>

class BaseMission;

// A new mission of that class, or null when no class has that name.
std::shared_ptr<BaseMission> CreateMission(std::string_view className);
