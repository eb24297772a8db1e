// The coins stored after the built-in player's run are exactly what its account of the run says
// it received and paid: every level reward, ad reward and kill pay, less the shop. The longest
// run plays the whole story from a new one to its finish and the next pass.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <regex>
#include <string>

#include "tests/app/game_binary.h"

namespace {

struct Story {
  const char* name;
  std::optional<int> level;  // where it starts; empty: the menu of a new story
  std::optional<int> until;  // the level it stops at; empty: the finish of the whole story
};

// Every mission but the last pays a reward.
constexpr int kRewardedMissions = 14;

void PrintTo(const Story& story, std::ostream* out) { *out << story.name; }

struct CoinBalance : test::GameBinary, ::testing::WithParamInterface<Story> {};

TEST_P(CoinBalance, TheStoredBalanceIsTheRewardsAndKillPayLessWhatWasSpent) {
  const Story& run_case = GetParam();
  const std::string start = run_case.level ? " --level " + std::to_string(*run_case.level) : "";
  const std::string until = run_case.until
                                ? " --until-level " + std::to_string(*run_case.until)
                                : std::string(" --until-finish");
  const Result result = run("--headless --autoplay --seed 1" + start + until + " --prefs '" +
                            prefs.string() + "'");
  ASSERT_EQ(result.exit_code, 0) << result.out << result.err;
  // A finished story is stored as the next pass, from mission 1.
  EXPECT_EQ(stored("counterLevel").first, std::to_string(run_case.until.value_or(1)));
  EXPECT_EQ(stored("counterHardcore").first, run_case.until ? "1" : "2");

  const std::regex line(R"(mission +(\d+)  coins: ([+-]\d+) (.*))");
  long long total = 0;
  int kills = 0, rewards = 0, purchases = 0;
  for (auto it = std::sregex_iterator(result.out.begin(), result.out.end(), line);
       it != std::sregex_iterator(); ++it) {
    const int mission = std::stoi((*it)[1]);
    const int coins = std::stoi((*it)[2]);
    const std::string cause = (*it)[3];
    total += coins;
    if (cause == "kill pay") {
      ++kills;
      // A kill on the first pass pays 60 to 199 times the mission's number.
      EXPECT_GE(coins, 60 * mission) << it->str();
      EXPECT_LE(coins, 199 * mission) << it->str();
    } else if (cause.starts_with("level reward") || cause.starts_with("ad reward")) {
      ++rewards;
    } else if (cause.starts_with("paid for ")) {
      ++purchases;
      EXPECT_LT(coins, 0) << it->str();
    } else {
      ADD_FAILURE() << "a balance change the account cannot explain: " << it->str();
    }
  }
  // The last mission's window is still open when its level is stored and the run ends.
  const int missions = run_case.until ? *run_case.until - run_case.level.value_or(1) - 1
                                      : kRewardedMissions;
  EXPECT_EQ(rewards, missions) << result.out;
  EXPECT_GT(kills, 0) << result.out;
  EXPECT_GT(purchases, 0) << result.out;
  EXPECT_EQ(stored("coins").first, std::to_string(total)) << result.out;
}

INSTANTIATE_TEST_SUITE_P(
    Runs, CoinBalance,
    ::testing::Values(Story{"FromANewStoryToItsFinish", std::nullopt, std::nullopt},
                      Story{"MissionsFourAndFive", 4, 6}, Story{"MissionsSevenAndEight", 7, 9}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
