/*
 * Checks the bars and the label that show the heroine's level, experience and health. Displays
 * creates her first and then the two groups, each with its display on the same object as its bar.
 * A first frame brings the displays up to date; after that her changes must reach them within the
 * call, as no further frame is run.
 */
#include <gtest/gtest.h>

#include "engine/ui/ui.h"
#include "game/characters/experience_visibility.h"
#include "game/characters/health_visibility.h"
#include "game/characters/player.h"
#include "tests/support/test_world.h"

namespace {

struct Displays {
  engine::ui::UiSystem ui;
  test::TestWorld tw;
  Player* player;
  engine::ui::ProgressBar* expBar;
  engine::ui::ProgressBar* healthBar;
  engine::ui::Label* level;

  Displays() {
    tw.world.add_system(ui);
    player = &tw.world.create("Player").add<Player>();
    player->health = player->maxHealth = 100;
    player->armor = 10;
    engine::Object& exp = tw.world.create("Experience");
    exp.add<engine::ui::Widget>();
    expBar = &exp.add<engine::ui::ProgressBar>();
    level = &tw.world.create("Level", &exp).add<engine::ui::Label>();
    exp.add<ExperienceVisibility>();
    engine::Object& health = tw.world.create("Health");
    health.add<engine::ui::Widget>();
    healthBar = &health.add<engine::ui::ProgressBar>();
    health.add<HealthVisibility>();
  }
};

TEST(ExperienceVisibility, ShowsTheLevelAndTheShareOfTheNextOne) {
  Displays d;
  // Written before the first frame, as plain field writes raise no event. Level 3 needs 6, so 4
  // fills two thirds.
  d.player->level = 3;
  d.player->exp = 4;
  d.tw.frames(1);
  EXPECT_EQ(d.level->text(), "3");
  EXPECT_NEAR(d.expBar->value(), 4.0f / 6.0f, 1e-6f);
}

TEST(ExperienceVisibility, FollowsALevelUp) {
  Displays d;
  d.tw.frames(1);
  // From level 1, 3 pays the cost of 2 and leaves 1 of the 4 that level 2 needs.
  d.player->SetExp(3);
  EXPECT_EQ(d.level->text(), "2");
  EXPECT_NEAR(d.expBar->value(), 1.0f / 4.0f, 1e-6f);
}

TEST(HealthVisibility, ShowsHealthOverTheMaximum) {
  Displays d;
  d.tw.frames(1);
  EXPECT_FLOAT_EQ(d.healthBar->value(), 1);
  d.player->ApplayDamage(5);
  EXPECT_FLOAT_EQ(d.healthBar->value(), 0.95f);
  // Raising the maximum leaves health at 95, and 95 / 190 is one half.
  d.player->SetMaxHealth(190);
  EXPECT_FLOAT_EQ(d.healthBar->value(), 0.5f);
}

}  // namespace
