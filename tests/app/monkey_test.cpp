// The random player presses whatever the game shows for a few thousand frames: the run ends
// well, the same seed presses the same things, and the store it leaves opens as it was saved.

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "engine/core/log.h"
#include "engine/store/pref_store.h"
#include "tests/app/game_binary.h"

namespace {

struct Monkey : test::GameBinary {
  Result play(int seed, int frames, const std::string& more = "") {
    return run("--headless --monkey --log-level debug --frames " + std::to_string(frames) +
               " --seed " + std::to_string(seed) + " " + more + " --prefs '" + prefs.string() +
               "'");
  }

  // The quoted names after `label` in the monkey's summary line.
  static std::set<std::string> Listed(const std::string& out, const std::string& label) {
    std::set<std::string> names;
    const std::size_t from = out.find(label);
    if (from == std::string::npos) return names;
    const std::size_t to = std::min(out.find(';', from), out.find('\n', from));
    for (std::size_t at = out.find('"', from); at < to; at = out.find('"', at + 1)) {
      const std::size_t end = out.find('"', at + 1);
      names.insert(out.substr(at + 1, end - at - 1));
      at = end;
    }
    return names;
  }

  // The lines of what the monkey pressed, in order.
  static std::string Presses(const std::string& err) {
    std::istringstream in(err);
    std::string line, presses;
    while (std::getline(in, line))
      if (line.find("monkey frame") != std::string::npos) presses += line + '\n';
    return presses;
  }

  // A run ended well: code 0, no error or sanitizer report, and a store that opens whole
  // with its counters in their domains.
  void ExpectSound(const Result& result) {
    EXPECT_EQ(result.exit_code, 0) << result.out << result.err.substr(result.err.size() - 2000);
    for (const char* fault : {"[error]", "runtime error", "AddressSanitizer", "LeakSanitizer"})
      EXPECT_EQ(result.err.find(fault), std::string::npos) << fault << "\n" << result.err;
    engine::LogCapture log;
    engine::PrefStore store(prefs);
    EXPECT_EQ(log.count(engine::LogLevel::kWarning), 0) << log.lines().front().text;
    EXPECT_TRUE(store.saves_to_file());
    const int level = store.get_int("counterLevel");
    EXPECT_TRUE(level >= 1 && level <= 15) << level;
    EXPECT_GE(store.get_int("counterHardcore"), 1);
    EXPECT_GE(store.get_int("coins"), 0);
  }
};

TEST_F(Monkey, PressesTheNoticeMenuSettingsPauseShopAndDeathWindowsOverSeedsWithoutAFault) {
  // Struck down as each step begins in turn, the heroine leaves the death window to random hands.
  // Begun in the first mission, since the menu's many controls alone would keep them busy; the
  // menu is reached through Quit.
  std::set<std::string> windows, controls;
  for (int seed : {1, 2, 3}) {
    SCOPED_TRACE(seed);
    std::filesystem::remove(prefs);
    const Result result = play(seed, 2000, "--level 1 --die-at-step all");
    ExpectSound(result);
    windows.merge(Listed(result.out, "windows on top:"));
    controls.merge(Listed(result.out, "controls pressed:"));
  }
  for (const char* window : {"Window Privacy", "Menu", "Window Settings", "Window Keys",
                             "Window Pause", "Window Shop", "Window Die"})
    EXPECT_TRUE(windows.count(window)) << window;
  for (const char* control : {"Accept Button", "Start Button", "Settings Button", "Slider",
                              "Resume Button", "Replay Button", "Respawn Button", "Buy"})
    EXPECT_TRUE(controls.count(control)) << control;
}

TEST_F(Monkey, PressesThroughTheOpeningOfEveryMissionWithoutAFault) {
  for (int level = 2; level <= 9; ++level) {
    SCOPED_TRACE(level);
    std::filesystem::remove(prefs);
    {
      // The notice was accepted long ago: the mission itself gets the presses.
      engine::PrefStore store(prefs);
      store.set_int("privacy", 1);
      store.save();
    }
    ExpectSound(play(level, 400, "--level " + std::to_string(level) + " --die-at-step 2"));
  }
}

TEST_F(Monkey, TheSameSeedPressesTheSameAndAnotherSeedOtherwise) {
  const std::string first = Presses(play(8, 400).err);
  std::filesystem::remove(prefs);
  const std::string again = Presses(play(8, 400).err);
  std::filesystem::remove(prefs);
  const std::string other = Presses(play(9, 400).err);
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first, again);
  EXPECT_NE(first, other);
}

}  // namespace
