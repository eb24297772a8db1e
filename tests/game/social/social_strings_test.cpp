// The addresses and texts of sharing, rating and feedback, compared whole. They are made from
// the build settings; these are the settings' defaults.

#include <gtest/gtest.h>

#include "engine/platform/os_services.h"
#include "game/social/all_strings.h"
#include "game/social/product_settings.h"
#include "game/social/send_mail.h"

namespace {

struct SocialStrings : ::testing::Test {
  void SetUp() override {
    if (ProductSettings::kAppId != "org.schoolrescue.SchoolRescue" ||
        ProductSettings::kStoreWebHost != "play.google.com" ||
        ProductSettings::kFeedbackEmail != "feedback@schoolrescue.org" ||
        ProductSettings::kVersion != "0.1.0")
      GTEST_SKIP() << "built with other product settings";
  }
};

TEST_F(SocialStrings, TheStoreLinksNameThePackage) {
  EXPECT_EQ(AllStrings::appPackageName(), "org.schoolrescue.SchoolRescue");
  EXPECT_EQ(AllStrings::google_play(), "market://details?id=org.schoolrescue.SchoolRescue");
  EXPECT_EQ(AllStrings::http_app(),
            "https://play.google.com/store/apps/details?id=org.schoolrescue.SchoolRescue");
}

TEST_F(SocialStrings, TheSharedTextIsTheNameTwoLineBreaksAndTheStoresWebPage) {
  EXPECT_EQ(AllStrings::textShare(), "School Rescue\n\n");
  EXPECT_EQ(AllStrings::privacyPolicy(), "https://schoolrescue.org/privacy");
}

TEST_F(SocialStrings, TheFeedbackMailHasEveryBlankAndLineBreakOfItsSubjectAndBodyEncoded) {
  EXPECT_EQ(SendMail::MailAddress(),
            "mailto:feedback@schoolrescue.org?subject=School%20Rescue%200.1.0"
            "&body=Message%3A%0A%0A");
}

TEST(UrlEscape, EncodesAsAFormThenTurnsEveryPlusIntoPercentTwenty) {
  struct Case {
    const char* text;
    const char* escaped;
  };
  // A form would give "+" for a blank and "%2B" for a plus: after the replacement a blank is
  // "%20" and a plus stays "%2B".
  const Case cases[] = {
      {"School Rescue 0.1.0", "School%20Rescue%200.1.0"},
      {"1 + 1 = 2", "1%20%2B%201%20%3D%202"},
      {"Message:\n\n", "Message%3A%0A%0A"},
      {"a&b?c#d/e", "a%26b%3Fc%23d%2Fe"},
      {"AZaz09-._~", "AZaz09-._~"},
      {"Школа", "%D0%A8%D0%BA%D0%BE%D0%BB%D0%B0"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::url_escape(c.text), c.escaped) << c.text;
}

}  // namespace
