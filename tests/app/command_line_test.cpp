/*
 * Drives the real game binary through a shell with good and bad command lines, and judges each run
 * from outside: by its exit code, its standard error, the files it leaves and the rows in its
 * SQLite store. The fixture gives each test an empty home, so a store is absent until a run or the
 * test itself creates it. A run is waited for before its results are read, so stored() looks at
 * what the finished game left behind. Refused command lines share one contract: exit code 2 and a
 * single line of error text.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/app/game_binary.h"

namespace {

namespace fs = std::filesystem;

struct CommandLineTest : test::GameBinary {};

using Stored = std::pair<std::string, std::string>;

TEST_F(CommandLineTest, FirstRunStoresBothCountersAsIntegersAndNoLanguage) {
  EXPECT_EQ(run("--headless --frames 5 --prefs '" + prefs.string() + "'").exit_code, 0);
  EXPECT_EQ(stored("counterLevel"), (Stored{"1", "integer"}));
  EXPECT_EQ(stored("counterHardcore"), (Stored{"1", "integer"}));
  // stored() returns two empty strings when no row matches, so this proves the key is absent; a
  // row holding empty text would still report the type "text".
  EXPECT_EQ(stored("lang"), Stored{});
  EXPECT_TRUE(fs::exists(home / ".local/state/school-rescue/school-rescue.log"));
}

TEST_F(CommandLineTest, LevelAndPassOptionsStartThere) {
  EXPECT_EQ(run("--headless --frames 5 --level 7 --pass 2 --prefs '" + prefs.string() + "'")
                .exit_code,
            0);
  EXPECT_EQ(stored("counterLevel"), (Stored{"7", "integer"}));
  EXPECT_EQ(stored("counterHardcore"), (Stored{"2", "integer"}));
}

TEST_F(CommandLineTest, SavesInTheDataFolderByDefault) {
  // With no --prefs given, and XDG_DATA_HOME set but empty by run(), the default place has to come
  // from HOME.
  EXPECT_EQ(run("--headless --frames 1").exit_code, 0);
  EXPECT_TRUE(fs::exists(home / ".local/share/school-rescue/prefs.sqlite"));
}

TEST_F(CommandLineTest, GarbageStoreIsMovedAsideAndTheGameStillStarts) {
  // The temporary stream closes at the end of this statement, so the bytes are on file before the
  // game starts.
  std::ofstream(prefs) << "this is not a database, just some bytes a crash left behind";
  const Result result = run("--headless --frames 5 --prefs '" + prefs.string() + "'");
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_NE(result.err.find("moved it aside"), std::string::npos) << result.err;
  EXPECT_EQ(stored("counterLevel"), (Stored{"1", "integer"}));
  int aside = 0;
  for (const auto& entry : fs::directory_iterator(home))
    aside += entry.path().filename().string().starts_with("prefs.sqlite.corrupt-");
  EXPECT_EQ(aside, 1);
}

TEST_F(CommandLineTest, APrefsPathThatCannotHoldAStoreRefusesToStartWithOneLine) {
  fs::create_directories(home / "folder");
  // Three ways a path can fail: it is a folder, it is a device and no regular file, or its parent
  // is a plain file, so no folder can be made there.
  for (const std::string& path : {(home / "folder").string(), std::string("/dev/null"),
                                  (home / "plain" / "prefs.sqlite").string()}) {
    std::ofstream(home / "plain") << "a file where a folder should be";
    const Result result = run("--headless --frames 1 --prefs '" + path + "'");
    EXPECT_EQ(result.exit_code, 2) << path;
    // Counting newlines demands a finished line as well as a single one: silence gives 0, a
    // message plus a usage text gives more.
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
  }
}

TEST_F(CommandLineTest, WithoutHomeOrXdgFoldersNothingIsWrittenIntoTheWorkingFolder) {
  const fs::path work = home / "work";
  fs::create_directories(work);
  // Built by hand because run() always sets HOME. The cd comes first so that any relative path the
  // game falls back to would land in the empty folder; a relative SR_GAME_BINARY would no longer
  // resolve after it. Output goes to /dev/null so the shell adds no file of its own.
  const std::string command = "cd '" + work.string() +
                              "' && env -u HOME -u XDG_DATA_HOME -u XDG_STATE_HOME -u "
                              "XDG_CACHE_HOME " SR_GAME_BINARY " --headless --frames 1 --prefs '" +
                              prefs.string() + "' >/dev/null 2>&1";
  EXPECT_EQ(WEXITSTATUS(std::system(command.c_str())), 0);
  EXPECT_TRUE(fs::is_empty(work)) << fs::directory_iterator(work)->path();
}

TEST_F(CommandLineTest, WrongOptionsGiveOneLineAndExitCodeTwo) {
  // Covers unknown names, text for numbers, values out of range and options that lack or exclude a
  // partner. The long seed is 2^64, one more than an unsigned 64-bit integer holds, and the long
  // frame count is 2^63, one more than a signed one holds. The --bogus pairs check that --version
  // and --help do not hide a later mistake.
  for (const char* arguments :
       {"--no-such-option", "--frames many", "--level 16", "--pass 0", "--headless --die-at-step 2",
        "--autoplay --die-at-step 0", "--autoplay --die-at-step some", "--seed -1",
        "--seed 18446744073709551616", "--seed ''", "--seed 0x10", "--frames 0",
        "--frames 9223372036854775808", "--version --bogus", "--help --bogus", "--prefs ''",
        "--render-scale 0.3", "--render-scale fast", "--headless --until-finish", "--monkey",
        "--headless --monkey --autoplay", "--headless --log-level loud"}) {
    const Result result = run(arguments);
    EXPECT_EQ(result.exit_code, 2) << arguments;
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    // Short and plain: the option and its range, not a double's full range.
    EXPECT_LT(result.err.size(), 120u) << result.err;
  }
}

// Width and height of a PNG file, or (0, 0) when it is not one.
std::pair<int, int> png_size(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::array<unsigned char, 24> head{};
  in.read(reinterpret_cast<char*>(head.data()), head.size());
  const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // A file shorter than 24 bytes sets the stream's fail state, so it gives (0, 0) too.
  if (!in || !std::equal(signature, signature + 8, head.begin())) return {0, 0};
  const auto be32 = [&](int at) { return head[at] << 24 | head[at + 1] << 16 | head[at + 2] << 8 | head[at + 3]; };
  // The header chunk follows the 8-byte signature with 4 bytes of length and 4 of type, which puts
  // the width at byte 16 and the height at 20, high byte first: 00 00 01 40 is 256 + 64 = 320.
  return {be32(16), be32(20)};
}

TEST_F(CommandLineTest, ScreenshotWritesAPngOfTheAskedSize) {
  const fs::path shot = home / "shot.png";
  const Result result = run("--screenshot '" + shot.string() + "' --at-frame 3 --width 320 --height 200 --prefs '" +
                            prefs.string() + "'");
  // Comes before the exit code check, so a machine that cannot draw skips the test and does not
  // fail it.
  if (result.err.find("cannot draw offscreen") != std::string::npos) GTEST_SKIP() << result.err;
  EXPECT_EQ(result.exit_code, 0) << result.err;
  EXPECT_EQ(png_size(shot), (std::pair<int, int>{320, 200}));
}

TEST_F(CommandLineTest, ScreenshotOptionsThatCannotWorkExitWithCodeTwo) {
  for (const char* arguments : {"--headless --screenshot x.png", "--at-frame 5", "--screenshot x.png --frames 2 --at-frame 3",
                                "--offscreen --width 0", "--headless --offscreen"}) {
    const Result result = run(arguments);
    EXPECT_EQ(result.exit_code, 2) << arguments;
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
  }
}

TEST_F(CommandLineTest, AnAdsModeOutsideTheThreeExitsWithCodeTwo) {
  const Result result = run("--headless --frames 1 --ads sometimes");
  EXPECT_EQ(result.exit_code, 2);
  EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
  // The same option with an accepted mode runs, so the refusal above is down to the word.
  EXPECT_EQ(run("--headless --frames 1 --ads flaky --prefs '" + prefs.string() + "'").exit_code, 0);
}

TEST_F(CommandLineTest, HelpAndVersionExitCleanly) {
  EXPECT_EQ(run("--help").exit_code, 0);
  EXPECT_EQ(run("--version").exit_code, 0);
}

}  // namespace
