// The built-in player plays the first three missions from an empty store, headless, with
// everything real.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <string>

#include "engine/store/pref_store.h"
#include "tests/app/game_binary.h"

namespace {

struct Autoplay : test::GameBinary {};

// Awaited kills of missions 1 to 3 (4, 8 and 3 enemies), each paying at least 60 x its level.
constexpr int kLevelRewards = 200 + 400 + 800;
constexpr int kLeastKillPay = 60 * (1 * 4 + 2 * 8 + 3 * 3);
// At most every enemy of the three missions, room setups included, at 199 x its level.
constexpr int kMostKillPay = 199 * (1 * 11 + 2 * 11 + 3 * 11);

TEST_F(Autoplay, PlaysMissionsOneToThreeAndKeepsWhatTheyPaid) {
  const Result result =
      run("--headless --autoplay --until-level 4 --seed 7 --prefs '" + prefs.string() + "'");
  ASSERT_EQ(result.exit_code, 0) << result.out << result.err;
  EXPECT_EQ(result.err.find("ads: off"), std::string::npos) << result.err;
  EXPECT_EQ(stored("counterLevel").first, "4");
  // After each reward it shops: what it spent is in its lines, and the last item bought is on.
  int spent = 0;
  std::string last;
  for (std::size_t at = result.out.find("shop: bought "); at != std::string::npos;
       at = result.out.find("shop: bought ", at + 1)) {
    const std::size_t name = at + 13, price = result.out.find(" for ", name) + 5;
    last = result.out.substr(name, price - 5 - name);
    spent += std::stoi(result.out.substr(price));
  }
  ASSERT_FALSE(last.empty()) << result.out;
  EXPECT_EQ(stored(last + "_status").first, "2");
  // Each level reward is taken twice over by watching the house ad to its end.
  const int coins = std::stoi(stored("coins").first) + spent;
  EXPECT_GE(coins, 2 * kLevelRewards + kLeastKillPay);
  EXPECT_LE(coins, 2 * kLevelRewards + kMostKillPay);
  // One line per step and window: each mission's points, lines, waits and its reward.
  for (const char* line : {"mission  1  point", "mission  1  dialog", "mission  1  wait",
                           "mission  1  window level complete", "mission  2  wait",
                           "house ad rewarded video: watching it to its end",
                           "house ad rewarded video: watched to its end",
                           "mission  3  window level complete", "reached level 4"})
    EXPECT_NE(result.out.find(line), std::string::npos) << line << "\n" << result.out;
  // The ad network's analytics go to the data folder, made although the preferences are
  // elsewhere.
  std::ifstream analytics(home / ".local/share/school-rescue/ads-analytics.jsonl");
  std::string event;
  std::getline(analytics, event);
  EXPECT_EQ(event.rfind("{\"event\":\"ad_rewarded\"", 0), 0u) << event;
}

TEST_F(Autoplay, StartsAtTheMenuAndReachesMissionTwoThroughItsStartControl) {
  const Result result =
      run("--headless --autoplay --until-level 2 --seed 5 --prefs '" + prefs.string() + "'");
  ASSERT_EQ(result.exit_code, 0) << result.out << result.err;
  const std::size_t accepted = result.out.find("privacy notice: accepted");
  const std::size_t start = result.out.find("menu: start control pressed");
  ASSERT_NE(accepted, std::string::npos) << result.out;
  ASSERT_NE(start, std::string::npos) << result.out;
  EXPECT_LT(accepted, start);
  EXPECT_LT(start, result.out.find("mission  1  point"));
  EXPECT_EQ(stored("privacy").first, "1");
  EXPECT_EQ(stored("counterLevel").first, "2");
}

TEST_F(Autoplay, ReplaysAMissionFromItsStartAfterADeath) {
  // On a fortieth pass the first mission's mutants are too strong for a level-1 heroine.
  const Result result = run("--headless --autoplay --level 1 --pass 40 --frames 5000 --prefs '" +
                            prefs.string() + "'");
  ASSERT_EQ(result.exit_code, 0) << result.err;
  const std::size_t death = result.out.find("window death");
  ASSERT_NE(death, std::string::npos) << result.out;
  // The interstitial before the replay is skipped as soon as it allows.
  EXPECT_NE(result.out.find("house ad interstitial: skipped", death), std::string::npos)
      << result.out;
  const std::size_t logo = result.out.find("window logo", death);
  ASSERT_NE(logo, std::string::npos) << result.out;
  EXPECT_NE(result.out.find("mission  1  point", logo), std::string::npos) << result.out;
  EXPECT_EQ(stored("counterLevel").first, "1");
}

TEST_F(Autoplay, SaysNoThanksToTheRatingOfferedAfterMissionThreeAndPlaysOn) {
  const Result result = run("--headless --autoplay --level 3 --until-level 5 --seed 3 --prefs '" +
                            prefs.string() + "'");
  ASSERT_EQ(result.exit_code, 0) << result.out << result.err;
  const std::size_t complete = result.out.find("mission  3  window level complete");
  const std::size_t answer = result.out.find("rating window: no, thanks");
  ASSERT_NE(answer, std::string::npos) << result.out;
  EXPECT_LT(complete, answer);
  EXPECT_LT(answer, result.out.find("mission  4  window level complete"));
  EXPECT_EQ(stored("isNeedRate").first, "-1");
  EXPECT_EQ(stored("counterLevel").first, "5");
}

// Deaths in the middle of every script: at step 1 of the first run, step 2 of the replay, and so
// on; the mission still ends, and a second script of it never runs (that would be logged).
struct DeathAtEveryStep : test::GameBinary, ::testing::WithParamInterface<int> {};

TEST_P(DeathAtEveryStep, EachStepIsReplayedAndTheMissionStillEnds) {
  const int level = GetParam();
  {
    // A heroine of about the level a player has by then, not a newcomer dying on her own.
    engine::PrefStore store(prefs);
    store.set_int("level", 1 + 2 * (level - 1));
    store.save();
  }
  const Result result = run("--headless --autoplay --die-at-step all --seed 3 --level " +
                            std::to_string(level) + " --until-level " + std::to_string(level + 1) +
                            " --prefs '" + prefs.string() + "'");
  ASSERT_EQ(result.exit_code, 0) << result.out << result.err;
  std::size_t struck = 0;
  for (std::size_t at = result.out.find("struck down"); at != std::string::npos;
       at = result.out.find("struck down", at + 1))
    ++struck;
  EXPECT_GE(struck, 5u) << result.out;
  EXPECT_EQ(stored("counterLevel").first, std::to_string(level + 1));
}

INSTANTIATE_TEST_SUITE_P(MissionsOneToThree, DeathAtEveryStep, ::testing::Values(1, 2, 3));
INSTANTIATE_TEST_SUITE_P(MissionsFourToSix, DeathAtEveryStep, ::testing::Values(4, 5, 6));
INSTANTIATE_TEST_SUITE_P(MissionsSevenToNine, DeathAtEveryStep, ::testing::Values(7, 8, 9));
INSTANTIATE_TEST_SUITE_P(MissionsTenToTwelve, DeathAtEveryStep, ::testing::Values(10, 11, 12));
INSTANTIATE_TEST_SUITE_P(MissionThirteen, DeathAtEveryStep, ::testing::Values(13));

// The last two missions, each with the heroine struck down at every step in turn; she is of a
// level at which Daigo and Jinpei are beaten without other deaths.
struct LastMissions : test::GameBinary {
  Result PlayWithDeaths(int level, const std::string& until) {
    {
      engine::PrefStore store(prefs);
      store.set_int("level", 35);
      store.save();
    }
    return run("--headless --autoplay --die-at-step all --seed 3 --level " + std::to_string(level) + " " +
               until + " --prefs '" + prefs.string() + "'");
  }
};

TEST_F(LastMissions, DaigosFightWithADeathAtEveryStepEndsOnItsReward) {
  const Result result = PlayWithDeaths(14, "--until-level 15");
  ASSERT_EQ(result.exit_code, 0) << result.out << result.err;
  // Four steps: the yard, his lines, the fight, the yard's far corner.
  EXPECT_NE(result.out.find("mission 14  struck down as step 4 begins"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("mission 14  window level complete"), std::string::npos) << result.out;
  EXPECT_EQ(stored("counterLevel").first, "15");
}

TEST_F(LastMissions, TheLastMissionWithADeathAtEveryStepEndsOnTheFinishWindow) {
  // Enough frames for the five replays and the ending; too few for the next pass to go far, or
  // for a run left on the finish window to be judged stuck.
  const Result result = PlayWithDeaths(15, "--frames 16000");
  ASSERT_EQ(result.exit_code, 0) << result.out << result.err;
  const std::size_t last = result.out.find("mission 15  struck down as step 5 begins");
  ASSERT_NE(last, std::string::npos) << result.out;
  EXPECT_NE(result.out.find("mission 15  window finish", last), std::string::npos) << result.out;
  EXPECT_EQ(result.out.find("mission 15  window level complete"), std::string::npos) << result.out;
}

TEST_F(LastMissions, FromTheLastMissionTheFinishStoresTheNextPassFromMissionOne) {
  {
    engine::PrefStore store(prefs);
    store.set_int("level", 35);
    store.save();
  }
  const Result result = run("--headless --autoplay --until-finish --level 15 --seed 3 --prefs '" +
                            prefs.string() + "'");
  ASSERT_EQ(result.exit_code, 0) << result.out << result.err;
  EXPECT_NE(result.out.find("finish: confirmed"), std::string::npos) << result.out;
  EXPECT_EQ(stored("counterHardcore").first, "2");
  EXPECT_EQ(stored("counterLevel").first, "1");
}

TEST_F(Autoplay, TheHarderPassWithItsDeathsOnTheWayToThePrincipalReachesLevelFour) {
  const Result result = run("--headless --autoplay --until-level 4 --pass 2 --seed 2 --prefs '" +
                            prefs.string() + "'");
  ASSERT_EQ(result.exit_code, 0) << result.out << result.err;
  EXPECT_NE(result.out.find("mission  3  window death"), std::string::npos) << result.out;
}

TEST_F(Autoplay, ARunThatLogsAnErrorEndsWithACodeAndSaysWhere) {
  {
    engine::PrefStore store(prefs);
    store.set_int("counterLevel", 1);
    store.save();
  }
  // A store that opens as sound but refuses every write: the first save logs an error.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(prefs.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db,
                         "CREATE TRIGGER refuse BEFORE INSERT ON prefs "
                         "BEGIN SELECT RAISE(ABORT, 'the store refuses writes'); END",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  const Result result = run("--headless --autoplay --until-level 2 --prefs '" + prefs.string() + "'");
  EXPECT_NE(result.exit_code, 0);
  EXPECT_NE(result.out.find("autoplay failed: an error was logged (could not save preferences"),
            std::string::npos)
      << result.out;
}

}  // namespace
