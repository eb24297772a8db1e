/*
 * Simulates particles on the CPU. Each tick first ages and moves the living ones, then lets a
 * running cycle emit by rate and by bursts, so newborns are not moved until the next tick. play()
 * and stop() only switch flags and cycle state; emit() is the one place particles are born, and
 * also works outside a cycle.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Systems get different seeds by order of construction, since multiples of an odd constant do not
// repeat within 64 bits.
std::uint64_t next_seed() {
  static std::uint64_t made = 0;
  return 0x9e3779b97f4a7c15ull * ++made;
}

std::shared_ptr<Material> default_material() {
  return std::make_shared<Material>(Shading::kUnlit, BlendMode::kAdditive);
}

// A direction within `degrees` of +y, evenly over the cap of the sphere.
Vec3 in_cone(Random& random, float degrees) {
  // Equal steps in height cut equal areas from a sphere, so a uniform y spreads directions evenly.
  // 60 degrees gives y from 0.5 to 1; 180 gives -1 to 1, the whole sphere.
  const float cos_max = std::cos(glm::radians(std::clamp(degrees, 0.0f, 180.0f)));
  const float y = random.range(cos_max, 1.0f);
  const float around = random.range(0.0f, 6.2831853f);
  const float r = std::sqrt(std::max(0.0f, 1 - y * y));
  return {r * std::cos(around), y, r * std::sin(around)};
}

}  // namespace

ParticleSystem::ParticleSystem(ParticleSettings s)
    : DrawnComponent(DrawnKind::kParticles), settings(std::move(s)), material(default_material()),
      random_(next_seed()) {}

Mat4 ParticleSystem::particle_space() const {
  return settings.world_space ? Mat4(1) : transform().world_matrix();
}

template <class F>
void ParticleSystem::for_tree(bool with_children, F&& f) {
  if (!with_children) {
    f(*this);
    return;
  }
  static thread_local std::vector<ParticleSystem*> tree;  // reused: play and stop allocate nothing
  // Only entries from `first` on belong to this call, so a nested call from `f` can share the
  // buffer. Indexing stays valid if that call makes the vector grow.
  const std::size_t first = tree.size();
  object().get_all_in_children(tree);
  for (std::size_t i = first; i < tree.size(); ++i) f(*tree[i]);
  tree.resize(first);
}

void ParticleSystem::play(bool with_children) {
  for_tree(with_children, [](ParticleSystem& p) {
    p.stopped_ = false;
    if (p.emitting_) return;
    p.emitting_ = true;
    p.cycle_time_ = 0;
    p.rate_carry_ = 0;
    p.next_burst_ = 0;
    // run_cycle walks the bursts with one cursor and halts at the first that is not yet due, so
    // they must be in time order.
    std::sort(p.settings.bursts.begin(), p.settings.bursts.end(),
              [](const ParticleBurst& a, const ParticleBurst& b) { return a.time < b.time; });
  });
}

void ParticleSystem::stop(bool with_children, bool clear) {
  for_tree(with_children, [clear](ParticleSystem& p) {
    p.emitting_ = false;
    p.stopped_ = true;
    if (clear) p.particles_.clear();
  });
}

bool ParticleSystem::is_playing(bool with_children) const {
  const auto playing = [](const ParticleSystem& p) {
    return p.emitting_ || (!p.stopped_ && !p.particles_.empty());
  };
  if (playing(*this) || !with_children) return playing(*this);
  static thread_local std::vector<ParticleSystem*> tree;
  const std::size_t first = tree.size();
  object().get_all_in_children(tree);
  bool any = false;
  for (std::size_t i = first; i < tree.size() && !any; ++i) any = playing(*tree[i]);
  tree.resize(first);
  return any;
}

void ParticleSystem::emit(int count) {
  // emit can run before on_start, or after max_particles was raised.
  if (particles_.capacity() < std::size_t(settings.max_particles))
    particles_.reserve(std::size_t(settings.max_particles));
  const Quat rotation = settings.world_space ? transform().rotation() : Quat(1, 0, 0, 0);
  const Vec3 origin = settings.world_space ? transform().position() : Vec3(0);
  // At the cap the rest of `count` is dropped, not queued.
  for (int i = 0; i < count && particles_.size() < std::size_t(settings.max_particles); ++i) {
    const Vec3 direction = rotation * in_cone(random_, settings.cone_angle);
    Particle p;
    // The distance is uniform along the radius, so births are denser near the centre.
    p.position = origin + rotation * (in_cone(random_, 180) * random_.range(0.0f, settings.radius));
    p.velocity = direction * random_.range(settings.speed.x, settings.speed.y);
    p.lifetime = std::max(0.001f, random_.range(settings.lifetime.x, settings.lifetime.y));
    particles_.push_back(p);
  }
}

void ParticleSystem::on_start() {
  particles_.reserve(std::size_t(settings.max_particles));
  // A system stopped before its first frame stays stopped.
  if (settings.play_on_start && !stopped_) play(false);
}

void ParticleSystem::on_tick() {
  const float seconds = world().time().delta;
  if (seconds <= 0) return;
  advance(seconds);
  if (emitting_) run_cycle(seconds);
}

void ParticleSystem::advance(float seconds) {
  // Gravity is a world-space pull; in local space it is turned into the object's frame.
  const Vec3 pull = settings.world_space ? settings.gravity
                                         : glm::inverse(transform().rotation()) * settings.gravity;
  for (std::size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    p.age += seconds;
    if (p.age >= p.lifetime) {
      // The last particle fills the gap and `i` stays put, so the moved one is still updated this
      // frame. Order is not kept.
      p = particles_.back();
      particles_.pop_back();
      continue;
    }
    p.velocity += pull * seconds;
    p.position += p.velocity * seconds;
    ++i;
  }
}

void ParticleSystem::run_cycle(float seconds) {
  cycle_time_ += seconds;
  // The fraction carries over between frames: at 10 per second and 0.25 s ticks, 2.5 emits 2 and
  // keeps 0.5, then 3.0 emits 3.
  rate_carry_ += settings.rate * seconds;
  const int from_rate = int(rate_carry_);
  rate_carry_ -= float(from_rate);
  emit(from_rate);
  for (; next_burst_ < settings.bursts.size() && settings.bursts[next_burst_].time <= cycle_time_; ++next_burst_)
    emit(settings.bursts[next_burst_].count);
  if (cycle_time_ < settings.duration) return;
  if (settings.looping) {
    // Keeps the overshoot so loops do not drift: with a duration of 1, 1.25 becomes 0.25. The
    // floor avoids fmod by zero.
    cycle_time_ = std::fmod(cycle_time_, std::max(settings.duration, 0.001f));
    next_burst_ = 0;
  } else {
    // stopped_ stays false here, so is_playing holds until the last particle dies.
    emitting_ = false;
  }
}

}  // namespace engine
