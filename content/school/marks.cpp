#include "content/school/marks.h"

#include "engine/core/math.h"

namespace content::school {
namespace {

constexpr MarkUse Run = MarkUse::RunTarget;
constexpr MarkUse Cam = MarkUse::Camera;

// Run targets stand on the floor; camera poses sit at eye height and frame what the line talks
// about. M4P2 is both: the gardener runs under it, and a low shot from there shows the apparatus.
const Mark kMarks[] = {
    {"M4P1", "", {27.4f, 0.0f, -7.9f}, {30.0f, 0.0f, -8.5f}, Run},
    {"M4P2", "storage room", {33.2f, 1.45f, -8.3f}, {40.0f, 1.6f, -10.6f}, MarkUse::Both},
    {"M5P1", "computer lab", {17.55f, 1.95f, 41.6f}, {15.87f, 1.5f, 40.3f}, Cam},
    {"M6P1", "chemistry room", {27.2f, 2.2f, 39.0f}, {32.2f, 1.4f, 38.9f}, Cam},
    {"M7P1", "classroom 1-3", {37.9f, 1.9f, 39.3f}, {35.85f, 1.45f, 38.6f}, Cam},
    {"M9P1", "classroom 1-4", {52.6f, 2.1f, 37.4f}, {49.6f, 1.3f, 41.0f}, Cam},
    {"M9P2", "classroom 1-4", {52.4f, 2.05f, 38.2f}, {50.66f, 1.45f, 39.7f}, Cam},
    {"M9P3", "classroom 1-4", {51.4f, 2.0f, 40.9f}, {49.0f, 1.6f, 41.8f}, Cam},  // past the monitor
    {"M9P4", "classroom 1-4", {53.6f, 1.9f, 39.4f}, {59.3f, 1.2f, 38.1f}, Cam},
    {"M10P1", "classroom 1-4", {57.8f, 0.45f, 39.0f}, {55.0f, 0.45f, 39.0f}, Run},
    {"M11P1", "staff room", {42.6f, 4.0f, 38.3f}, {38.51f, 4.0f, 40.9f}, Run},
    {"M11P2", "concert hall", {-23.6f, 4.6f, 17.4f}, {-23.6f, 4.6f, 18.4f}, Run},
    {"M11P3", "concert hall", {-18.9f, 6.1f, 19.4f}, {-19.37f, 5.5f, 18.1f}, Cam},
    {"M11P4", "concert hall", {-19.4f, 6.6f, 24.5f}, {-19.4f, 5.6f, 16.0f}, Cam},
    {"M13P1", "classroom 2-4", {48.45f, 5.55f, 39.1f}, {49.96f, 5.45f, 37.385f}, Cam},
    {"M14P1", "", {0.3f, 1.5f, 25.6f}, {0.3f, 1.0f, 28.1f}, Cam},
};

}  // namespace

std::span<const Mark> marks() {
  return kMarks;
}

glm::vec3 rotation_degrees(const Mark& mark) {
  return engine::to_euler(engine::look_along(mark.look_at - mark.position));
}

}  // namespace content::school
