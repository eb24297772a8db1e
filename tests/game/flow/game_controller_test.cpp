/*
 * Starts the game world on a preference file in a temporary folder and checks what the controller
 * reads, corrects and writes back. Each start seeds the file through one store, saves and closes
 * it, then opens another for the world, loads a scene and runs one frame. Results come from the
 * live controller and from a fresh store on the same file, which sees only what has really been
 * saved. The last tests follow the change from menu to game and the order in which a step
 * finishes, enters and updates.
 */
#include "game/flow/game_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "content/content.h"
#include "engine/core/log.h"
#include "game/flow/pref_keys.h"
#include "game/flow/scene_index.h"
#include "game/ui/ui_window_finish_game.h"
#include "tests/support/test_world.h"

namespace {

// A game world on a real store file, so that what is saved can be read back from disk.
struct ControllerTest : ::testing::Test {
  // The process id and the test's name keep tests running side by side out of each other's files.
  std::filesystem::path dir = std::filesystem::temp_directory_path() /
                              ("controller-" + std::to_string(::getpid()) + "-" +
                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::filesystem::path file = dir / "prefs.sqlite";

  void TearDown() override { std::filesystem::remove_all(dir); }

  // Stores `setup` in the file, then starts `scene` and runs one frame.
  template <class Setup>
  void start(int scene, Setup setup) {
    {
      // The inner block ends this store's life before the world's own store opens the file.
      engine::PrefStore seed(file);
      setup(seed);
      seed.save();
    }
    // This assignment destroys the previous store, to which an earlier world still refers. A test
    // that starts more than once therefore resets the world first.
    prefs = std::make_unique<engine::PrefStore>(file);
    world = std::make_unique<engine::World>(*prefs);
    content::register_all(*world);
    world->load_scene(scene);
    world->frame(0.02);
  }
  GameController& controller() { return *GameController::Instance(); }
  engine::PrefStore reopened() { return engine::PrefStore(file); }

  // Declared before the world so that it is destroyed after it: members go in reverse order, and
  // the world uses the store.
  std::unique_ptr<engine::PrefStore> prefs;
  std::unique_ptr<engine::World> world;
};

TEST_F(ControllerTest, FirstStartStoresBothCountersAndUsesDefaultSettings) {
  start(SceneIndex::MENU, [](engine::PrefStore&) {});
  EXPECT_EQ(controller().counterLevel, 1);
  EXPECT_EQ(controller().counterHardcore, 1);
  EXPECT_EQ(controller().lang, "English");
  EXPECT_EQ(controller().volumeMusic, 0.5f);
  EXPECT_EQ(controller().volumeSound, 0.5f);
  engine::PrefStore saved = reopened();
  EXPECT_EQ(saved.get_int(PrefKeys::COUNTER_LEVEL), 1);
  EXPECT_EQ(saved.get_int(PrefKeys::COUNTER_HARDCORE), 1);
  // The default settings are used but not written. Only the counters reach the file on a first
  // start.
  for (auto key : {PrefKeys::LANG, PrefKeys::VOLUME_MUSIC, PrefKeys::VOLUME_SOUND,
                   PrefKeys::MUSIC_VOL, PrefKeys::EFFECTS_VOL, PrefKeys::SETTING_CHANGED})
    EXPECT_FALSE(saved.has(key)) << key;
}

TEST_F(ControllerTest, StoredCountersOutOfRangeBecomeTheNearestAllowedWithALine) {
  const struct {
    int level, pass, levelTaken, passTaken;
  } cases[] = {{99, 2, 15, 2}, {-4, -1, 1, 1}, {7, 2147483647, 7, 1000000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + " / " + std::to_string(c.pass));
    engine::LogCapture log;
    start(SceneIndex::MENU, [&](engine::PrefStore& p) {
      p.set_int(PrefKeys::COUNTER_LEVEL, c.level);
      p.set_int(PrefKeys::COUNTER_HARDCORE, c.pass);
    });
    EXPECT_EQ(controller().counterLevel, c.levelTaken);
    EXPECT_EQ(controller().counterHardcore, c.passTaken);
    // Either key will do, because a row may have just one counter out of range: with 99 and 2 only
    // the level is corrected.
    EXPECT_TRUE(log.contains(PrefKeys::COUNTER_LEVEL, engine::LogLevel::kWarning) ||
                log.contains(PrefKeys::COUNTER_HARDCORE, engine::LogLevel::kWarning));
    EXPECT_EQ(reopened().get_int(PrefKeys::COUNTER_LEVEL), c.levelTaken);
    world.reset();
  }
}

// A level outside the story would leave the school empty for good: the nearest mission is
// played instead, said in one line and kept. A 0 is the first start's absent level: no line.
TEST_F(ControllerTest, AStoredLevelOutsideTheStoryIsTakenAsTheNearestMissionWithOneLine) {
  const struct {
    int stored, taken, lines;
  } cases[] = {{0, 1, 0},
               {-3, 1, 1},
               {16, 15, 1},
               {std::numeric_limits<int>::max(), 15, 1},
               {std::numeric_limits<int>::min(), 1, 1},
               {15, 15, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    engine::LogCapture log;
    start(SceneIndex::MENU,
          [&](engine::PrefStore& p) { p.set_int(PrefKeys::COUNTER_LEVEL, c.stored); });
    EXPECT_EQ(controller().counterLevel, c.taken);
    // Counts only lines naming the level's key, so other messages from the start do not matter.
    const auto lines = std::count_if(log.lines().begin(), log.lines().end(), [](const auto& line) {
      return line.text.find(PrefKeys::COUNTER_LEVEL) != std::string::npos;
    });
    EXPECT_EQ(lines, c.lines);
    EXPECT_EQ(reopened().get_int(PrefKeys::COUNTER_LEVEL), c.taken);
    world.reset();
  }
}

TEST_F(ControllerTest, ConfirmingTheFinishSavesTheNextPassBeforeTheMenuStarts) {
  start(SceneIndex::GAME, [](engine::PrefStore& p) {
    p.set_int(PrefKeys::COUNTER_LEVEL, GameController::kLastLevel);
    p.set_int(PrefKeys::COUNTER_HARDCORE, 2);
  });
  UIWindowFinishGame::Instance()->Show();
  // No frame runs after this call, so the new counters must already be on disk when it returns.
  // Pass 2 becomes 3 and the level goes back from the last to 1.
  UIWindowFinishGame::Instance()->Finish();
  engine::PrefStore saved = reopened();
  EXPECT_EQ(saved.get_int(PrefKeys::COUNTER_HARDCORE), 3);
  EXPECT_EQ(saved.get_int(PrefKeys::COUNTER_LEVEL), 1);
}

TEST_F(ControllerTest, ChosenSettingsAreReadEvenWhenAbsent) {
  start(SceneIndex::GAME, [](engine::PrefStore& p) {
    // With this flag set the stored settings are taken as they are. The music volume, which is
    // absent, reads as 0 and not as the default 0.5.
    p.set_int(PrefKeys::SETTING_CHANGED, 1);
    p.set_float(PrefKeys::VOLUME_SOUND, 0.8f);
  });
  EXPECT_EQ(controller().lang, "");  // selects the Russian texts
  EXPECT_EQ(controller().volumeMusic, 0.0f);
  EXPECT_EQ(controller().volumeSound, 0.8f);
}

TEST_F(ControllerTest, MultiplierIsLevelTimesHalfTimesPass) {
  struct Case {
    int level, pass;
    float multiplier;
  };
  // Level 7 on pass 2 gives 7 x 0.5 x 2 = 7. Halves are exact in binary, so the floats can be
  // compared for equality.
  for (const Case c : {Case{7, 1, 3.5f}, Case{7, 2, 7.0f}, Case{1, 2, 1.0f}, Case{15, 1, 7.5f}}) {
    start(SceneIndex::GAME, [&](engine::PrefStore& p) {
      p.set_int(PrefKeys::COUNTER_LEVEL, c.level);
      p.set_int(PrefKeys::COUNTER_HARDCORE, c.pass);
    });
    EXPECT_EQ(controller().GetMultiplier(), c.multiplier) << c.level << " " << c.pass;
    world.reset();
  }
}

TEST_F(ControllerTest, SettingsAreStoredAndSavedAtOnce) {
  start(SceneIndex::MENU, [](engine::PrefStore&) {});
  controller().SetLang("Russian");
  controller().SetMusicVolume(0.25f);
  controller().SetSoundVolume(0.75f);
  controller().ChangedSettings();
  // Nothing here asks for a save and no frame runs, so each value found was saved by the call that
  // set it.
  engine::PrefStore saved = reopened();
  EXPECT_EQ(saved.get_string(PrefKeys::LANG), "Russian");
  // The mixer's slider keys hold the same positions as the settings' own.
  EXPECT_EQ(saved.get_float(PrefKeys::VOLUME_MUSIC), 0.25f);
  EXPECT_EQ(saved.get_float(PrefKeys::MUSIC_VOL), 0.25f);
  EXPECT_EQ(saved.get_float(PrefKeys::VOLUME_SOUND), 0.75f);
  EXPECT_EQ(saved.get_float(PrefKeys::EFFECTS_VOL), 0.75f);
  EXPECT_EQ(saved.get_int(PrefKeys::SETTING_CHANGED), 1);
}

TEST_F(ControllerTest, MoveToGameLoadsTheGameSceneWithAFreshController) {
  start(SceneIndex::MENU, [](engine::PrefStore&) {});
  // Valid only until the scene changes. After the frames below the controller must be fetched
  // again through the instance.
  GameController* menu = &controller();
  EXPECT_TRUE(menu->isMenu);
  menu->MoveToGame();
  world->frame(0.02);
  world->frame(0.02);
  EXPECT_EQ(world->scene(), SceneIndex::GAME);
  EXPECT_FALSE(controller().isMenu);
}

// Journals its calls, and on entry also whether the finish flag was still set, which shows if the
// flag was cleared before Enter or after it.
struct CountingStep : State {
  std::vector<std::string>* journal;
  explicit CountingStep(std::vector<std::string>& j) : journal(&j) {}
  void Enter() override { journal->push_back(IsFinish() ? "enter-finished" : "enter-fresh"); }
  void Update() override { journal->push_back("update"); }
};

TEST_F(ControllerTest, TransitionClearsIsFinishBeforeEnterAndTicksTheCurrentStep) {
  start(SceneIndex::GAME, [](engine::PrefStore&) {});
  std::vector<std::string> journal;
  auto step = std::make_shared<CountingStep>(journal);
  step->onFinish.set([&] { journal.push_back(step->IsFinish() ? "late" : "finish-first"); });
  // Calls onFinish while the flag is still false, giving "finish-first", and raises the flag
  // afterwards. The transition then clears it and enters, giving "enter-fresh", and the single
  // frame adds one "update".
  step->EndState();
  EXPECT_TRUE(step->IsFinish());
  controller().TransitionTo(step);
  EXPECT_FALSE(step->IsFinish());
  world->frame(0.02);
  EXPECT_EQ(journal, (std::vector<std::string>{"finish-first", "enter-fresh", "update"}));
}

}  // namespace
