/*
 * Each late tick clears the marks on the faded bodies, lets an overlap and a chain of casts mark
 * again those they meet, then restores and drops the unmarked ones. When the camera follows no
 * target, or the mask is empty, nothing is marked, so the same pass makes everything whole again.
 */
#include "game/characters/see_through.h"

#include <algorithm>
#include <array>
#include <span>

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/world.h"
#include "game/characters/camera_player.h"

namespace {
constexpr float kPastTheBody = 0.01f;  // [Units: m] the next probe starts this far into a body
}  // namespace

bool SeeThrough::IsFaded(const engine::Object& body) const {
  return std::any_of(faded.begin(), faded.end(),
                     [&](const Faded& f) { return f.body.get() == &body; });
}

void SeeThrough::on_late_tick() {
  for (Faded& f : faded) f.inTheWay = false;
  const CameraPlayer* camera = object().get<CameraPlayer>();
  const engine::Object* target = camera ? camera->Target.get() : nullptr;
  if (target && camera->IsCameraOnPlayer() && !bodyLayers.empty())
    BodiesInTheWay(transform().position(), target->transform().position());
  // Restoring comes before erasing, because the record holds the list of renderers whose opacity
  // has to go back to 1.
  for (Faded& f : faded)
    if (!f.inTheWay) Restore(f);
  std::erase_if(faded, [](const Faded& f) { return !f.inTheWay; });
}

void SeeThrough::on_destroy() {
  for (Faded& f : faded) Restore(f);
  faded.clear();
}

// Each probe starts inside the body the last one met, which casts do not see, so it goes on to
// the next one.
void SeeThrough::BodiesInTheWay(engine::Vec3 eye, engine::Vec3 target) {
  const engine::PhysicsWorld* physics = world().system<engine::PhysicsWorld>();
  if (!physics) return;
  std::array<engine::Collider*, kMaxBodies> around{};
  const int count = physics->overlap_sphere(eye, radius, bodyLayers, around);
  for (engine::Collider* c : std::span(around).first(count)) Fade(c->object());
  const engine::Vec3 way = target - eye;
  const float length = glm::length(way);
  // With eye and target at one point there is no direction, and the division below would be by
  // zero.
  if (length <= 0) return;
  const engine::Vec3 along = way / length;
  float travelled = 0;
  engine::CastHit hit;
  for (int i = 0; i < kMaxBodies && travelled < length; ++i) {
    const engine::Vec3 from = eye + along * travelled;
    if (!physics->sphere_cast(from, radius, along, length - travelled, bodyLayers, &hit)) return;
    Fade(hit.collider->object());
    // With a first hit at 2 m on a way of 5 m, the next probe starts at 2.01 m and reaches 2.99 m.
    travelled += hit.distance + kPastTheBody;
  }
}

void SeeThrough::Fade(engine::Object& body) {
  // A body met twice in one tick, by the overlap and a cast or through two colliders, keeps a
  // single record.
  auto kept = std::find_if(faded.begin(), faded.end(),
                           [&](const Faded& f) { return f.body.get() == &body; });
  if (kept == faded.end()) {
    Faded added;
    added.body = &body;
    std::vector<engine::MeshRenderer*> parts;
    body.get_all_in_children(parts);
    for (engine::MeshRenderer* part : parts) added.parts.emplace_back(part);
    faded.push_back(std::move(added));
    // push_back may move the records, so the iterator is taken afresh.
    kept = faded.end() - 1;
  }
  kept->inTheWay = true;
  // Written on each tick the body is met, so a change of `opacity` also reaches bodies already
  // faded.
  for (const auto& part : kept->parts)
    if (engine::MeshRenderer* r = part.get()) r->opacity = opacity;
}

void SeeThrough::Restore(Faded& f) {
  for (const auto& part : f.parts)
    if (engine::MeshRenderer* r = part.get()) r->opacity = 1;
}
