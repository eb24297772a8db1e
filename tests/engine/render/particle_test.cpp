// Particle systems simulate in the frame tick with no GPU, as in the headless way.

#include <gtest/gtest.h>

#include "engine/render/particle_system.h"
#include "engine/scene/world.h"
#include "tests/support/test_world.h"

namespace {

using engine::ParticleSettings;
using engine::ParticleSystem;

// Runs particle systems through the world's frame tick and checks how many particles live and
// whether the system counts as playing. burst() gives settings for a single burst at time zero
// with one fixed lifetime, and make() puts them on a new object. Nothing is emitted until play()
// and then a frame, except with play_on_start. A frame is 0.02 s, so counts of frames stand for
// set times.
ParticleSettings burst(int count, float lifetime = 0.5f) {
  ParticleSettings s;
  s.duration = 0.1f;
  s.bursts = {{0, count}};
  s.lifetime = {lifetime, lifetime};
  return s;
}

struct Particles : ::testing::Test {
  test::TestWorld tw;
  ParticleSystem& make(ParticleSettings s, engine::Object* parent = nullptr) {
    return tw.world.create("Effect", parent).add<ParticleSystem>(std::move(s));
  }
};

TEST_F(Particles, BurstPlaysUntilItsLastParticleDies) {
  ParticleSystem& p = make(burst(12));
  EXPECT_FALSE(p.is_playing());
  p.play();
  tw.frames(1);
  EXPECT_EQ(p.particles().size(), 12u);
  EXPECT_TRUE(p.is_playing());
  tw.frames(20);  // 0.42 s
  EXPECT_TRUE(p.is_playing());
  // 26 frames make 0.52 s, past the 0.5 s lifetime.
  tw.frames(5);
  EXPECT_FALSE(p.is_playing());
  EXPECT_TRUE(p.particles().empty());
}

TEST_F(Particles, RateEmitsThatManyPerSecond) {
  ParticleSettings s;
  s.rate = 50;
  s.duration = 1;
  s.lifetime = {5, 5};
  ParticleSystem& p = make(s);
  p.play();
  tw.frames(25);  // 0.5 s
  EXPECT_NEAR(double(p.particles().size()), 25.0, 1.0);
  tw.frames(50);  // the cycle has ended
  // 75 frames are 1.5 s, but emission stopped at 1 s with about 50 out, and a lifetime of 5 s
  // keeps them all.
  EXPECT_NEAR(double(p.particles().size()), 50.0, 1.0);
}

TEST_F(Particles, NeverMoreThanMaxParticles) {
  ParticleSettings s = burst(500, 5);
  s.max_particles = 30;
  ParticleSystem& p = make(s);
  p.play();
  tw.frames(2);
  EXPECT_EQ(p.particles().size(), 30u);
}

TEST_F(Particles, LoopingSystemBurstsEveryCycle) {
  ParticleSettings s = burst(3, 5);
  s.looping = true;
  s.duration = 0.2f;
  ParticleSystem& p = make(s);
  p.play();
  tw.frames(30);  // 0.6 s: three cycles
  // Bursts at 0, 0.2 and 0.4 s give 3 each, and none has died.
  EXPECT_EQ(p.particles().size(), 9u);
}

TEST_F(Particles, StopEndsPlayingAtOnceWhileTheParticlesFlyOn) {
  ParticleSystem& p = make(burst(5, 5));
  p.play();
  tw.frames(1);
  p.stop();
  EXPECT_FALSE(p.is_playing());
  EXPECT_TRUE(p.is_alive());
  EXPECT_EQ(p.particles().size(), 5u);
  // The second argument removes the live particles too, so is_alive() turns false at once.
  p.stop(true, true);
  EXPECT_FALSE(p.is_alive());
}

TEST_F(Particles, PlayAndStopReachChildrenOnlyWhenAsked) {
  ParticleSystem& parent = make(burst(1, 5));
  ParticleSystem& child = make(burst(1, 5), &parent.object());
  parent.play(false);
  EXPECT_FALSE(child.is_playing());
  parent.play();
  EXPECT_TRUE(child.is_playing());
  parent.stop(false);
  EXPECT_FALSE(parent.is_playing(false));
  EXPECT_TRUE(parent.is_playing(true)) << "a child still plays";
  parent.stop(true);
  EXPECT_FALSE(child.is_playing());
}

TEST_F(Particles, LocalSpaceParticlesMoveWithTheirObject) {
  ParticleSettings s = burst(1, 5);
  s.speed = {0, 0};
  s.world_space = false;
  ParticleSystem& p = make(s);
  p.play();
  tw.frames(1);
  p.transform().set_position({3, 0, 0});
  // No frame runs after the move, so the shift must come from particle_space(), not from the
  // stored position.
  const engine::Vec3 seen = engine::Vec3(p.particle_space() * engine::Vec4(p.particles()[0].position, 1));
  EXPECT_NEAR(seen.x, 3, 1e-5f);
}

TEST_F(Particles, GravityPullsWorldParticlesDown) {
  ParticleSettings s = burst(1, 5);
  s.speed = {0, 0};
  s.gravity = {0, -10, 0};
  ParticleSystem& p = make(s);
  p.play();
  tw.frames(50);
  // After 1 s the fall is about 10 / 2 = 5; the bound of -4 leaves room for stepping.
  EXPECT_LT(p.particles()[0].position.y, -4);
}

TEST_F(Particles, PlayOnStartBeginsByItself) {
  ParticleSettings s = burst(4);
  s.play_on_start = true;
  ParticleSystem& p = make(s);
  tw.frames(1);
  EXPECT_EQ(p.particles().size(), 4u);
}

}  // namespace
