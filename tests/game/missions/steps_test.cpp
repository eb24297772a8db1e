// The three mission steps in the real game scene, entered by hand: the mission the scene starts
// is stopped and cleared away first, so that none runs of its own.

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/nav/path_line.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/world.h"
#include "game/characters/camera_player.h"
#include "game/characters/hud.h"
#include "game/characters/humanoids.h"
#include "game/characters/player.h"
#include "game/flow/pref_keys.h"
#include "game/missions/dialog.h"
#include "game/missions/point_controller.h"
#include "game/missions/state_dialog.h"
#include "game/missions/state_point.h"
#include "game/missions/state_wait_enemies.h"
#include "game/missions/ui_dialog_controller.h"
#include "tests/game/missions/game_scene.h"

namespace {

// Members are built in the order declared, and that order matters: the log must be capturing
// before the scene starts, and the heroine exists only once the scene does.
struct Steps : ::testing::Test {
  engine::LogCapture log;
  test::GameScene scene;
  Player& heroine = *Player::Instance();

  void SetUp() override {
    scene.Frames(2);
    // A level past the last has no mission class.
    scene.controller().counterLevel = GameController::kLastLevel + 1;
    // Drops the mission the scene began with and looks for one at the new level, which fails and
    // leaves the controller without a script to interfere with steps entered by hand.
    scene.controller().RestartMission();
    scene.Frames(2);
    // Five metres from the point at z = 4 used below, so she does not touch it by accident.
    heroine.transform().set_position({1, 0, -1});
  }
  // The world owns the body; the reference holds until the world destroys it. Tests run a frame
  // after making a fighter, before they kill it or let it speak.
  FighterHumanoid& Fighter(engine::Vec3 at) {
    engine::Object& body = scene.world.instantiate("Enemy/DJ-RB/Preset 1/Muscle Dog");
    auto& fighter = body.add<FighterHumanoid>();
    body.set_layer(engine::kLayerEnemy);
    fighter.health = fighter.maxHealth = 8;
    body.transform().set_position(at);
    return fighter;
  }
  // Far above the 8 health given by Fighter, so one blow is enough.
  static void Kill(AbstractHumanoid& humanoid) { humanoid.ApplayDamage(1000); }
  // A dialog step entered and showing a fighter's line from its anchor `anchor`.
  std::shared_ptr<StateDialog> DialogOn(FighterHumanoid& speaker, int anchor, float seconds) {
    auto dialog = std::make_shared<StateDialog>();
    // The step is entered before its line is shown, as a mission would do it; the caller shares
    // ownership with the controller.
    scene.controller().TransitionTo(dialog);
    dialog->Show(line, speaker, anchor, seconds);
    return dialog;
  }
  const Dialog line{"Fuyuka", "Fuyuka", "Привет", "Hello"};
};

TEST_F(Steps, ARunWithoutAMissionClassSaysSoAndRunsNone) {
  // The name is built from the level, so this holds while kLastLevel is 15.
  EXPECT_TRUE(log.contains("no mission class is named Mission16", engine::LogLevel::kError));
  EXPECT_TRUE(scene.controller().currentMission.done());
  for (const auto& root : scene.world.roots())
    EXPECT_FALSE(root->alive() && root->get<BaseHumanoid>()) << "the stopped mission's " << root->name();
}

TEST_F(Steps, APointFinishesWhenTheHeroineWalksInAndComesBackToItsDefaults) {
  auto point = std::make_shared<StatePoint>(scene.world);
  // Position, radius and hidden are set before entry, since entering builds the marker from them.
  point->position = {1, 0, 4};
  point->radius = 0.8f;
  point->hidden = true;
  scene.controller().TransitionTo(point);
  engine::Object& marker = point->point->object();
  scene.Frames(1);
  EXPECT_FLOAT_EQ(marker.get<engine::SphereCollider>()->radius(), 0.8f);
  EXPECT_FALSE(marker.get<engine::ParticleSystem>()->is_playing(false));
  // Radius and hidden serve one entry only. A step that is used again must set them anew, or it
  // gets a visible point of default size.
  EXPECT_FLOAT_EQ(point->radius, StatePoint::kDefaultRadius);
  EXPECT_FALSE(point->hidden);

  // Something else walking in is not her.
  engine::Object& stranger = scene.world.create("Stranger");
  stranger.add<engine::SphereCollider>(0.3f);
  stranger.transform().set_position({1, 0.5f, 4});
  scene.Frames(3);
  EXPECT_FALSE(point->IsFinish());

  heroine.transform().set_position({1, 0, 4});
  scene.Frames(3);
  EXPECT_TRUE(point->IsFinish());
  EXPECT_FALSE(point->point);  // the marker is gone

  // She has to leave first; otherwise the marker made by the second entry would appear around her
  // and could finish at once.
  heroine.transform().set_position({1, 0, -1});
  scene.Frames(2);
  scene.controller().TransitionTo(point);
  EXPECT_FALSE(point->IsFinish());
  scene.Frames(1);
  EXPECT_FLOAT_EQ(point->point->object().get<engine::SphereCollider>()->radius(),
                  StatePoint::kDefaultRadius);
  EXPECT_TRUE(point->point->object().get<engine::ParticleSystem>()->is_playing(false));
  // Unlike radius and hidden, the position is kept from the first entry.
  EXPECT_EQ(point->point->transform().position(), engine::Vec3(1, 0, 4));
}

TEST_F(Steps, ADroppedPointStepTakesItsMarkerAlong) {
  auto point = std::make_shared<StatePoint>(scene.world);
  point->position = {20, 0, 20};
  scene.controller().TransitionTo(point);
  engine::Weak<PointController> marker = point->point;
  // The controller and the test each hold the step, so both must let go before it is destroyed. No
  // frame follows: the marker has to go with the step itself.
  scene.controller().current.reset();
  point.reset();
  EXPECT_FALSE(marker);
}

TEST_F(Steps, AWaitFinishesOnTheLastDeathAndSkipsTheDeadAlready) {
  struct Case {
    const char* name;
    // How many fighters die before Add, how many between Add and entry, and how many the step
    // should still await once entered.
    int killed_before_add, killed_before_entry, left_after_entry;
  };
  // The second case has Add turn away a dead fighter, the third and fourth have entry drop those
  // that died in between. With nobody left the step is finished the moment it is entered.
  for (const Case& c : {Case{"all alive", 0, 0, 2}, Case{"one dead when added", 1, 0, 1},
                        Case{"one dies before entry", 0, 1, 1},
                        Case{"all dead before entry", 0, 2, 0}}) {
    SCOPED_TRACE(c.name);
    auto wait = std::make_shared<StateWaitEnemies>();
    FighterHumanoid& a = Fighter({10, 0.45f, 10});
    FighterHumanoid& b = Fighter({12, 0.45f, 10});
    scene.Frames(1);
    if (c.killed_before_add) Kill(a);
    wait->Add(a);
    wait->Add(b);
    if (c.killed_before_entry >= 1) Kill(a);
    if (c.killed_before_entry >= 2) Kill(b);
    scene.controller().TransitionTo(wait);
    EXPECT_EQ(wait->baseHumanoids.size(), static_cast<std::size_t>(c.left_after_entry));
    EXPECT_EQ(wait->IsFinish(), c.left_after_entry == 0);
    // With two awaited, the first death must not finish the step; the check after it expects the
    // same answer as before.
    if (c.left_after_entry == 2) Kill(a);
    EXPECT_EQ(wait->IsFinish(), c.left_after_entry == 0);
    if (c.left_after_entry > 0) Kill(b);
    EXPECT_TRUE(wait->IsFinish());
    // Clears the spots, because the next case places its pair at the same positions.
    scene.world.destroy(a.object());
    scene.world.destroy(b.object());
  }
}

// Two enemies stand some 45 m from her, beyond doors and walls, with no marker to lead her: the
// path line shows the way to the nearer one while it is far, and goes when she is near or the
// wait is over.
TEST_F(Steps, AWaitShowsTheWayToItsNearestAwaitedHumanoidWhileItIsFarAway) {
  // In a straight line the first enemy is about 45.7 m away and the second about 47.8 m, which
  // makes the first the nearer one.
  const engine::Vec3 start{21.27f, 0, -8.48f};
  heroine.transform().set_position(start);
  FighterHumanoid& pig = Fighter({57.7f, 0.43f, 19.12f});
  FighterHumanoid& dog = Fighter({60.28f, 0.43f, 19.12f});
  scene.Frames(1);
  const engine::PathLine& line = *heroine.object().get_in_children<engine::PathLine>();
  const engine::LineRenderer& drawn = *heroine.object().get_in_children<engine::LineRenderer>();
  // The way must be computed as well as drawn, and end within 1 m of the enemy. Height is left
  // out, since the body and the end of the path need not lie at the same level.
  auto leadsTo = [&](const FighterHumanoid& enemy) {
    if (!line.shown() || line.corners().empty() || drawn.points.empty()) return false;
    const engine::Vec3 end = line.corners().back(), at = enemy.transform().position();
    return glm::distance(engine::Vec2(end.x, end.z), engine::Vec2(at.x, at.z)) < 1;
  };

  auto wait = std::make_shared<StateWaitEnemies>();
  wait->Add(pig);
  wait->Add(dog);
  scene.controller().TransitionTo(wait);
  scene.Frames(2);
  EXPECT_TRUE(leadsTo(pig));

  // About 3.7 m from the nearer enemy.
  heroine.transform().set_position({54, 0.47f, 19});  // near them: she sees them
  scene.Frames(2);
  EXPECT_FALSE(line.shown());
  EXPECT_TRUE(drawn.points.empty());

  heroine.transform().set_position(start);
  // The nearer one is dead but its body may still be there, so the line must now pass it over and
  // lead to the living one.
  Kill(pig);
  scene.Frames(2);
  EXPECT_TRUE(leadsTo(dog));

  Kill(dog);
  ASSERT_TRUE(wait->IsFinish());
  scene.Frames(2);
  EXPECT_FALSE(line.shown());
  EXPECT_TRUE(drawn.points.empty());

  // A body removed while the way leads to it takes the drawn line along.
  FighterHumanoid& frog = Fighter({57.7f, 0.43f, 19.12f});
  scene.Frames(1);
  // The finished step is used again: a new fighter is added and the step entered once more.
  wait->Add(frog);
  scene.controller().TransitionTo(wait);
  scene.Frames(2);
  ASSERT_TRUE(leadsTo(frog));
  // Destroyed without being killed, so no death tells the step that its target is gone.
  scene.world.destroy(frog.object());
  scene.Frames(2);
  EXPECT_TRUE(drawn.points.empty());
}

TEST_F(Steps, ADialogFilmsTheSpeakerHidesTheControlsAndGivesThemBackAfterTheCamera) {
  FighterHumanoid& speaker = Fighter({3, 0.45f, 3});
  scene.Frames(1);
  auto dialog = DialogOn(speaker, 2, 0.5f);
  EXPECT_TRUE(scene.controller().isDialogShow);
  EXPECT_FALSE(HUD::Instance()->attackButton->active());
  EXPECT_FALSE(CameraPlayer::Instance()->IsCameraOnPlayer());

  UIDialogController& panel = *UIDialogController::Instance();
  panel.OnClickButton();  // completes the typing only
  EXPECT_FALSE(dialog->IsFinish());
  panel.OnClickButton();
  EXPECT_TRUE(dialog->IsFinish());

  // A bare text is no humanoid's line.
  scene.controller().isDialogShow = false;
  dialog->Show("...", heroine.object(), 0);
  EXPECT_FALSE(dialog->IsFinish());
  EXPECT_FALSE(scene.controller().isDialogShow);

  dialog->Exit();
  // The controls return only when the camera is back. If the way back takes 2 s, the checks fall
  // at 1.5 s, still hidden, and at 2.5 s, shown.
  const float back = CameraPlayer::Instance()->durationToPlayer;
  scene.Seconds(back - 0.5);
  EXPECT_FALSE(HUD::Instance()->attackButton->active());
  scene.Seconds(1);
  EXPECT_TRUE(HUD::Instance()->attackButton->active());
  EXPECT_TRUE(CameraPlayer::Instance()->IsCameraOnPlayer());
}

TEST_F(Steps, ADialogEnteredWhileTheLastOneGivesBackTheControlsKeepsThemHidden) {
  FighterHumanoid& speaker = Fighter({3, 0.45f, 3});
  scene.Frames(1);
  auto dialog = DialogOn(speaker, 0, 0);
  dialog->Exit();
  // Enters the dialog again halfway through giving back, when the return of camera and controls is
  // still pending.
  scene.Seconds(0.5);
  scene.controller().TransitionTo(dialog);
  dialog->Show(line, speaker, 1, 0);
  // Waits past the moment when the first Exit would have restored the controls; had the second
  // entry not cancelled that, they would be visible here.
  scene.Seconds(CameraPlayer::Instance()->durationToPlayer + 1);
  EXPECT_FALSE(HUD::Instance()->attackButton->active());
  EXPECT_FALSE(CameraPlayer::Instance()->IsCameraOnPlayer());
  dialog->Exit();
}

}  // namespace
