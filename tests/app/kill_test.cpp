// The game killed outright at random moments of an autoplay: each time, the store opens whole
// with every key it had saved before (a half-written save rolled back), and play goes on from it.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/store/pref_store.h"
#include "tests/app/game_binary.h"

namespace {

namespace fs = std::filesystem;

struct Killed : test::GameBinary {
  // Starts the game as run() would, without waiting for it.
  pid_t start(const std::string& arguments) {
    const std::string command =
        "exec env HOME='" + home.string() + "' XDG_DATA_HOME= XDG_STATE_HOME= " + SR_GAME_BINARY +
        " " + arguments + " >/dev/null 2>>'" + (home / "stderr.txt").string() + "'";
    const pid_t pid = fork();
    if (pid == 0) {
      execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    return pid;
  }

  // A kill before the journal's header was synced leaves a journal whose header is still zeros:
  // the database was not touched yet and the store rightly ignores it. Any other journal must
  // have been rolled back and removed by the opening.
  bool hot_journal_left() const {
    std::ifstream journal(prefs.string() + "-journal", std::ios::binary);
    char first = 0;
    return journal.get(first) && first != 0;
  }

  // The keys of the store, opened as the game opens it; fails on any word of damage.
  std::set<std::string> keys_after_opening() {
    engine::LogCapture log;
    engine::PrefStore store(prefs);
    EXPECT_EQ(log.count(engine::LogLevel::kWarning), 0) << log.lines().front().text;
    EXPECT_TRUE(store.saves_to_file());
    EXPECT_FALSE(hot_journal_left()) << "a hot journal was left";
    std::set<std::string> keys;
    for (const char* key : {"counterLevel", "counterHardcore", "privacy", "coins", "level", "exp"})
      if (store.has(key)) keys.insert(key);
    return keys;
  }
};

TEST_F(Killed, EveryKillLeavesAStoreWithAllItHadSavedAndPlayGoesOnFromIt) {
  std::mt19937 random(24);
  std::uniform_int_distribution<int> moment_ms(300, 4000);
  std::set<std::string> saved;
  // How far the story has come: the pass, then the mission (a finished story starts the next
  // pass from mission 1).
  std::pair<int, int> reached{1, 1};
  for (int round = 0; round < 6; ++round) {
    SCOPED_TRACE(round);
    const pid_t game = start("--headless --autoplay --seed " + std::to_string(round) +
                             " --prefs '" + prefs.string() + "'");
    ASSERT_GT(game, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(moment_ms(random)));
    ASSERT_EQ(::kill(game, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(game, &status, 0), game);
    // Still playing when killed: it had neither failed nor stopped by itself.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
    const std::set<std::string> keys = keys_after_opening();
    for (const std::string& key : saved) EXPECT_TRUE(keys.count(key)) << key << " was lost";
    saved = keys;
    const engine::PrefStore store(prefs);
    const std::pair now{std::max(1, store.get_int("counterHardcore")),
                        store.get_int("counterLevel")};
    EXPECT_GE(now, reached) << now.first << "/" << now.second;
    reached = now;
  }
  for (const auto& entry : fs::directory_iterator(home))
    EXPECT_FALSE(entry.path().filename().string().starts_with("prefs.sqlite.corrupt-"))
        << entry.path();
}

}  // namespace
