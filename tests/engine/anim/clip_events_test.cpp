// Clip events: raised once per pass of their time, at any speed and frame length.

#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/anim/anim_fixture.h"

namespace {

using engine::AnimatorController;
using engine::MotionDef;
using Kind = engine::AnimatorParameters::Kind;

// A power of two, so a tick and its sums are exact in binary, and events that fall right on a
// frame's edge can be counted without rounding.
constexpr double kTick = 1.0 / 64;

// Counts the events it hears.
struct Listener : engine::Component {
  std::vector<engine::AnimationEvent> heard;
  std::vector<std::string> names;
  void listen(engine::Animator& animator, std::string_view name) {
    // The listener is named as the handler's owner because the lambda holds a pointer to it and
    // must not run once the listener is removed.
    animator.add_event_handler(name, *this, [this](const engine::AnimationEvent& e) {
      heard.push_back(e);
      names.emplace_back(e.name);
    });
  }
};

// One state playing `clip`.
std::shared_ptr<AnimatorController> playing(std::shared_ptr<engine::Clip> clip, bool loop) {
  auto c = std::make_shared<AnimatorController>("events");
  // The layer comes first, since the state is added to layer 0 by its index.
  c->add_layer("Base");
  c->add_state(0, {.name = "Only", .motion = MotionDef::of(std::move(clip)), .loop = loop});
  return c;
}

struct EventFixture : test::AnimFixture {
  // The base fixture is built before this member, so the character already exists, and the
  // listener sits on the same object as the animator.
  Listener& listener = character.add<Listener>();
};

class ClipEventsAtSpeed : public testing::TestWithParam<float> {};

TEST_P(ClipEventsAtSpeed, FireOncePerPassOfTheirTime) {
  const float speed = GetParam();
  EventFixture f;
  auto clip = std::make_shared<engine::Clip>("step", 1.0f);
  clip->event(0.25f, "Hit");
  f.animator.set_controller(playing(clip, true));
  f.listener.listen(f.animator, "Hit");
  f.animator.set_speed(speed);
  f.frames(256, kTick);  // 4 s of game time
  // Passes at 0.25, 1.25, ... up to 4 x speed clip seconds.
  const int expected = static_cast<int>(std::floor(4 * speed - 0.25)) + 1;
  // Speeds 0.5, 1 and 2 cover 2, 4 and 8 clip seconds, which makes 2, 4 and 8 hits.
  EXPECT_EQ(static_cast<int>(f.listener.heard.size()), expected);
}

INSTANTIATE_TEST_SUITE_P(Speeds, ClipEventsAtSpeed, testing::Values(0.5f, 1.0f, 2.0f));

TEST(ClipEvents, FireOncePerPassWhileTheSpeedChangesEveryFrame) {
  EventFixture f;
  auto clip = std::make_shared<engine::Clip>("step", 0.5f);
  clip->event(0.125f, "Hit");
  f.animator.set_controller(playing(clip, true));
  f.listener.listen(f.animator, "Hit");
  // The five speeds add up to 5, so 200 frames cover 40 x 5 / 64 = 3.125 clip seconds. The zero
  // puts a standstill into each round.
  const float speeds[] = {0.5f, 2, 1, 0, 1.5f};
  double clip_seconds = 0;
  for (int i = 0; i < 200; ++i) {
    f.animator.set_speed(speeds[i % 5]);
    f.frames(1, kTick);
    clip_seconds += kTick * speeds[i % 5];
  }
  // Here (3.125 - 0.125) / 0.5 is exactly 6, so 7 hits are expected. The seventh falls right on
  // the end of the last frame and has to count.
  const int expected = static_cast<int>(std::floor((clip_seconds - 0.125) / 0.5)) + 1;
  EXPECT_EQ(static_cast<int>(f.listener.heard.size()), expected);
}

TEST(ClipEvents, AFrameLongerThanALoopingClipRaisesOncePerPass) {
  EventFixture f;
  auto clip = std::make_shared<engine::Clip>("quick", 0.1f);
  clip->event(0.05f, "Hit");
  f.animator.set_controller(playing(clip, true));
  f.listener.listen(f.animator, "Hit");
  f.frames(1, 1.0 / 3);  // 3.33 passes
  // The passes come at 0.05, 0.15 and 0.25 s; the next, at 0.35 s, lies beyond the frame's 0.333
  // s.
  EXPECT_EQ(f.listener.heard.size(), 3u);
}

TEST(ClipEvents, AFrameLongerThanAClipThatDoesNotLoopRaisesEachEventOnce) {
  EventFixture f;
  auto clip = std::make_shared<engine::Clip>("blow", 0.1f);
  clip->event(0.0f, "Start").event(0.05f, "Hit").event(0.1f, "End");
  f.animator.set_controller(playing(clip, false));
  for (const char* name : {"Start", "Hit", "End"}) f.listener.listen(f.animator, name);
  // This one frame runs past the whole clip, so the events on its very first and last moments must
  // be raised too, in order of time. The five frames after it must add nothing.
  f.frames(1, 1.0 / 3);
  f.frames(5, 1.0 / 3);
  EXPECT_EQ(f.listener.names, (std::vector<std::string>{"Start", "Hit", "End"}));
}

TEST(ClipEvents, SpeedZeroHoldsThePoseAndRaisesNothing) {
  EventFixture f;
  auto clip = test::turning_clip("turn", 1.0f);
  clip->event(0.5f, "Hit");
  f.animator.set_controller(playing(clip, true));
  f.listener.listen(f.animator, "Hit");
  // 16 ticks bring the clip to 0.25 s, short of the event at 0.5 s.
  f.frames(16, kTick);
  const engine::Vec3 held = f.animator.pose().rotation[0];
  EXPECT_GT(held.y, 0.0f);
  f.animator.set_speed(0);
  // A full second at speed zero would carry the clip past its event if time still ran.
  f.frames(64, kTick);
  EXPECT_EQ(f.animator.pose().rotation[0], held);
  EXPECT_TRUE(f.listener.heard.empty());
  f.animator.set_speed(1);
  // Going on from 0.25 s, the clip reaches 0.75 s and passes the event once.
  f.frames(32, kTick);
  EXPECT_EQ(f.listener.heard.size(), 1u);
}

TEST(ClipEvents, CarryTheirArgumentAndTheWeightOfTheirClip) {
  EventFixture f;
  auto left = std::make_shared<engine::Clip>("left", 1.0f);
  left->event(0.1f, "Slash", 2).event(0.2f, "Cry", 0.5f).event(0.3f, "Say", std::string("hi"));
  auto right = std::make_shared<engine::Clip>("right", 1.0f);
  right->event(0.1f, "Slash", 7);
  auto c = std::make_shared<AnimatorController>("blend");
  // A mix of 0.25 between the clips at 0 and 1 weighs the left one 0.75 and the right one 0.25.
  c->add_parameter("Mix", Kind::kFloat, 0.25f);
  c->add_layer("Base");
  c->add_state(0, {.name = "Mixed",
                   .motion = MotionDef::blend(
                       "Mix", {{0, MotionDef::of(left)}, {1, MotionDef::of(right)}})});
  f.animator.set_controller(c);
  for (const char* name : {"Slash", "Cry", "Say"}) f.listener.listen(f.animator, name);
  // Half a second passes the last event at 0.3 s but not the clips' end, so each of the four
  // events is heard once.
  f.frames(32, kTick);
  // Stops the test before the indexing below. The two slashes share the time 0.1 s and are
  // expected in the order of the blend, left before right.
  ASSERT_EQ(f.listener.heard.size(), 4u);
  EXPECT_EQ(f.listener.heard[0].int_value, 2);
  EXPECT_FLOAT_EQ(f.listener.heard[0].weight, 0.75f);
  EXPECT_EQ(f.listener.heard[1].int_value, 7);
  EXPECT_FLOAT_EQ(f.listener.heard[1].weight, 0.25f);
  EXPECT_FLOAT_EQ(f.listener.heard[2].float_value, 0.5f);
  EXPECT_EQ(f.listener.heard[3].string_value, "hi");
  EXPECT_EQ(f.listener.heard[3].state, "Mixed");
}

TEST(ClipEvents, AreIgnoredWithoutAHandlerAndNeverReachARemovedOwner) {
  EventFixture f;
  auto clip = std::make_shared<engine::Clip>("step", 0.25f);
  clip->event(0.1f, "Hit").event(0.2f, "Unheard");
  f.animator.set_controller(playing(clip, true));
  int heard = 0;
  f.animator.add_event_handler("Hit", f.listener,
                               [&heard](const engine::AnimationEvent&) { ++heard; });
  // 16 ticks are 0.25 s, one full pass, which also crosses the event that has no handler.
  f.frames(16, kTick);
  const int before = heard;
  EXPECT_GT(before, 0);
  // Only the listener goes; the animator plays on for four more passes. The lambda counts in a
  // local, so a call after the removal would show.
  f.listener.remove();
  f.frames(64, kTick);
  EXPECT_EQ(heard, before);
}

TEST(ClipEvents, AHandlerMayDestroyItsCharacter) {
  EventFixture f;
  auto clip = std::make_shared<engine::Clip>("fatal", 0.25f);
  // Both events fall due in the same frame, so the second is still waiting when the first call
  // destroys the character, and it must be dropped.
  clip->event(0.1f, "Hit").event(0.1f, "Hit");
  f.animator.set_controller(playing(clip, true));
  int calls = 0;
  f.animator.add_event_handler("Hit", f.listener, [&](const engine::AnimationEvent&) {
    ++calls;
    f.character.destroy();
  });
  f.frames(32, kTick);
  // Only the local count is read here, since f.character and f.animator refer to the destroyed
  // character.
  EXPECT_EQ(calls, 1);
}

}  // namespace
