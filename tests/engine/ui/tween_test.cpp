/*
 * Tests how tweens run over time: direction, reversal, delay, reset, pausing and the values they
 * drive. Most tests play the fixture's alpha fade, step the world by whole frames and compare the
 * widget's alpha with the time passed. A frame lasts 0.02 s and the fade takes 1 s by default, so
 * 25 frames are half of it. The later tests add tweens for position, colour, scale and pose to
 * objects of their own or to the panel.
 */
#include "tests/engine/ui/ui_fixture.h"

namespace test {
namespace {

using engine::Vec3;
using namespace engine::ui;

struct TweenFixture : UiFixture {
  // Declared before the fade because members are initialised in order and the fade is added to the
  // panel's object.
  Widget& panel = widget("Panel", &screen().object(), {100, 100});
  AlphaTween& fade = panel.object().add<AlphaTween>();
  int finished = 0;

  TweenFixture() {
    fade.from = 0;
    fade.to = 1;
    fade.on_finished.add(this, [this] { ++finished; });
    // The panel starts at the fade's `from` value, so an alpha above 0 shows that the tween has
    // moved it.
    panel.set_alpha(0);
  }
};

TEST_F(TweenFixture, PlaysForwardOverItsDurationAndReportsOnce) {
  fade.play_forward();
  frame(25);
  EXPECT_NEAR(panel.alpha(), 0.5f, 1e-4f);
  EXPECT_EQ(finished, 0);
  // 55 frames in all, 0.1 s past the end: the value stops at 1 and the report comes once.
  frame(30);
  EXPECT_FLOAT_EQ(panel.alpha(), 1);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(fade.playing());
}

TEST_F(TweenFixture, ReversedHalfwayItComesBackInHalfTheDuration) {
  fade.play_forward();
  frame(25);  // halfway: 0.5 s of 1 s
  fade.play_backwards();
  frame(12);
  // Back from 0.5 by 12 * 0.02 = 0.24. The turn itself reports nothing.
  EXPECT_NEAR(panel.alpha(), 0.26f, 1e-4f);
  EXPECT_EQ(finished, 0);
  frame(13);
  EXPECT_FLOAT_EQ(panel.alpha(), 0);
  EXPECT_EQ(finished, 1);
}

TEST_F(TweenFixture, PlayingTowardsTheEndItStandsOnFinishesAtTheNextTick) {
  // The fade already stands at its start, so there is no way left to go, yet the end is still
  // reported.
  fade.play_backwards();
  frame();
  EXPECT_EQ(finished, 1);
  EXPECT_FLOAT_EQ(panel.alpha(), 0);
}

TEST_F(TweenFixture, AZeroDurationTakesTheEndAtOnce) {
  fade.duration = 0;
  fade.play_forward();
  // The value is there before any frame has run, while the report is checked after one.
  EXPECT_FLOAT_EQ(panel.alpha(), 1);
  frame();
  EXPECT_EQ(finished, 1);
}

TEST_F(TweenFixture, ADelayIsWaitedBeforeTheValueMoves) {
  fade.delay = 0.5f;
  fade.play_forward();
  frame(25);
  EXPECT_NEAR(panel.alpha(), 0, 1e-5f);
  // The first 25 frames used up the delay of 0.5 s, so only these count towards the fade.
  frame(25);
  EXPECT_NEAR(panel.alpha(), 0.5f, 1e-4f);
}

TEST_F(TweenFixture, ResetGoesBackToTheStartWithoutTouchingTheTarget) {
  fade.play_forward();
  frame(25);
  fade.reset();
  EXPECT_FALSE(fade.playing());
  EXPECT_FLOAT_EQ(fade.progress(), 0);
  // Only the progress returns to 0; the panel keeps the alpha it had.
  EXPECT_NEAR(panel.alpha(), 0.5f, 1e-4f);
  fade.duration = 0.5f;
  fade.play_forward();
  frame(1);
  // One frame of 0.02 s out of 0.5 s, counted from the start and not from the 0.5 left on the
  // panel.
  EXPECT_NEAR(panel.alpha(), 0.04f, 1e-4f);
}

TEST_F(TweenFixture, UnscaledTweensRunWhileTheGameIsPaused) {
  tw.world.time().time_scale = 0;
  fade.play_forward();
  frame(10);
  EXPECT_FLOAT_EQ(panel.alpha(), 0);
  fade.unscaled = true;
  frame(10);
  // Just the ten frames after the switch count: 10 * 0.02 = 0.2. The paused ones are not made up
  // for.
  EXPECT_NEAR(panel.alpha(), 0.2f, 1e-4f);
}

TEST_F(TweenFixture, ATweenAddedDisabledWaitsForItsFirstPlay) {
  auto& door = tw.world.create("Door");
  door.transform().set_local_position({1, 0, 0});
  auto& slide = door.add<PositionTween>();
  // Disabled before the first frame, so the ten frames below leave the door where it is. Playing
  // then moves it without a separate call to enable it.
  slide.set_enabled(false);
  slide.from = door.transform().local_position();
  slide.to = {3, 0, 0};
  frame(10);
  EXPECT_EQ(door.transform().local_position(), (Vec3{1, 0, 0}));
  slide.play_forward();
  frame(50);
  // Compared exactly, since a finished tween must land on its end value without rounding residue.
  EXPECT_EQ(door.transform().local_position(), (Vec3{3, 0, 0}));
  slide.play_backwards();
  frame(50);
  EXPECT_EQ(door.transform().local_position(), (Vec3{1, 0, 0}));
}

TEST_F(TweenFixture, ColourAndScaleTweensMoveTheirValues) {
  auto& tint = panel.object().add<ColorTween>();
  tint.from = {1, 0, 0, 1};
  tint.to = {0, 0, 1, 1};
  auto& grow = panel.object().add<ScaleTween>();
  grow.to = {2, 2, 1};
  tint.play_forward();
  grow.play_forward();
  frame(50);
  EXPECT_EQ(panel.color(), (engine::Vec4{0, 0, 1, 1}));
  EXPECT_EQ(panel.transform().local_scale(), (Vec3{2, 2, 1}));
}

TEST_F(TweenFixture, APoseTweenLandsOnTheLivePoseOfAMovingTarget) {
  auto& camera = tw.world.create("Camera");
  auto& start = tw.world.create("Start");
  auto& anchor = tw.world.create("Anchor");
  anchor.transform().set_position({10, 0, 0});
  anchor.transform().set_euler_angles({0, 90, 0});
  auto& glide = camera.add<PoseTween>();
  glide.from = &start;
  glide.to = &anchor;
  glide.duration = 0.5f;
  glide.play_forward();
  frame(12);
  // Moved after 0.24 s of the 0.5 s flight. The camera must end at 20 and not at 10, so the
  // target's pose is read while playing and not fixed at the start.
  anchor.transform().set_position({20, 0, 0});
  frame(20);
  EXPECT_NEAR(glm::distance(camera.transform().position(), Vec3{20, 0, 0}), 0, 1e-4f);
  EXPECT_NEAR(engine::angle_between(camera.transform().rotation(), anchor.transform().rotation()),
              0, 1e-2f);
}

TEST_F(TweenFixture, APoseTweenHoldsStillWhenItsTargetIsGone) {
  auto& camera = tw.world.create("Camera");
  auto& anchor = tw.world.create("Anchor");
  anchor.transform().set_position({10, 0, 0});
  auto& glide = camera.add<PoseTween>();
  glide.from = &camera;
  glide.to = &anchor;
  // Destroyed before the tween plays, so the tween has a source but no living target; the camera
  // must stay at the origin for all 60 frames.
  anchor.destroy();
  glide.play_forward();
  frame(60);
  EXPECT_EQ(camera.transform().position(), (Vec3{0, 0, 0}));
}

}  // namespace
}  // namespace test
