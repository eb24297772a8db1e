#include "content/school/props.h"

#include <algorithm>

namespace content::school {
namespace {

constexpr Shape B = Shape::Box;
constexpr Shape C = Shape::Cylinder;

// The nine seats of classroom 1-3; the six mutants sit on the front and back rows. The parent
// stands unrotated at the middle seat, so its local x is the world's (the mutants stand up
// facing +x and the chairs slide back along -x).
const PropChild kChairs[] = {
    {"Chair 1", "student chair", {-2.22f, 0, -1.75f}, 90},
    {"Chair 2", "student chair", {0, 0, -1.75f}, 90},
    {"Chair 3", "student chair", {2.19f, 0, -1.75f}, 90},
    {"Chair 4", "student chair", {-2.22f, 0, 0}, 90},
    {"Chair 5", "student chair", {0, 0, 0}, 90},
    {"Chair 6", "student chair", {2.19f, 0, 0}, 90},
    {"Chair 7", "student chair", {-2.22f, 0, 1.75f}, 90},
    {"Chair 8", "student chair", {0, 0, 1.75f}, 90},
    {"Chair 9", "student chair", {2.19f, 0, 1.75f}, 90},
};

const Part kPills[] = {
    {C, {0, 0.07f, 0}, {0.08f, 0.14f, 0.08f}, "pill bottle"},
    {C, {0, 0.155f, 0}, {0.085f, 0.03f, 0.085f}, "pill cap"},
    {C, {0.1f, 0.05f, 0.04f}, {0.06f, 0.1f, 0.06f}, "pill bottle"},
    {B, {-0.12f, 0.03f, 0}, {0.14f, 0.06f, 0.1f}, "paper"},
};

// The running reactor in classroom 1-4: its liquid is the first material.
const Part kReactorNine[] = {
    {C, {0, 1.25f, 0}, {1.0f, 1.5f, 1.0f}, "reactor liquid"},
    {C, {0, 0.25f, 0}, {1.4f, 0.5f, 1.4f}, "reactor steel"},
    {C, {0, 2.15f, 0}, {1.3f, 0.3f, 1.3f}, "reactor steel"},
    {C, {0.75f, 1.3f, 0.0f}, {0.14f, 2.6f, 0.14f}, "steel"},
    {B, {0, 0.5f, 0.72f}, {0.9f, 0.06f, 0.04f}, "warning stripe"},
};

// The last reactor on the concert stage, its liquid red: steel first, its liquid second.
const Part kReactorEleven[] = {
    {C, {0, 0.3f, 0}, {1.2f, 0.6f, 1.2f}, "reactor steel"},
    {C, {0, 1.4f, 0}, {0.9f, 1.6f, 0.9f}, "red reactor liquid"},
    {C, {0, 2.35f, 0}, {1.2f, 0.3f, 1.2f}, "reactor steel"},
    {C, {-0.75f, 1.2f, 0}, {0.14f, 2.4f, 0.14f}, "steel"},
    {C, {0.75f, 1.2f, 0}, {0.14f, 2.4f, 0.14f}, "steel"},
};

const Prop kProps[] = {
    {"Chairs", "classroom 1-3", Level::Ground, {41.09f, kGroundY, 39.35f}, 0, false, {}, kChairs},
    {"Pills",
     "classroom 1-3",
     Level::Ground,
     {35.85f, kGroundY + 1.0f, 38.6f},
     0,
     false,
     kPills,
     {}},
    {"M9Bio", "classroom 1-4", Level::Ground, {49.0f, kGroundY, 41.8f}, 0, true, kReactorNine, {}},
    {"M11Bio1", "concert hall", Level::Upper, {-19.37f, 4.6f, 15.25f}, 0, true, kReactorEleven, {}},
};

}  // namespace

std::span<const Prop> props() {
  return kProps;
}

std::vector<std::string_view> prop_materials(const Prop& prop) {
  std::vector<std::string_view> out;
  for (const Part& part : prop.parts) {
    if (std::find(out.begin(), out.end(), part.material) == out.end()) out.push_back(part.material);
  }
  return out;
}

}  // namespace content::school
