#pragma once
// A subsystem that takes part in the frame: input, physics, animation, drawing. The world calls
// the hooks at their places in the frame order (World::frame); each hook defaults to nothing.

namespace engine {

class FrameSystem {
 public:
  virtual ~FrameSystem() = default;
  // Step 1: poll input and window events.
  virtual void poll_input() {}
  // Step 3, inside each physics step: advance the simulation by `seconds`.
  virtual void simulate(float seconds) { (void)seconds; }
  // Step 3, after the simulation: report trigger entries and exits.
  virtual void report_contacts() {}
  // Step 5, after the frame ticks: move what moves by itself (navigation agents).
  virtual void after_ticks(float seconds) { (void)seconds; }
  // Step 7: advance animators by `seconds` of scaled time and raise their events.
  virtual void animate(float seconds) { (void)seconds; }
  // Step 9: draw the frame (windowed and offscreen ways only).
  virtual void draw() {}
  // Step 11, before a scene is built: the old scene's objects are gone.
  virtual void scene_changed() {}
};

}  // namespace engine
