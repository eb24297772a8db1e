// The story's run control in the real game scene: which mission starts, what kills pay, a replay
// after a death and the way on to the next level.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/window.h"
#include "game/characters/experience_visibility.h"
#include "game/characters/humanoids.h"
#include "game/characters/player.h"
#include "game/flow/pref_keys.h"
#include "game/missions/base_mission.h"
#include "game/missions/door_controller.h"
#include "game/missions/scripts/mission1.h"
#include "game/missions/scripts/mission2.h"
#include "game/missions/scripts/mission3.h"
#include "game/ui/ui_helper.h"
#include "game/ui/ui_window_die.h"
#include "game/ui/ui_window_logo_screen.h"
#include "tests/game/missions/game_scene.h"

namespace {

// [Units: s] Mission 1 sets up behind the logo screen.
constexpr double kLogo = 4.2;

// Looks at roots only and does not ask for health, so a humanoid struck down still counts while
// its object is alive.
std::vector<BaseHumanoid*> Humanoids(engine::World& world, int layer) {
  std::vector<BaseHumanoid*> found;
  for (const auto& root : world.roots())
    if (auto* h = root->get<BaseHumanoid>(); h && root->alive() && root->layer() == layer)
      found.push_back(h);
  return found;
}

// Goes by name alone among the roots: objects deeper in the tree are not counted, and a root is
// not asked whether it is alive.
int Count(engine::World& world, const std::string& name) {
  return static_cast<int>(std::count_if(world.roots().begin(), world.roots().end(),
                                        [&](const auto& r) { return r->name() == name; }));
}

// The name must belong to an object with a DoorController, as neither lookup is checked for null.
bool DoorOpen(engine::World& world, const char* name) {
  return world.find(name)->get<DoorController>()->open;
}

TEST(RunControl, StartsTheStoredLevelsMissionWithTheStoredHeroine) {
  // A zero in the first three fields leaves that key unwritten, so the first case starts from an
  // empty store and expects heroine level 1 and Mission1.
  struct Case {
    int level, heroineLevel;
    float exp;
    int shownLevel;
    // The lambdas capture nothing and so convert to plain function pointers; !! turns the cast's
    // pointer into a bool.
    bool (*isMission)(const BaseMission*);
  };
  for (const Case& c :
       {Case{0, 0, 0, 1, [](const BaseMission* m) { return !!dynamic_cast<const Mission1*>(m); }},
        Case{3, 5, 3.5f, 5,
             [](const BaseMission* m) { return !!dynamic_cast<const Mission3*>(m); }}}) {
    test::GameScene scene([&](engine::PrefStore& p) {
      if (c.level) p.set_int(PrefKeys::COUNTER_LEVEL, c.level);
      if (c.heroineLevel) p.set_int(PrefKeys::LEVEL, c.heroineLevel);
      if (c.exp) p.set_float(PrefKeys::EXP, c.exp);
    });
    scene.Frames(1);
    EXPECT_EQ(Player::Instance()->level, c.shownLevel);
    EXPECT_FLOAT_EQ(Player::Instance()->exp, c.exp);
    EXPECT_TRUE(c.isMission(scene.controller().baseMission.get())) << c.level;
    EXPECT_TRUE(scene.controller().currentMission.running());
  }
}

TEST(RunControl, TheHudShowsTheStoredLevelAndExperienceFromTheFirstFrame) {
  test::GameScene scene([](engine::PrefStore& p) {
    p.set_int(PrefKeys::LEVEL, 3);
    p.set_float(PrefKeys::EXP, 4);
  });
  scene.Frames(1);
  engine::Object& display = ExperienceVisibility::Instance()->object();
  EXPECT_EQ(display.get_in_children<engine::ui::Label>()->text(), "3");
  // At level 3 the bar is full at 6 experience, so the stored 4 fills two thirds of it.
  EXPECT_NEAR(display.get<engine::ui::ProgressBar>()->value(), 4.0f / 6.0f, 1e-6f);
}

// One heroine earns level 4 through experience, the other loads it; armour and damage must agree,
// so loading a level has to bring its gains along and not just the number.
TEST(RunControl, AHeroineStartedAtAStoredLevelFightsAsOneWhoReachedItInPlay) {
  float armor = 0, damage = 0;
  {
    // The block ends this scene before the next is built, since both are reached through
    // Player::Instance(). The figures are copied out because the heroine goes with her scene.
    test::GameScene fresh;
    fresh.Frames(1);
    Player& played = *Player::Instance();
    played.SetExp(12);  // levels 2, 3 and 4
    ASSERT_EQ(played.level, 4);
    armor = played.armor;
    damage = played.damage;
  }

  test::GameScene restarted([](engine::PrefStore& p) { p.set_int(PrefKeys::LEVEL, 4); });
  restarted.Frames(1);
  const Player& stored = *Player::Instance();
  EXPECT_EQ(stored.level, 4);
  EXPECT_FLOAT_EQ(stored.armor, armor);
  EXPECT_FLOAT_EQ(stored.damage, damage);
}

TEST(RunControl, AnEnemyKillPaysOnceScaledByLevelAndPassAndAnAllyPaysNothing) {
  test::GameScene scene([](engine::PrefStore& p) {
    p.set_int(PrefKeys::COUNTER_LEVEL, 2);
    p.set_int(PrefKeys::COUNTER_HARDCORE, 2);
  });
  scene.Frames(3);  // mission 2 has set up its room
  UIHelper& coins = *UIHelper::Instance();
  const std::vector<BaseHumanoid*> enemies = Humanoids(scene.world, engine::kLayerEnemy);
  // With no enemies the loop below would check nothing and still pass.
  ASSERT_FALSE(enemies.empty());
  for (BaseHumanoid* enemy : enemies) {
    // Read anew for each enemy, so the difference holds the pay of this one alone, both blows
    // included.
    const int before = coins.coins;
    enemy->ApplayDamage(1e6f);
    enemy->ApplayDamage(1e6f);  // a blow at zero health raises the died event again
    const int paid = coins.coins - before;
    // Level 2 times pass 2 makes each payment a multiple of 4. A base of 75 would pay 300; the
    // bounds below allow a base from 60 up to, but not including, 200, which is 240 to under 800
    // coins.
    EXPECT_EQ(paid % 4, 0) << paid;
    EXPECT_GE(paid, 2 * 60 * 2);
    EXPECT_LT(paid, 2 * 200 * 2);
  }
  const int before = coins.coins;
  // The enemies have been paid for by now, so a change here could only come from an ally.
  for (BaseHumanoid* ally : Humanoids(scene.world, engine::kLayerAlly)) ally->ApplayDamage(1e6f);
  EXPECT_EQ(coins.coins, before);
}

TEST(RunControl, AReplayAfterADeathClearsTheMissionAwayAndPlaysItFromItsStart) {
  test::GameScene scene;
  scene.Seconds(kLogo);
  ASSERT_TRUE(DoorOpen(scene.world, "doorComp"));  // its room setup's door
  const std::vector<BaseHumanoid*> first = Humanoids(scene.world, engine::kLayerEnemy);
  ASSERT_FALSE(first.empty());
  std::vector<std::string> names;
  // Names are kept rather than pointers, because the replay removes these humanoids and the
  // pointers would dangle.
  for (BaseHumanoid* h : first) names.push_back(h->object().name());
  EXPECT_EQ(Count(scene.world, "Target 1"), 1);
  scene.tw.prefs.set_int(PrefKeys::COINS, 0);
  const int coins = UIHelper::Instance()->coins;

  Player& heroine = *Player::Instance();
  // Exactly lethal by that rule: with health 100 and armour 5 the damage is 50, and 10 x 50 / 5
  // takes the whole 100.
  heroine.ApplayDamage(heroine.health * heroine.armor / 10);  // a blow takes 10 x damage / armour
  scene.Frames(2);
  engine::Object& die = UIWindowDie::Instance()->object();
  ASSERT_TRUE(die.get<engine::ui::Window>()->open());
  // The replay is started through the window's own button, so the link from button to controller
  // is tested too.
  die.find_descendant("Replay Button")->get<engine::ui::Button>()->click();
  scene.Frames(2);

  EXPECT_FALSE(heroine.IsDeath());
  EXPECT_FLOAT_EQ(heroine.health, heroine.maxHealth);
  EXPECT_EQ(scene.controller().counterLevel, 1);
  EXPECT_EQ(UIHelper::Instance()->coins, coins);
  for (const std::string& name : names) EXPECT_EQ(scene.world.find(name), nullptr) << name;
  // Checked before the logo has passed, while the new set-up has not yet opened the door again;
  // after the wait below it must be open.
  EXPECT_FALSE(DoorOpen(scene.world, "doorComp"));

  // From its first step: the logo again, then a new set-up whose targets replace the old ones.
  EXPECT_GT(UIWindowLogoScreen::Instance()->object().get<engine::ui::Widget>()->alpha(), 0.5f);
  scene.Seconds(kLogo);
  // Two would mean the targets of the dead run were still there beside the new ones.
  EXPECT_EQ(Count(scene.world, "Target 1"), 1);
  EXPECT_TRUE(DoorOpen(scene.world, "doorComp"));
  EXPECT_EQ(Humanoids(scene.world, engine::kLayerEnemy).size(), first.size());
}

TEST(RunControl, TheNextLevelIsStoredAndSavedAndItsMissionSetUpOnACleanSchool) {
  test::GameScene scene;
  scene.Seconds(kLogo);
  // Makes sure mission 1 has really set up, so that there is something to clear away.
  ASSERT_FALSE(Humanoids(scene.world, engine::kLayerEnemy).empty());
  scene.controller().NextLevel();
  scene.Frames(3);
  EXPECT_EQ(scene.tw.prefs.get_int(PrefKeys::COUNTER_LEVEL), 2);
  EXPECT_TRUE(dynamic_cast<Mission2*>(scene.controller().baseMission.get()));
  // Mission 1's set-up had this door open, so it must be shut again, while the kitchen door is
  // opened for mission 2. Together they tell a cleaned school from one left as it was.
  EXPECT_FALSE(DoorOpen(scene.world, "doorComp"));
  EXPECT_TRUE(DoorOpen(scene.world, "doorKitchen1"));
  EXPECT_EQ(Humanoids(scene.world, engine::kLayerAlly).size(), 1u);  // Wakana alone
}

}  // namespace
