// The enemy detector: its box, its health test, one report per detector.

#include <gtest/gtest.h>

#include <vector>

#include "tests/game/characters/arena.h"

namespace {

// The callback holds this watch's address, so several detectors started with it add to one list,
// in the order of their reports.
struct Watch {
  std::vector<engine::Object*> reports;
  std::function<void(engine::Object&)> callback() {
    return [this](engine::Object& o) { reports.push_back(&o); };
  }
};

struct BoxCase {
  engine::Vec3 heroine;
  bool reported;
};

// The corner case (2.5, 2.5) is about 3.54 from the fighter, so a circle of radius 3 would miss it
// while the square does not. At x = 3.5 her capsule of radius 0.3 reaches in only to 3.2, and at
// height 3 its foot is well above the box's top at 1.5.
TEST(EnemyDetect, ReportsALivingEnemyInsideItsBox) {
  // Radius 3: a square of side 6 around the fighter, from 0.5 to 1.5 above its origin.
  const BoxCase cases[] = {
      {{2.5f, 0, 0}, true},  {{0, 0, -2.5f}, true}, {{2.5f, 0, 2.5f}, true},
      {{3.5f, 0, 0}, false}, {{0, 0, 4}, false},    {{0, 3, 0}, false},
  };
  for (const BoxCase& c : cases) {
    // A new arena for each case, so no earlier heroine or detector can add to the count.
    test::Arena arena;
    auto& fighter = arena.Enemy({0, 0, 0});
    auto& heroine = arena.Heroine(c.heroine);
    Watch watch;
    fighter.StartDetectEnemy(watch.callback());
    arena.Frames(3);
    EXPECT_EQ(watch.reports.size(), c.reported ? 1u : 0u) << c.heroine.x << " " << c.heroine.z;
    if (c.reported) {
      EXPECT_EQ(watch.reports.front(), &heroine.object());
    }
  }
}

TEST(EnemyDetect, SitsOnAChildObjectNamedForItOnTheDefaultLayer) {
  test::Arena arena;
  auto& fighter = arena.Enemy({0, 0, 0});
  fighter.humanoidSettings->detectRadius = 5;  // read when detection starts
  fighter.StartDetectEnemy([](engine::Object&) {});
  arena.Frames(1);
  const engine::Object* box = fighter.object().find("Enemy Player Detect");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->layer(), engine::kLayerDefault);
  const auto* collider = box->get<engine::BoxCollider>();
  ASSERT_NE(collider, nullptr);
  EXPECT_TRUE(collider->trigger());
  // The radius is doubled for the width and depth, 2 x 5 = 10. Height 1 around a centre at 1 gives
  // the range from 0.5 to 1.5.
  EXPECT_EQ(collider->size(), engine::Vec3(10, 1, 10));
  EXPECT_EQ(collider->centre(), engine::Vec3(0, 1, 0));
  fighter.StopDetectEnemy();
  // The box object is looked for again only after a frame has run, which gives its removal time to
  // take effect.
  arena.Frames(1);
  EXPECT_EQ(fighter.object().find("Enemy Player Detect"), nullptr);
}

TEST(EnemyDetect, IgnoresHumanoidsOffItsEnemyLayers) {
  test::Arena arena;
  auto& fighter = arena.Enemy({0, 0, 0});
  // Both bystanders stand 1.5 m away, well inside the box, so only their layers, "Enemy" and
  // "Neutral", keep them from being reported.
  arena.Enemy({1.5f, 0, 0});  // a fellow enemy
  arena.Create<SitHumanoid>("Test/Student", {0, 0, 1.5f}, 0, {}, "Neutral");
  Watch watch;
  fighter.StartDetectEnemy(watch.callback());
  arena.Frames(3);
  EXPECT_TRUE(watch.reports.empty());
}

TEST(EnemyDetect, DoesNotReportTheHeroineWhileSheIsDead) {
  test::Arena arena;
  auto& fighter = arena.Enemy({0, 0, 0});
  auto& heroine = arena.Heroine({1.5f, 0, 0});
  // Health is written directly, so OnDied is not raised; the detector has to look at the health
  // itself.
  heroine.health = 0;
  Watch watch;
  fighter.StartDetectEnemy(watch.callback());
  arena.Frames(3);
  EXPECT_TRUE(watch.reports.empty());
}

TEST(EnemyDetect, ReportsOnceAndANewDetectorIsNeededToDetectAgain) {
  test::Arena arena;
  auto& fighter = arena.Enemy({0, 0, 0});
  auto& heroine = arena.Heroine({1.5f, 0, 0});
  Watch watch;
  fighter.StartDetectEnemy(watch.callback());
  arena.Frames(3);
  // Must hold before going on, as the later counts build on this first report.
  ASSERT_EQ(watch.reports.size(), 1u);
  // Out and in again, and another enemy arriving: the detector has spoken.
  heroine.transform().set_position({8, 0, 0});
  arena.Frames(3);
  heroine.transform().set_position({1.5f, 0, 0});
  // Stands inside the box on a foe layer, so a detector that was still listening would report it.
  arena.Create<FighterHumanoid>("Test/Student", {0, 0, 1.5f}, 0, test::kAllyFoes, "Ally");
  arena.Frames(3);
  EXPECT_EQ(watch.reports.size(), 1u);
  // Two foes are now within reach, yet the new detector adds just one report: the total goes from
  // 1 to 2, not to 3.
  fighter.StartDetectEnemy(watch.callback());
  arena.Frames(3);
  EXPECT_EQ(watch.reports.size(), 2u);
}

TEST(EnemyDetect, StoppedBeforeItsBoxIsGoneReportsNothing) {
  test::Arena arena;
  auto& fighter = arena.Enemy({0, 0, 0});
  arena.Heroine({1.5f, 0, 0});
  Watch watch;
  fighter.StartDetectEnemy(watch.callback());
  // No frame runs between start and stop. The box may still be there when the world next steps,
  // but a contact with it must no longer reach the callback.
  fighter.StopDetectEnemy();
  arena.Frames(3);
  EXPECT_TRUE(watch.reports.empty());
  EXPECT_FALSE(fighter.Detecting());
}

TEST(EnemyDetect, StartedAgainReplacesTheRunningDetector) {
  test::Arena arena;
  auto& fighter = arena.Enemy({0, 0, 0});
  arena.Heroine({1.5f, 0, 0});
  Watch first, second;
  fighter.StartDetectEnemy(first.callback());
  // The second start takes over without a stop in between. If the first detector stayed alive, the
  // one heroine would be reported to both watches.
  fighter.StartDetectEnemy(second.callback());
  arena.Frames(3);
  EXPECT_TRUE(first.reports.empty());
  EXPECT_EQ(second.reports.size(), 1u);
}

}  // namespace
