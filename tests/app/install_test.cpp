// `cmake --install` into a fresh prefix: the tree a desktop expects, its desktop entry and
// metainfo accepted by the desktop's own checkers, and the installed game running from there
// on its installed data.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// The shell's own lookup answers with status 0 when the program is found.
bool OnPath(const std::string& program) {
  return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

// A file that cannot be opened reads as an empty string, so the text searches below fail normally.
std::string Read(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The install is done once for the suite and shared through static members, so the tests work on
// the same tree. The -1 stands until the install has reported a status and can never pass for
// success.
struct Installed : ::testing::Test {
  static inline fs::path prefix;
  static inline int installed = -1;

  static void SetUpTestSuite() {
    prefix = fs::temp_directory_path() / ("sr-install-" + std::to_string(::getpid()));
    // The log sits beside the prefix, not in it, because the shell opens it before cmake has
    // created that folder.
    installed = std::system(("'" SR_CMAKE "' --install '" SR_BUILD_DIR "' --prefix '" +
                             prefix.string() + "' >'" + prefix.string() + ".log' 2>&1")
                                .c_str());
  }
  static void TearDownTestSuite() {
    fs::remove_all(prefix);
    fs::remove(prefix.string() + ".log");
  }
  // A fatal failure in SetUp keeps the test body from running, so a broken install is reported
  // with its log and not as a string of missing files.
  void SetUp() override { ASSERT_EQ(installed, 0) << Read(prefix.string() + ".log"); }

  // Runs `command` with its output kept; returns its exit status, the output in `output`.
  static int Run(const std::string& command, std::string& output) {
    // Needs the prefix folder to exist, which SetUp has assured by then. Each call overwrites the
    // log of the one before.
    const fs::path log = prefix / "run.log";
    const int status = std::system((command + " >'" + log.string() + "' 2>&1").c_str());
    output = Read(log);
    // This is the raw wait status, good for comparing with 0 only: an exit code of 1 arrives as
    // 256 on Linux.
    return status;
  }
};

TEST_F(Installed, PutsTheGameItsDataItsEntryItsMetainfoAndItsIconWhereADesktopLooks) {
  const std::string id = SR_APP_ID;
  for (const fs::path& file :
       {fs::path("bin/school-rescue"), fs::path("share/school-rescue/school.walkmesh"),
        fs::path("share/applications") / (id + ".desktop"),
        fs::path("share/metainfo") / (id + ".metainfo.xml"),
        fs::path("share/icons/hicolor/scalable/apps") / (id + ".svg")})
    EXPECT_TRUE(fs::is_regular_file(prefix / file)) << file;
  const std::string entry = Read(prefix / "share/applications" / (id + ".desktop"));
  // The newlines on both sides make this match a whole line, so a longer value or a key that
  // merely ends in "Icon" does not count.
  EXPECT_NE(entry.find("\nIcon=" + id + "\n"), std::string::npos) << entry;
  EXPECT_NE(entry.find("\nExec=school-rescue\n"), std::string::npos) << entry;
  const std::string metainfo = Read(prefix / "share/metainfo" / (id + ".metainfo.xml"));
  EXPECT_NE(metainfo.find("<id>" + id + "</id>"), std::string::npos);
  EXPECT_NE(metainfo.find("<launchable type=\"desktop-id\">" + id + ".desktop</launchable>"),
            std::string::npos);
}

TEST_F(Installed, ItsDesktopEntryAndMetainfoPassTheDesktopsChecks) {
  if (!OnPath("desktop-file-validate") || !OnPath("appstreamcli"))
    GTEST_SKIP() << "desktop-file-utils and appstream are not installed (scripts/setup does)";
  const std::string id = SR_APP_ID;
  std::string output;
  EXPECT_EQ(Run("desktop-file-validate '" +
                    (prefix / "share/applications" / (id + ".desktop")).string() + "'",
                output),
            0)
      << output;
  // The validator can print warnings and still exit with 0, so silence is asked for as well.
  EXPECT_EQ(output, "");
  // --no-net keeps the check from depending on a network connection.
  EXPECT_EQ(Run("appstreamcli validate --no-net --explain '" +
                    (prefix / "share/metainfo" / (id + ".metainfo.xml")).string() + "'",
                output),
            0)
      << output;
}

TEST_F(Installed, TheInstalledGameRunsOnItsInstalledData) {
  // Lies inside the prefix, so the suite's teardown removes the game's saves and logs along with
  // the install.
  const fs::path home = prefix / "home";
  fs::create_directories(home);
  std::string output;
  // Unsetting the XDG variables keeps the caller's own folders out of the run and leaves HOME to
  // decide.
  const std::string env = "env -u XDG_DATA_HOME -u XDG_STATE_HOME -u XDG_CACHE_HOME HOME='" +
                          home.string() + "' ";
  EXPECT_EQ(Run(env + "'" + (prefix / "bin/school-rescue").string() +
                    "' --headless --level 1 --frames 30 --prefs '" + (home / "p.sqlite").string() + "'",
                output),
            0)
      << output;
  // The walk mesh came with the game: nothing was baked on this first start.
  EXPECT_EQ(output.find("walk mesh baked"), std::string::npos) << output;
}

}  // namespace
