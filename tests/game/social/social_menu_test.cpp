// The menu's Share, Rate and Feedback controls and the privacy policy's links, as a player
// meets them: the addresses reach a stand-in for the desktop's opener through the real
// desktop services (no shell, a clean environment), the share reaches the platform.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/os_services.h"
#include "engine/ui/widget.h"
#include "game/flow/pref_keys.h"
#include "game/social/all_strings.h"
#include "game/social/native_text_share.h"
#include "game/social/send_mail.h"
#include "tests/game/ui/menu_scene_fixture.h"
#include "tests/support/stand_in_opener.h"

namespace {

using Strings = std::vector<std::string>;

struct SocialMenu : test::MenuScene {
  test::StandInOpener opener{"menu-opener"};
  engine::DesktopOsServices desktop{opener.script.string()};

  void StartAccepted() {
    platform.set_os_services(&desktop);
    Start([](engine::PrefStore& p) { p.set_int(PrefKeys::PRIVACY, 1); });
  }
  ~SocialMenu() override {
    platform.set_os_services(nullptr);
    desktop.wait_for_openers();
  }
  float NoticeAlpha() { return At<engine::ui::Widget>("Menu/Share Notice").alpha(); }
};

TEST_F(SocialMenu, RateOpensTheStoresWebPageSinceNoStoreAppIsHereAndNeverAsksAgain) {
  StartAccepted();
  Click("Menu/Social/Rate Button");
  EXPECT_EQ(desktop.wait_for_openers(), 0);
  EXPECT_EQ(opener.Opened(), Strings{AllStrings::http_app()});
  EXPECT_EQ(Reopened().get_int(PrefKeys::IS_NEED_RATE), -1);
}

TEST_F(SocialMenu, FeedbackOpensTheEscapedMailAddressAsOneArgument) {
  StartAccepted();
  Click("Menu/Social/Feedback Button");
  EXPECT_EQ(desktop.wait_for_openers(), 0);
  EXPECT_EQ(opener.Opened(), Strings{SendMail::MailAddress()});
}

TEST_F(SocialMenu, ThePrivacyNoticeAndTheSettingsOpenThePolicy) {
  platform.set_os_services(&desktop);
  Start();
  Click("Window Privacy/Background/Container/Policy Button");
  Click("Window Privacy/Background/Container/Accept Button");
  Click("Menu/Buttons/Settings Button");
  Click("Window Settings/Background/Container/Privacy/Policy Button");
  EXPECT_EQ(desktop.wait_for_openers(), 0);
  EXPECT_EQ(opener.Opened(), (Strings{AllStrings::privacyPolicy(), AllStrings::privacyPolicy()}));
}

TEST_F(SocialMenu, AShareClickedTwiceSharesOnceAndSaysSoUntilTheNoticeHasGone) {
  Start([](engine::PrefStore& p) { p.set_int(PrefKeys::PRIVACY, 1); });
  const std::string message = "School Rescue\n\n" + AllStrings::http_app();
  Click("Menu/Social/Share Button");
  Click("Menu/Social/Share Button");
  EXPECT_EQ(platform.recorded_os().shared, Strings{message});
  EXPECT_FLOAT_EQ(NoticeAlpha(), 1);
  // Real time; the notice fades out after its time and the share is over.
  Frames(static_cast<int>(NativeTextShare::kNoticeSeconds / 0.02) + 20);
  EXPECT_FLOAT_EQ(NoticeAlpha(), 0);
  Click("Menu/Social/Share Button");
  EXPECT_EQ(platform.recorded_os().shared, (Strings{message, message}));
}

TEST_F(SocialMenu, AShareWaitsForThePlayerToComeBackToTheGame) {
  Start([](engine::PrefStore& p) { p.set_int(PrefKeys::PRIVACY, 1); });
  Click("Menu/Social/Share Button");
  hands.Next([](engine::Input& input) { input.set_focus(false); });
  Frames(static_cast<int>(NativeTextShare::kNoticeSeconds / 0.02) + 20);
  Click("Menu/Social/Share Button");
  EXPECT_EQ(platform.recorded_os().shared.size(), 1u);
  hands.Next([](engine::Input& input) { input.set_focus(true); });
  Frames(2);
  Click("Menu/Social/Share Button");
  EXPECT_EQ(platform.recorded_os().shared.size(), 2u);
}

TEST_F(SocialMenu, AnOpenerThatFailsIsLoggedWithItsStatusAsTheGameGoesOn) {
  test::StandInOpener refusing{"refusing-opener", "opener", 3};
  engine::DesktopOsServices os(refusing.script.string());
  platform.set_os_services(&os);
  Start([](engine::PrefStore& p) { p.set_int(PrefKeys::PRIVACY, 1); });
  std::vector<std::string> warnings;
  const int sink = engine::Log::add_sink([&](engine::LogLevel level, std::string_view line) {
    if (level == engine::LogLevel::kWarning) warnings.emplace_back(line);
  });
  Click("Menu/Social/Feedback Button");
  // The frames reap the opener once it has ended, whenever that is.
  for (int i = 0; i < 1000 && warnings.empty(); ++i) {
    Frames(1);
    ::usleep(10000);
  }
  engine::Log::remove_sink(sink);
  platform.set_os_services(&desktop);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("could not open " + SendMail::MailAddress()), std::string::npos)
      << warnings[0];
  EXPECT_NE(warnings[0].find("ended with status 3"), std::string::npos) << warnings[0];
  EXPECT_EQ(os.wait_for_openers(), 0);  // none left to wait for
}

// The opener as the game finds it: "xdg-open" on PATH. Started straight from the game (its
// parent is this process, so no shell came between) and without the game's own settings.
TEST_F(SocialMenu, TheDesktopsOpenerOnThePathGetsTheAddressAloneAndACleanEnvironment) {
  test::StandInOpener xdg{"path-opener", "xdg-open"};
  const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin";
  ::setenv("PATH", (xdg.dir.string() + ":" + path).c_str(), 1);
  ::setenv("SR_ADS_APP_KEY", "45cd5310f588b843fbd0785affff5f14270839b423e566e1", 1);
  engine::DesktopOsServices os;
  platform.set_os_services(&os);
  Start([](engine::PrefStore& p) { p.set_int(PrefKeys::PRIVACY, 1); });
  Click("Menu/Social/Feedback Button");
  EXPECT_EQ(os.wait_for_openers(), 0);
  platform.set_os_services(&desktop);
  ::setenv("PATH", path.c_str(), 1);
  ::unsetenv("SR_ADS_APP_KEY");
  const std::vector<test::OpenerCall> calls = xdg.Calls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].arguments, Strings{SendMail::MailAddress()});
  EXPECT_EQ(calls[0].parent, ::getpid());
  for (const std::string& entry : calls[0].environment)
    EXPECT_FALSE(entry.starts_with("SR_ADS_APP_KEY=")) << entry;
}

}  // namespace
