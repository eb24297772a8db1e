// The HUD's first frame after a start of the game with a level and experience stored, drawn
// offscreen at 1280 x 720 as the game draws it. The picture is left in the build folder as
// hud-first-frame.png for a look.

#include <gtest/gtest.h>

#include <string>

#include "content/heroine/hud_icons.h"
#include "content/heroine/hud_layout.h"
#include "engine/render/image.h"
#include "game/characters/experience_visibility.h"
#include "game/characters/player.h"
#include "game/flow/game_controller.h"
#include "game/flow/pref_keys.h"
#include "tests/engine/render/ui_offscreen.h"

namespace {

using engine::Vec4;
using test::near_rgb;

// The experience bar's fill, as the HUD paints it.
const Vec4 kExpFill = engine::hex_color(0x7ad9ff);
// [Units: px] The experience bar: 240 long from x = 90, its middle row at y = 103.
constexpr int kBarLeft = 90, kBarLength = 240, kBarRow = 103;
// The level badge: a 56 px disc left of the bar.
constexpr int kBadgeLeft = 28, kBadgeTop = 75, kBadgeSide = 56;

struct HudFirstFrame : ::testing::Test, test::UiOffscreen {
  engine::Image picture;

  void SetUp() override {
    atlas = content::heroine::hud_atlas();
    std::string why;
    if (!start(why)) GTEST_SKIP() << "no offscreen OpenGL on this machine: " << why;
    tw.prefs.set_int(PrefKeys::LEVEL, 3);
    tw.prefs.set_float(PrefKeys::EXP, 4);
    // In the game scene's order: the heroine, her HUD, then the controller that sets her up
    // (here with no mission behind it).
    Player& player = tw.world.create("Player").add<Player>();
    player.health = player.maxHealth = 100;
    content::heroine::build_hud(tw.world, canvas());
    tw.world.create("GameController").add<GameController>().isMenu = true;
    tw.frames(1);
    picture = read();
  }

  // The HUD drawn again with the level badge's label reading `text`.
  engine::Image Redrawn(const char* text) {
    ExperienceVisibility::Instance()->object().get_in_children<engine::ui::Label>()->set_text(text);
    tw.frames(1);
    return read();
  }

  // Pixels of the level badge that differ between the first frame and `other`.
  int BadgeDifference(const engine::Image& other) const {
    int n = 0;
    for (int y = kBadgeTop; y < kBadgeTop + kBadgeSide; ++y)
      for (int x = kBadgeLeft; x < kBadgeLeft + kBadgeSide; ++x)
        n += !near_rgb(picture.pixel(x, y), other.pixel(x, y), 0.02f);
    return n;
  }

  int count(int x0, int y0, int x1, int y1, Vec4 ink, float tolerance) const {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += near_rgb(picture.pixel(x, y), ink, tolerance);
    return n;
  }
};

TEST_F(HudFirstFrame, IsSavedForALook) {
  const std::string file = std::string(SR_TEST_OUTPUT_DIR) + "/hud-first-frame.png";
  EXPECT_TRUE(engine::write_png(file, picture)) << file;
}

TEST_F(HudFirstFrame, FillsTheExperienceBarToTheStoredShare) {
  // 4 of the 6 that level 3 needs.
  const int filled = count(kBarLeft - 8, kBarRow, kBarLeft + kBarLength + 8, kBarRow + 1,
                           kExpFill, 0.06f);
  EXPECT_NEAR(filled, kBarLength * 4 / 6, 6);
}

TEST_F(HudFirstFrame, ShowsTheStoredLevelOnTheBadge) {
  const engine::Image three = Redrawn("3");
  const engine::Image one = Redrawn("1");
  EXPECT_EQ(BadgeDifference(three), 0);
  EXPECT_GT(BadgeDifference(one), 20);
}

}  // namespace
