// The way into the harder pass: the finish window after the last mission, the menu it leads to,
// and the strength of what the missions of the second pass create.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/window.h"
#include "game/characters/base_humanoid.h"
#include "game/flow/pref_keys.h"
#include "game/flow/scene_index.h"
#include "game/ui/ui_menu_controller.h"
#include "game/ui/ui_window_finish_game.h"
#include "tests/game/missions/game_scene.h"
#include "tests/game/missions/script_driver.h"

namespace {

// [Units: s] of game time for a few missions.
constexpr double kPlenty = 30 * 60;

void Click(engine::Component& window, const char* button) {
  engine::Object* at = window.object().find_descendant(button);
  ASSERT_NE(at, nullptr) << button;
  at->get<engine::ui::Button>()->click();
}

// What the missions make of each humanoid (their bodies are numbered), noted as it first shows,
// after its script has set it up.
struct MadeHumanoids {
  struct Made {
    int level;
    float multiplier, maxHealth, damage;
  };
  std::vector<Made> made;
  std::set<std::string> seen;

  void Look(test::GameScene& scene) {
    for (const auto& root : scene.world.roots()) {
      const auto* humanoid = root->get<BaseHumanoid>();
      const std::string& name = root->name();
      const bool numbered = !name.empty() && std::all_of(name.begin(), name.end(), ::isdigit);
      if (!humanoid || !root->alive() || !numbered || !seen.insert(name).second) continue;
      const GameController& controller = scene.controller();
      made.push_back({controller.counterLevel, controller.GetMultiplier(), humanoid->maxHealth,
                      humanoid->damage});
    }
  }

  // Every one at the strength of its mission's multiplier: health 16 x, damage 1.4 x. The
  // principal's health is his script's own, three times that.
  void ExpectScaled(float multiplierOfMission1) const {
    ASSERT_FALSE(made.empty());
    for (const Made& m : made) {
      SCOPED_TRACE("mission " + std::to_string(m.level));
      EXPECT_FLOAT_EQ(m.multiplier, m.level * multiplierOfMission1);
      const bool principal = m.level == 3 && m.maxHealth == 48 * m.multiplier;
      if (!principal) EXPECT_FLOAT_EQ(m.maxHealth, 16 * m.multiplier);
      EXPECT_FLOAT_EQ(m.damage, 1.4f * m.multiplier);
    }
  }
};

TEST(HarderPass, TheFinishAfterTheLastMissionLeadsThroughTheMenuToMissionOneDoubled) {
  test::GameScene scene(
      [](engine::PrefStore& p) { p.set_int(PrefKeys::COUNTER_LEVEL, GameController::kLastLevel); });
  scene.Frames(2);
  UIWindowFinishGame& finish = *UIWindowFinishGame::Instance();
  finish.Show();
  while (finish.object().get<engine::ui::Window>()->fading()) scene.Frames(1);
  Click(finish, "Finish Button");
  scene.Frames(2);
  EXPECT_EQ(scene.world.scene(), SceneIndex::MENU);
  EXPECT_EQ(scene.tw.prefs.get_int(PrefKeys::COUNTER_HARDCORE), 2);
  EXPECT_EQ(scene.tw.prefs.get_int(PrefKeys::COUNTER_LEVEL), 1);
  EXPECT_EQ(scene.world.time().time_scale, 1);

  UIMenuController& menu = *UIMenuController::Instance();
  const engine::ui::Label& caption = *menu.continueLabel.get();
  EXPECT_EQ(caption.text(), "Nighmare Story");
  EXPECT_EQ(caption.color(), engine::Vec4(1, 0, 0, 1));
  Click(menu, "Start Button");
  scene.Frames(2);
  ASSERT_EQ(scene.world.scene(), SceneIndex::GAME);
  EXPECT_EQ(scene.controller().counterHardcore, 2);
  EXPECT_FLOAT_EQ(scene.controller().GetMultiplier(), 1.0f);

  test::ScriptDriver driver(scene);
  MadeHumanoids made;
  driver.onFrame = [&] { made.Look(scene); };
  ASSERT_TRUE(driver.PlayUntilLevel(2, kPlenty));
  made.ExpectScaled(1.0f);
}

// As `--pass 2 --level 1` starts it: the store holds the pass and the level before the scene.
TEST(HarderPass, ItsMissionsScaleEveryHumanoidByTheDoubledMultiplier) {
  test::GameScene scene([](engine::PrefStore& p) {
    p.set_int(PrefKeys::COUNTER_LEVEL, 1);
    p.set_int(PrefKeys::COUNTER_HARDCORE, 2);
  });
  test::ScriptDriver driver(scene);
  MadeHumanoids made;
  driver.onFrame = [&] { made.Look(scene); };
  // The first three missions: their own humanoids, their rooms' and the principal.
  ASSERT_TRUE(driver.PlayUntilLevel(4, kPlenty));
  made.ExpectScaled(1.0f);
  EXPECT_EQ(made.made.back().level, 3);
}

}  // namespace
