#include <algorithm>

#include "engine/scene/frame_system.h"
#include "engine/scene/world.h"

namespace engine {

void World::frame(double real_seconds) {
  in_frame_ = true;

  // 1. Input is polled; window events handled.
  for (auto* system : systems_) system->poll_input();

  // 2. Scaled time advances by the clipped real frame time times the time scale.
  advance_time(real_seconds);

  // 3. Fixed physics steps while the accumulator allows (none while the time scale is 0).
  physics_steps();

  // 4. Components not yet started get on_start.
  start_pending();

  // 5. Frame ticks of all enabled components.
  tick_all(lists_.tick, &Component::on_tick);
  for (auto* system : systems_) system->after_ticks(time_.delta);

  // 6. Routines are resumed.
  scheduler_.resume_frame();

  // 7. Animators advance and raise their clip events.
  for (auto* system : systems_) system->animate(time_.delta);

  // 8. After-all-ticks callbacks (the follow camera).
  tick_all(lists_.late_tick, &Component::on_late_tick);

  // 9. Drawing.
  for (auto* system : systems_) system->draw();

  // 10. Routines waiting for the end of the frame.
  scheduler_.resume_end_of_frame();

  // 11. Destroyed objects are removed; a requested scene load happens.
  remove_destroyed();
  if (requested_scene_ >= 0) change_scene(std::exchange(requested_scene_, -1));

  in_frame_ = false;
}

void World::advance_time(double real_seconds) {
  const double real = std::clamp(real_seconds, 0.0, Time::kMaxFrame);
  const double scaled = real * time_.time_scale;
  time_.frame += 1;
  time_.unscaled_delta = static_cast<float>(real);
  time_.unscaled_time += real;
  time_.delta = static_cast<float>(scaled);
  time_.time += scaled;
  physics_accumulator_ += scaled;
}

void World::physics_steps() {
  // The tolerance keeps float noise from dropping a step that is due.
  constexpr double kTolerance = 1e-9;
  while (physics_accumulator_ + kTolerance >= Time::kFixedDelta) {
    physics_accumulator_ -= Time::kFixedDelta;
    time_.physics_time += Time::kFixedDelta;
    start_pending();
    tick_all(lists_.physics, &Component::on_physics_step);
    for (auto* system : systems_) system->simulate(Time::kFixedDelta);
    for (auto* system : systems_) system->report_contacts();
    scheduler_.resume_after_physics_step();
  }
}

void World::start_pending() {
  if (pending_start_.empty()) return;
  // on_start may add components; they join this same pass by index.
  std::vector<Component*>& waiting = start_scratch_;
  waiting.clear();
  for (std::size_t i = 0; i < pending_start_.size(); ++i) {
    Component* c = pending_start_[i];
    if (!c->alive()) continue;
    if (!c->active_and_enabled()) {
      waiting.push_back(c);  // starts when first enabled and active
      continue;
    }
    c->started_ = true;
    c->refresh();
    c->on_start();
  }
  pending_start_.swap(waiting);
}

void World::tick_all(std::vector<Component*>& list, void (Component::*callback)()) {
  // Components added during the pass are first ticked next time.
  const std::size_t count = list.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = list[i];
    if (c->runs_) (c->*callback)();
  }
}

}  // namespace engine
