#include "engine/core/math.h"

#include <algorithm>
#include <cmath>

namespace engine {

Quat from_euler(Vec3 degrees) {
  const Vec3 r = glm::radians(degrees);
  return glm::angleAxis(r.y, kUp) * glm::angleAxis(r.x, kRight) * glm::angleAxis(r.z, kForward);
}

float wrap_degrees(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  if (d < 0) d += 360.0f;
  // fmod of a tiny negative value can round up to exactly 360.
  return d >= 360.0f ? 0.0f : d;
}

Vec3 to_euler(Quat rotation) {
  // With R = Ry(b) Rx(a) Rz(c): R[2][1] = -sin a (row 1, column 2), the forward column is
  // (cos a sin b, -sin a, cos a cos b) and row 1 is (cos a sin c, cos a cos c, -sin a).
  const Mat3 m = glm::mat3_cast(glm::normalize(rotation));  // m[column][row]
  const float sin_a = std::clamp(-m[2][1], -1.0f, 1.0f);
  float a = std::asin(sin_a);
  float b;
  float c;
  if (std::abs(sin_a) < 0.99999f) {
    b = std::atan2(m[2][0], m[2][2]);
    c = std::atan2(m[0][1], m[1][1]);
  } else {
    // Looking straight up or down: yaw and roll turn about the same axis; put it all in yaw.
    c = 0;
    b = std::atan2(-m[0][2], m[0][0]);
  }
  return {wrap_degrees(glm::degrees(a)), wrap_degrees(glm::degrees(b)),
          wrap_degrees(glm::degrees(c))};
}

Quat look_along(Vec3 direction) {
  const float length = glm::length(direction);
  if (length < 1e-6f) return Quat(1, 0, 0, 0);
  const Vec3 forward = direction / length;
  Vec3 right = glm::cross(kUp, forward);
  if (glm::length(right) < 1e-6f) right = glm::cross(kForward, forward);  // straight up or down
  right = glm::normalize(right);
  const Vec3 up = glm::cross(forward, right);
  return glm::quat_cast(Mat3(right, up, forward));
}

Quat slerp(Quat from, Quat to, float t) {
  if (glm::dot(from, to) < 0) to = -to;
  return glm::normalize(glm::slerp(from, to, t));
}

float angle_between(Quat a, Quat b) {
  const float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
  return glm::degrees(2.0f * std::acos(d));
}

Quat rotate_towards(Quat from, Quat to, float max_degrees) {
  const float angle = angle_between(from, to);
  if (angle <= max_degrees || angle < 1e-4f) return to;
  return slerp(from, to, max_degrees / angle);
}

Vec3 move_towards(Vec3 from, Vec3 to, float max_distance) {
  const Vec3 delta = to - from;
  const float distance = glm::length(delta);
  if (distance <= max_distance || distance < 1e-9f) return to;
  return from + delta / distance * max_distance;
}

}  // namespace engine
