/*
 * Draws the HUD's icons from formulas and adds them to the standard UI atlas. A shape function
 * takes a point on a 64 px square, y running down, and returns its rough distance to the outline;
 * Paint fits that to the picture's size and turns it into alpha on white. In the shapes, min joins
 * parts, max keeps their overlap, and subtracting a number thickens or rounds.
 */
#include "content/heroine/hud_icons.h"

#include <algorithm>
#include <cmath>

namespace content::heroine {
namespace {

using engine::Vec2;
using engine::Vec4;
using engine::ui::coverage;

constexpr int kSize = 96;  // [Units: px] every icon's square
constexpr float kPi = 3.14159265f;

// Signed distances in pixels (negative inside), on a picture scaled to a 64 px square.
float Segment(Vec2 p, Vec2 a, Vec2 b, float radius) {
  const Vec2 ab = b - a;
  // How far along a to b the nearest point lies, held to the ends. a and b must differ, or this
  // divides by zero.
  const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
  return glm::length(p - (a + ab * t)) - radius;
}
float Disc(Vec2 p, Vec2 c, float r) {
  return glm::length(p - c) - r;
}
float Box(Vec2 p, Vec2 c, Vec2 half) {
  const Vec2 d = glm::abs(p - c) - half;
  return glm::length(glm::max(d, Vec2(0))) + std::min(std::max(d.x, d.y), 0.0f);
}

using Shape = float (*)(Vec2);

float Sword(Vec2 p) {
  const float blade = Segment(p, {20, 44}, {52, 12}, 4.5f);
  const float guard = Segment(p, {13, 37}, {27, 51}, 3.5f);
  const float grip = Segment(p, {20, 44}, {11, 53}, 3);
  return std::min({blade, guard, grip, Disc(p, {9, 55}, 4.5f)});
}

float Heart(Vec2 p) {
  const float lobes = std::min(Disc(p, {22, 24}, 13), Disc(p, {42, 24}, 13));
  // A wedge with its tip at (32, 56), cut off above y = 26, where the lobes take over.
  const float point = std::max(std::abs(p.x - 32) * 0.8f + (p.y - 56) * 0.6f, 26 - p.y);
  return std::min(lobes, point);
}

float Stab(Vec2 p) {
  const float shaft = Segment(p, {12, 52}, {42, 22}, 4.5f);
  const Vec2 tip{54, 10};
  const Vec2 q = glm::mat2(0.7071f, 0.7071f, -0.7071f, 0.7071f) * (p - tip);
  const float head = std::max(std::abs(q.x) - (q.y * 0.75f), -q.y) - 0.1f;
  return std::min(shaft, std::max(head, q.y - 22));
}

float Burst(Vec2 p) {
  const Vec2 d = p - Vec2(32, 32);
  const float angle = std::atan2(d.y, d.x);
  // The absolute cosine of four times the angle peaks eight times a turn, so the radius swings
  // between 17 and 26 in eight spikes.
  const float r = 17 + 9 * std::pow(std::abs(std::cos(4 * angle)), 3.0f);
  return (glm::length(d) - r) * 0.8f;
}

float Pause(Vec2 p) {
  return std::min(Box(p, {22, 32}, {6, 18}), Box(p, {42, 32}, {6, 18})) - 1;
}

float Gear(Vec2 p) {
  const Vec2 d = p - Vec2(32, 32);
  const float angle = std::atan2(d.y, d.x);
  // Clamping flattens the wave into eight teeth, with outer radii from 17 to 25.
  const float teeth = std::clamp(std::cos(8 * angle) * 3, -1.0f, 1.0f);
  const float outer = glm::length(d) - (21 + 4 * teeth);
  return std::max(outer * 0.8f, 9 - glm::length(d));
}

float Bag(Vec2 p) {
  const float body = Box(p, {32, 40}, {18, 14}) - 4;
  // A ring from radius 7 to 13. It is cut at y = 26, already inside the body, which starts at 22.
  const float handle = std::abs(Disc(p, {32, 24}, 10)) - 3;
  return std::min(body, std::max(handle, p.y - 26));
}

// Five points, one straight up.
float Star(Vec2 p) {
  constexpr float kOuter = 28, kPoints = 5, kSharpness = 2.6f;
  const float an = kPi / kPoints, en = kPi / kSharpness;
  const Vec2 acs{std::cos(an), std::sin(an)}, ecs{std::cos(en), std::sin(en)};
  const Vec2 d{p.x - 32, 35 - p.y};
  // Folds the angle from straight up into one 72 degree sector, -36 to 36; the added full turn
  // keeps fmod's input from going negative.
  const float bn = std::fmod(std::atan2(d.x, d.y) + 2 * kPi, 2 * an) - an;
  Vec2 q = glm::length(d) * Vec2{std::cos(bn), std::abs(std::sin(bn))} - kOuter * acs;
  q += ecs * std::clamp(-glm::dot(q, ecs), 0.0f, kOuter * acs.y / ecs.y);
  return glm::length(q) * (q.x < 0 ? -1.0f : 1.0f);
}

engine::ui::AtlasBuilder::Painter Paint(Shape shape) {
  return [shape](float x, float y, float w, float h) {
    const float scale = 64.0f / std::min(w, h);
    // Distances come back in units of the 64 px square, so dividing by scale makes them picture
    // pixels again; at 96 px the scale is 2/3.
    return Vec4{1, 1, 1, coverage(shape(Vec2(x, y) * scale) / scale)};
  };
}

}  // namespace

engine::ui::Atlas hud_atlas() {
  engine::ui::AtlasBuilder b = engine::ui::standard_atlas();
  const std::pair<const char*, Shape> icons[] = {
      {"IconSword", Sword}, {"IconHeart", Heart}, {"IconStab", Stab}, {"IconJump", Burst},
      {"IconPause", Pause}, {"IconGear", Gear},   {"IconBag", Bag},
      {"IconStar", Star}};
  for (const auto& [name, shape] : icons) b.picture(name, kSize, kSize, Paint(shape));
  return b.build();
}

}  // namespace content::heroine
