/*
 * Checks how addresses are escaped, put together and filtered, and how they are then passed on,
 * either to a recorder that opens nothing or to a separate opener program. The tests of the real
 * service use a small shell script as the opener; it writes what it received to a file. Since it
 * runs as its own process, wait_for_openers() has to return before that file is read.
 */
#include "engine/platform/os_services.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

TEST(UrlEscape, KeepsOnlyUnreservedCharacters) {
  EXPECT_EQ(engine::url_escape("School Rescue 0.1"), "School%20Rescue%200.1");
  EXPECT_EQ(engine::url_escape("Message:\n\n"), "Message%3A%0A%0A");
  EXPECT_EQ(engine::url_escape("a+b&c=d~_-."), "a%2Bb%26c%3Dd~_-.");
  // Escaping works on UTF-8 bytes, not letters: the first letter is the two bytes D0 9F and
  // becomes %D0%9F.
  EXPECT_EQ(engine::url_escape("Привет"), "%D0%9F%D1%80%D0%B8%D0%B2%D0%B5%D1%82");
}

TEST(MailAddress, PutsTheEscapedSubjectAndBodyAfterTheAddress) {
  EXPECT_EQ(engine::mail_address("team@example.org", "School Rescue 0.1", "Message:\n\n"),
            "mailto:team@example.org?subject=School%20Rescue%200.1&body=Message%3A%0A%0A");
}

TEST(OpenableAddress, OpensOnlyWebAndMailAddresses) {
  struct Case {
    const char* address;
    bool openable;
  };
  // Besides the scheme, something must follow it, and spaces or line breaks rule an address out. A
  // text like --help could be taken by the opener for an option.
  const Case cases[] = {
      {"https://example.org/store/apps/details?id=x", true},
      {"http://example.org", true},
      {"mailto:a@b.org?subject=x", true},
      {"market://details?id=x", false},
      {"file:///etc/passwd", false},
      {"--help", false},
      {"https://", false},
      {"https://a b", false},
      {"https://a\nb", false},
      {"", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(engine::openable_address(c.address), c.openable) << c.address;
}

TEST(RecordingOsServices, KeepsTheRequestsAndOpensNothing) {
  engine::RecordingOsServices os;
  // Mail is handed on as a mailto address, so it shows up in the list of opened addresses.
  EXPECT_TRUE(os.compose_mail("a@b.org", "Hi there", "x"));
  // Changes the answer alone: the refused share is still recorded, as the last check shows.
  os.accept = false;
  EXPECT_FALSE(os.share_text("School Rescue\n\nhttps://example.org"));
  ASSERT_EQ(os.opened.size(), 1u);
  EXPECT_EQ(os.opened[0], "mailto:a@b.org?subject=Hi%20there&body=x");
  EXPECT_EQ(os.shared.size(), 1u);
}

// A stand-in opener that writes down the arguments it got.
struct OpenerScript {
  // The process id keeps test programs running at the same time out of each other's folder. The
  // two paths below are built from this one, so it has to stay first.
  fs::path dir = fs::temp_directory_path() / ("sr-opener-" + std::to_string(::getpid()));
  fs::path script = dir / "opener";
  fs::path out = dir / "out";
  OpenerScript() {
    fs::create_directories(dir);
    // Writes the argument count, a bar and the first argument, so an address split in two would
    // show as "2|". The temporary stream closes at the end of the statement, before the script is
    // run.
    std::ofstream(script) << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > \"" << out.string()
                          << "\"\n";
    fs::permissions(script, fs::perms::owner_all);
  }
  ~OpenerScript() { fs::remove_all(dir); }
  std::string written() const {
    std::ifstream in(out);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

TEST(DesktopOsServices, HandsTheAddressToTheOpenerAsOneUntouchedArgument) {
  OpenerScript opener;
  engine::DesktopOsServices os(opener.script.string());
  // Characters a shell would act on stay inert: no shell ever sees the address.
  const std::string address = "https://example.org/?q=$(touch%20x);rm&b='c'`d`";
  ASSERT_TRUE(os.open_address(address));
  // Waits for the script to finish and returns how many openers failed.
  EXPECT_EQ(os.wait_for_openers(), 0);
  EXPECT_EQ(opener.written(), "1|" + address);
  EXPECT_FALSE(fs::exists(opener.dir / "x"));
}

TEST(OpenerEnvironment, PassesTheSessionAndKeepsTheGamesOwnSettings) {
  // Ends in a null pointer, as a process environment does. PATHOLOGY shows that names are matched
  // whole and not by the beginning they share with PATH. What passes keeps its order.
  const char* const environment[] = {"PATH=/usr/bin", "DISPLAY=:0", "LC_ALL=ru_RU.UTF-8",
                                     "SR_ADS_APP_KEY=45cd5310", "XDG_STATE_HOME=/s",
                                     "PATHOLOGY=x", "HOME=/home/p", nullptr};
  EXPECT_EQ(engine::opener_environment(environment),
            (std::vector<std::string>{"PATH=/usr/bin", "DISPLAY=:0", "LC_ALL=ru_RU.UTF-8",
                                      "HOME=/home/p"}));
}

TEST(DesktopOsServices, StartsTheOpenerWithoutTheAdsKey) {
  OpenerScript opener;
  // Replaces the script's text; the file already exists, so it stays executable.
  std::ofstream(opener.script) << "#!/bin/sh\nenv > \"" << opener.out.string() << "\"\n";
  ::setenv("SR_ADS_APP_KEY", "45f037ecccd8a93b34219fc4da503d93101a91234e98eb80", 1);
  engine::DesktopOsServices os(opener.script.string());
  ASSERT_TRUE(os.open_address("https://example.org"));
  EXPECT_EQ(os.wait_for_openers(), 0);
  ::unsetenv("SR_ADS_APP_KEY");
  EXPECT_EQ(opener.written().find("SR_ADS_APP_KEY"), std::string::npos) << opener.written();
  // Shows that the environment really was written out; an empty file would pass the check above as
  // well.
  EXPECT_NE(opener.written().find("PATH="), std::string::npos) << opener.written();
}

TEST(DesktopOsServices, ReportsAnOpenerThatIsMissingOrFails) {
  engine::DesktopOsServices missing("/nonexistent/opener");
  EXPECT_FALSE(missing.open_address("https://example.org"));
  engine::DesktopOsServices failing("false");
  // This program starts, so the call succeeds; its failing exit status is known after the wait. A
  // missing program is reported by the call itself.
  EXPECT_TRUE(failing.open_address("https://example.org"));
  EXPECT_EQ(failing.wait_for_openers(), 1);
  EXPECT_FALSE(failing.open_address("market://details?id=x"));
}

}  // namespace
