/*
 * Describes each ramp as a plan rectangle with a low and a high edge, and derives from it the
 * smooth slope and two sets of boxes. Heights come from climb_fraction, while strip cuts the
 * rectangle into steps for stacked, which serves both box sets. The two helpers must agree on
 * which edge is low for each Climb value.
 */
#include "content/school/ramps.h"

#include <algorithm>

namespace content::school {
namespace {

const Ramp kRamps[] = {
    {"west stairs", {-3.5f, 40.5f, 3.0f, 43.3f}, kGroundY, kUpperY, Climb::PlusX, 20, "stairs"},
    {"east stairs", {52.5f, 10.5f, 56.2f, 17.0f}, kGroundY, kUpperY, Climb::PlusZ, 20, "stairs"},
    {"entrance ramp", {-3.0f, 24.5f, 5.0f, 26.5f}, kOutsideY, kGroundY, Climb::PlusZ, 3, "paving"},
    {"storage ramp",
     {28.4f, -9.4f, 30.0f, -7.6f},
     kOutsideY,
     kGroundY,
     Climb::PlusX,
     3,
     "concrete"},
    {"stage steps west",
     {-26.3f, 19.8f, -25.0f, 21.6f},
     kUpperY,
     4.6f,
     Climb::MinusZ,
     4,
     "stage wood"},
    {"stage steps east",
     {-14.0f, 19.8f, -12.7f, 21.6f},
     kUpperY,
     4.6f,
     Climb::MinusZ,
     4,
     "stage wood"},
};

// Fraction of the way up at a plan point, 0 at the low edge and 1 at the high edge.
float climb_fraction(const Ramp& r, float x, float z) {
  const Rect& b = r.rect;
  switch (r.climb) {
    case Climb::PlusX:
      return (x - b.x0) / (b.x1 - b.x0);
    case Climb::MinusX:
      return (b.x1 - x) / (b.x1 - b.x0);
    case Climb::PlusZ:
      return (z - b.z0) / (b.z1 - b.z0);
    case Climb::MinusZ:
      return (b.z1 - z) / (b.z1 - b.z0);
  }
  return 0;
}

// The plan strip of step k of n, counted from the low edge.
Rect strip(const Ramp& r, int k, int n) {
  // Strips start at the low edge: the stage steps climb towards -z over z 21.6 to 19.8 in 4 steps,
  // so step 0 covers z 21.15 to 21.6.
  const Rect& b = r.rect;
  const float t0 = float(k) / float(n);
  const float t1 = float(k + 1) / float(n);
  const float w = b.x1 - b.x0;
  const float d = b.z1 - b.z0;
  switch (r.climb) {
    case Climb::PlusX:
      return {b.x0 + t0 * w, b.z0, b.x0 + t1 * w, b.z1};
    case Climb::MinusX:
      return {b.x1 - t1 * w, b.z0, b.x1 - t0 * w, b.z1};
    case Climb::PlusZ:
      return {b.x0, b.z0 + t0 * d, b.x1, b.z0 + t1 * d};
    case Climb::MinusZ:
      return {b.x0, b.z1 - t1 * d, b.x1, b.z1 - t0 * d};
  }
  return b;
}

// Step k's top is `drop` rises below the slope at the step's upper edge.
std::vector<Box> stacked(const Ramp& r, int first, float drop) {
  // At least one step, which keeps the division below from being by zero.
  const int n = std::max(r.steps, 1);
  const float rise = (r.high_y - r.low_y) / float(n);
  std::vector<Box> boxes;
  for (int k = first; k < n; ++k) {
    const Rect s = strip(r, k, n);
    const float top = r.low_y + rise * (float(k + 1) - drop);
    // The bottom reaches 0.05 m below the low floor, so no gap opens between them.
    boxes.push_back({{s.x0, r.low_y - 0.05f, s.z0}, {s.x1, top, s.z1}});
  }
  return boxes;
}

}  // namespace

std::span<const Ramp> ramps() {
  return kRamps;
}

float slope_y(const Ramp& r, float x, float z) {
  // Clamped, so points beyond either end get that end's height.
  const float t = std::clamp(climb_fraction(r, x, z), 0.0f, 1.0f);
  return r.low_y + t * (r.high_y - r.low_y);
}

void slope_corners(const Ramp& r, glm::vec3 out[4]) {
  const Rect& b = r.rect;
  const float xs[4] = {b.x0, b.x0, b.x1, b.x1};
  const float zs[4] = {b.z0, b.z1, b.z1, b.z0};
  for (int i = 0; i < 4; ++i) out[i] = {xs[i], slope_y(r, xs[i], zs[i]), zs[i]};
}

std::vector<Box> under_slope(const Ramp& r) {
  // A full rise lower, step k's top equals the slope at its lower edge. Step 0 would have no
  // height, so it is skipped.
  return stacked(r, 1, 1.0f);
}

std::vector<Box> drawn_steps(const Ramp& r) {
  return stacked(r, 0, 0.5f);
}

}  // namespace content::school
