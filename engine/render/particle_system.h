#pragma once
// Particle effects: a cycle of `duration` seconds that emits at a rate and in bursts; each
// particle flies from the object's position in a cone round the object's up (+y), under gravity,
// growing or shrinking and changing colour over its life. Drawn as camera-facing additive quads.
// Simulated in the frame tick on scaled time (so a paused game freezes its effects), in the
// headless way too, so that is_playing means the same everywhere.
// Costs: particles live in a pool of max_particles made at start; a steady frame allocates nothing.

#include <memory>
#include <span>
#include <vector>

#include "engine/core/random.h"
#include "engine/render/drawn_component.h"
#include "engine/render/material.h"

namespace engine {

struct ParticleBurst {
  float time = 0;  // [Units: s] into the cycle [Limit: 0 to duration]
  int count = 10;  // [Limit: >= 0]
};

struct ParticleSettings {
  float duration = 1;  // [Units: s] [Limit: > 0] one cycle
  bool looping = false;
  bool play_on_start = false;  // unless stopped before its first frame
  float rate = 0;  // [Units: particles/s] [Limit: >= 0] while the cycle runs
  std::vector<ParticleBurst> bursts;
  Vec2 lifetime{0.5f, 1.0f};  // [Units: s] [Limit: > 0] drawn between the two
  Vec2 speed{1, 2};           // [Units: m/s] drawn between the two
  Vec2 size{0.2f, 0.05f};     // [Units: m] at birth and at death
  Vec4 color_start{1};
  Vec4 color_end{1, 1, 1, 0};
  Vec3 gravity{0};           // [Units: m/s^2] world space
  float cone_angle = 30;     // [Units: degrees] [Limit: 0 to 180] round +y; 180: every way
  float radius = 0;          // [Units: m] [Limit: >= 0] births within this ball
  bool world_space = true;   // false: particles move with the object
  int max_particles = 100;   // [Limit: >= 1]
};

struct Particle {
  Vec3 position{0};  // world space, or the object's space when not world_space
  Vec3 velocity{0};
  float age = 0;
  float lifetime = 1;
};

class ParticleSystem : public DrawnComponent {
 public:
  explicit ParticleSystem(ParticleSettings settings = {});

  ParticleSettings settings;
  // Additive and unlit by default; "_Color", "_TintColor" and "_MainTex" apply.
  std::shared_ptr<Material> material;

  // Starts a cycle (does nothing to a system already emitting).
  void play(bool with_children = true);
  // Ends emission; living particles fly out their life unless `clear`.
  void stop(bool with_children = true, bool clear = false);
  // Emitting, or a finished cycle's particles still flying; false at once after stop().
  bool is_playing(bool with_children = true) const;
  // Emitting or any particle alive (also after stop()).
  bool is_alive() const { return emitting_ || !particles_.empty(); }
  // Emits `count` particles now.
  void emit(int count);

  std::span<const Particle> particles() const { return particles_; }
  // The space particle positions are in.
  Mat4 particle_space() const;

  void on_start() override;
  void on_tick() override;

 private:
  template <class F>
  void for_tree(bool with_children, F&& f);
  void advance(float seconds);
  void run_cycle(float seconds);

  std::vector<Particle> particles_;
  Random random_;
  float cycle_time_ = 0;
  float rate_carry_ = 0;
  std::size_t next_burst_ = 0;
  bool emitting_ = false;
  bool stopped_ = false;
};

}  // namespace engine
