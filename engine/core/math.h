#pragma once
// Vectors, rotations and the axis convention of the whole game.
//
// World axes: x right, y up, z forward; metres. A left-handed frame: a yaw of +90 degrees turns
// forward (+z) to +x, a positive pitch turns forward downwards, a positive roll turns +x towards
// +y. Euler angles (x, y, z) in degrees compose as R = Ry(y) * Rx(x) * Rz(z): roll first, then
// pitch, then yaw, each the ordinary rotation matrix.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

// The rotation of Euler angles (x pitch, y yaw, z roll) in degrees.
Quat from_euler(Vec3 degrees);
// Euler angles in degrees, each in [0, 360), that give back `rotation`.
Vec3 to_euler(Quat rotation);

// The rotation whose forward is `direction` and whose up is as close to +y as possible.
// A zero direction gives the identity; straight up or down takes +z as up.
Quat look_along(Vec3 direction);

// Spherical interpolation by t in [0, 1], the shorter way round.
Quat slerp(Quat from, Quat to, float t);
// Turns `from` towards `to` by at most `max_degrees`.
Quat rotate_towards(Quat from, Quat to, float max_degrees);
// The angle between two rotations in degrees, in [0, 180].
float angle_between(Quat a, Quat b);

// Moves `from` towards `to` by at most `max_distance` metres.
Vec3 move_towards(Vec3 from, Vec3 to, float max_distance);

// Wraps degrees into [0, 360).
float wrap_degrees(float degrees);

}  // namespace engine
