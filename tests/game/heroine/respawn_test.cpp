// The heroine brought back by a watched video inside a crowd of the fighters that killed her.

#include <gtest/gtest.h>

#include <vector>

#include "tests/game/heroine/heroine_arena.h"

namespace {

bool Idle(const FighterHumanoid& f) {
  return f.CurrentState() == f.idle.get() && !f.target;
}

TEST(Respawn, InsideACrowdLeavesItIdleUntilALivingEnemyEnters) {
  test::HeroineArena a;
  a.player->health = 1.5f;  // three blows
  // The death window stops the game time from the blow that kills her.
  a.player->OnDied.add(&a, [&a](AbstractHumanoid*) { a.world.time().time_scale = 0; });
  std::vector<FighterHumanoid*> crowd;
  for (engine::Vec3 at : {engine::Vec3(1.5f, 0, 0), engine::Vec3(-1.5f, 0, 0),
                          engine::Vec3(0, 0, 1.5f), engine::Vec3(0, 0, -1.5f),
                          engine::Vec3(1.2f, 0, 1.2f)}) {
    crowd.push_back(&a.arena.Enemy(at));
    crowd.back()->Logic();
  }
  for (int i = 0; i < 1000 && !a.player->IsDeath(); ++i) a.Frames(1);
  ASSERT_TRUE(a.player->IsDeath());
  a.Frames(150);  // the window stays open for a while
  for (const FighterHumanoid* f : crowd) EXPECT_TRUE(Idle(*f));

  a.player->Respawn();  // the video was watched
  const float health = a.player->health;
  a.world.time().time_scale = 1;
  a.arena.Seconds(3);
  EXPECT_EQ(a.player->health, health);
  for (const FighterHumanoid* f : crowd) EXPECT_TRUE(Idle(*f));

  auto& ally = a.arena.AllyFighter({0, 0, 1.5f});
  a.Frames(3);
  for (const FighterHumanoid* f : crowd) EXPECT_EQ(f->target.get(), &ally.object());
}

}  // namespace
