/*
 * Builds the heroine's HUD and her whole sandbox and checks that they fit the game code which
 * relies on them. Systems joins physics, navigation, animation and UI to a test world. The HUD
 * tests only look up objects in the finished tree, while the last test plays the sandbox through
 * stick and attack flag and reads the outcome.
 */
#include "content/heroine/sandbox.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "content/heroine/hud_layout.h"
#include "engine/anim/animation_system.h"
#include "engine/nav/navigation.h"
#include "engine/physics/physics.h"
#include "engine/ui/ui.h"
#include "game/characters/hud.h"
#include "game/characters/player.h"
#include "game/ui/ui_helper.h"
#include "game/ui/ui_spell.h"
#include "tests/support/test_cache.h"
#include "tests/support/test_world.h"

namespace {

// The systems are declared before tw, so they are destroyed after it and outlive the world that
// they were added to.
struct Systems {
  engine::PhysicsWorld physics;
  engine::NavigationSystem navigation;
  engine::AnimationSystem animation;
  engine::ui::UiSystem ui;
  test::TestWorld tw;
  engine::World& world = tw.world;
  Systems() {
    world.add_system(physics);
    world.add_system(navigation);
    world.add_system(animation);
    ui.set_screen_size({1280, 720});
    world.add_system(ui);
  }
};

TEST(HudLayout, PutsTheCoinLabelWhereTheCoinKeeperLooks) {
  Systems s;
  engine::Object& game = s.world.create("Game");
  content::heroine::build_hud(s.world, game);
  engine::Object* label = game.find(UIHelper::COINS_LABEL_PATH);
  ASSERT_NE(label, nullptr);
  EXPECT_NE(label->get<engine::ui::Label>(), nullptr);
}

TEST(HudLayout, GivesEachSpellGroupWhatItsCooldownNeeds) {
  Systems s;
  engine::Object& game = s.world.create("Game");
  HUD& hud = content::heroine::build_hud(s.world, game);
  for (engine::Object* group : {hud.spellDoubleButton.get(), hud.spellJumpButton.get()}) {
    ASSERT_NE(group, nullptr);
    EXPECT_NE(group->get<UISpell>(), nullptr);
    EXPECT_NE(group->find("Texture")->get<engine::ui::Button>(), nullptr);
    EXPECT_NE(group->find("Cooldown")->get<engine::ui::Sprite>(), nullptr);
    engine::ui::Label* first = group->get_in_children<engine::ui::Label>();
    // The first label found below the group must be the one two levels under "Counter". A label
    // placed ahead of it would be found instead.
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->object().parent()->parent()->name(), "Counter");
  }
  EXPECT_NE(hud.joystick.get(), nullptr);
}

TEST(Sandbox, TheHeroineRunningInAndHoldingAttackBeatsTheFirstWaveAndLevelsUp) {
  Systems s;
  const auto cache = test::cache_folder("heroine-tests");
  const content::heroine::Sandbox sandbox = content::heroine::build_sandbox(s.world, cache);
  for (int i = 0; i < 55; ++i) {  // towards the far end, where they wait
    // Written anew before each frame, so the push holds for the whole run in.
    s.ui.input().stick = {0, 1};
    s.tw.frames(1);
  }
  sandbox.player.isAttackPressed = true;
  // Thirty seconds at 50 frames a second, with the attack flag held throughout.
  s.tw.frames(50 * 30);
  EXPECT_GT(sandbox.player.level, 1);
  EXPECT_LT(sandbox.player.health, sandbox.player.maxHealth);  // they fought back
  EXPECT_GT(UIHelper::Instance()->coins, 0);
}

}  // namespace
