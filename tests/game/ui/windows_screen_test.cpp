// The game windows and the house ad drawn by the renderer, offscreen at 1280 x 720, in English
// and in Russian, as the game's UI layer draws them. Each picture is left in the build folder as
// window-<name>-<language>.png for a look.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/heroine/hud_icons.h"
#include "content/menu/menu.h"
#include "content/menu/menu_shop.h"
#include "content/windows/window_parts.h"
#include "content/windows/windows.h"
#include "engine/platform/ads/ads.h"
#include "game/ads/ads_controller.h"
#include "game/flow/game_controller.h"
#include "game/flow/pref_keys.h"
#include "game/social/rate_game.h"
#include "game/ui/localized_label.h"
#include "game/ui/ui_helper.h"
#include "game/ui/ui_shop.h"
#include "game/ui/ui_window_shop.h"
#include "game/ui/ui_links.h"
#include "game/ui/ui_window_enough.h"
#include "game/flow/pref_keys.h"
#include "game/ui/ui_window_finish_game.h"
#include "game/ui/ui_window_keys.h"
#include "game/ui/ui_window_pause.h"
#include "game/ui/ui_window_settings.h"
#include "game/ui/ui_window_level_complete.h"
#include "game/ui/ui_window_logo_screen.h"
#include "tests/engine/render/ui_offscreen.h"

namespace {

using engine::Image;
using engine::Vec4;
using test::near_rgb;
using engine::ads::AdKind;
using engine::ads::AdNetwork;
namespace colour = content::windows::colour;

// The heroine's death, as the death window hears it.
engine::Event<> heroineDied;

// What a picture must show: the window's own colour at a point clear of anything on it, and
// text of the ink colour in a box.
struct Probe {
  int x, y;
  Vec4 panel;
  int x0, y0, x1, y1;
  Vec4 ink;
};

// A card window: the cream card left of its body, the body's dark line (or lines).
constexpr Probe kCard{330, 230, colour::kCard, 340, 270, 940, 420, colour::kInk};
// The logo and the house ad: the night backdrop at the left, the gold title.
// The shop: the card's margin left of the lists, the first list's heading.
constexpr Probe kShop{132, 400, colour::kCard, 196, 168, 1080, 250, colour::kInk};
constexpr Probe kLogo{60, 360, colour::kNight, 200, 350, 1080, 450, colour::kGold};
constexpr Probe kHouseAd{60, 300, colour::kNight, 250, 230, 1030, 310, colour::kGold};
// The wide cards (settings, keys, privacy): the card's left margin, the text of its rows.
constexpr Probe kWideCard{212, 420, colour::kCard, 230, 140, 1050, 600, colour::kInk};
constexpr Probe kPauseCard{380, 560, colour::kCard, 400, 195, 880, 250, colour::kInk};
// The rating window: the card's left margin beside the stars, the question above them.
constexpr Probe kRateCard{280, 400, colour::kCard, 300, 195, 980, 250, colour::kInk};
// The menu: the night sky at the left, the gold title.
constexpr Probe kMenu{40, 360, colour::kNight, 200, 220, 1080, 330, colour::kGold};

// The menu scene's interface on a store that has accepted the notice (or not), at `pass`.
void OpenMenu(engine::World& world, int pass, bool accepted) {
  if (accepted) world.prefs().set_int(PrefKeys::PRIVACY, 1);
  GameController::Instance()->counterHardcore = pass;
  content::build_menu_interface(world, content::menu_shop_opener());
}

struct Shot {
  const char* name;
  std::function<void(engine::World&, AdNetwork&)> open;
  Probe probe;
  const char* main = nullptr;  // the main button, by its path under the canvas; none: null
};

std::ostream& operator<<(std::ostream& out, const Shot& shot) {
  return out << shot.name;
}

const Shot kShots[] = {
    {"level-complete", [](engine::World&, AdNetwork&) { UIWindowLevelComplete::Instance()->Show(800); },
     kCard, "Window Level Complete/Background/Container/Next Button"},
    {"level-complete-no-ad",
     [](engine::World&, AdNetwork& network) {
       // Takes the one video away, so the window offers no doubling.
       while (network.is_ready(AdKind::kRewardedVideo)) network.show(AdKind::kRewardedVideo);
       network.close();
       UIWindowLevelComplete::Instance()->Show(3200);
     },
     kCard, "Window Level Complete/Background/Container/Next Button"},
    {"die", [](engine::World&, AdNetwork&) { heroineDied.raise(); }, kCard,
     "Window Die/Background/Container/Replay Button"},
    {"enough", [](engine::World&, AdNetwork&) { UIWindowEnough::Instance()->Show(5000); },
     kCard, "Window Enough/Background/Container/Close Button"},
    {"ad-coin",
     [](engine::World& world, AdNetwork&) {
       world.find("Window Ad Coin")->get<engine::ui::Window>()->show();
     },
     kCard, "Window Ad Coin/Background/Container/Close Button"},
    {"finish", [](engine::World&, AdNetwork&) { UIWindowFinishGame::Instance()->Show(); },
     kCard, "Window Finish Game/Background/Container/Finish Button"},
    {"shop",
     [](engine::World& world, AdNetwork&) {
       // Owned, equipped, affordable and unaffordable rows in each list.
       for (const char* owned : {"School Sword", "Sailor Uniform", "Honey Blonde"})
         world.prefs().set_int(PrefKeys::ItemStatus(owned), 1);
       for (const char* worn : {"Sakura Katana", "Blossom Uniform", "Ocean Blue"})
         world.prefs().set_int(PrefKeys::ItemStatus(worn), 2);
       UIHelper::Instance()->AddCoin(7000);
       UIShop::CreateAll(world);
       UIWindowShop::Instance()->Open();
     },
     kShop},
    {"logo", [](engine::World&, AdNetwork&) { UIWindowLogoScreen::Instance()->Show(); },
     kLogo},
    {"house-ad-rewarded",
     [](engine::World&, AdNetwork&) { AdsController::Instance()->ShowRewardedAds([] {}); },
     kHouseAd},
    {"house-ad-interstitial", [](engine::World&, AdNetwork&) { AdsController::Instance()->ShowAds(); },
     kHouseAd},
    {"settings", [](engine::World&, AdNetwork&) { UIWindowSettings::Instance()->Open(); },
     kWideCard, "Window Settings/Background/Container/Done Button"},
    {"keys", [](engine::World&, AdNetwork&) { UIWindowKeys::Instance()->Open(); }, kWideCard,
     "Window Keys/Background/Container/keyMoveForward/Key"},
    {"pause", [](engine::World&, AdNetwork&) { UIWindowPause::Instance()->Show(); }, kPauseCard,
     "Window Pause/Background/Container/Resume Button"},
    {"menu", [](engine::World& world, AdNetwork&) { OpenMenu(world, 1, true); }, kMenu},
    {"menu-harder-pass", [](engine::World& world, AdNetwork&) { OpenMenu(world, 2, true); }, kMenu},
    {"privacy", [](engine::World& world, AdNetwork&) { OpenMenu(world, 1, false); }, kWideCard},
    {"rate",
     [](engine::World& world, AdNetwork&) {
       engine::Object& rate = *world.find("Window Rate");
       LocalizedLabel::ApplyAll(rate);
       rate.get<engine::ui::Window>()->show();
       rate.get<RateGame>()->SetStars(3);
     },
     kRateCard, "Window Rate/Background/Container/Rate Button"},
    {"menu-share-notice",
     [](engine::World& world, AdNetwork&) {
       OpenMenu(world, 1, true);
       engine::Object& notice = *world.find("Share Notice");
       LocalizedLabel::ApplyAll(notice);
       notice.get<engine::ui::AlphaTween>()->play_forward();
     },
     kMenu},
};

struct WindowScreens : ::testing::TestWithParam<std::tuple<Shot, bool>>, test::UiOffscreen {
  std::unique_ptr<AdNetwork> network;
  Image picture;

  const Shot& shot() const { return std::get<0>(GetParam()); }
  bool english() const { return std::get<1>(GetParam()); }

  void SetUp() override {
    std::string why;
    atlas = content::heroine::hud_atlas();  // the game's own pictures among the kit's
    if (!start(why)) GTEST_SKIP() << "no offscreen OpenGL on this machine: " << why;
    ::setenv("SR_ADS_APP_KEY", "0123456789abcdef0123456789abcdef0123456789abcdef", 1);
    UILinks::Clear();
    UILinks::AddDiedListener = [](std::function<void()> f) { heroineDied.add(nullptr, f); };
    engine::ads::AdNetworkSettings quick;
    quick.load_seconds = 0.1f;
    network = std::make_unique<AdNetwork>(tw.world, quick);
    Open();
    picture = read();
  }

  void TearDown() override {
    heroineDied.clear();
    UILinks::Clear();
    network.reset();
  }

  // A game scene's interface over a calm backdrop standing in for the school, the window
  // opened and its opening tween run out.
  void Open() {
    engine::World& world = tw.world;
    engine::Object& interface = canvas();
    interface_ = &interface;
    world.create("GameController").add<GameController>();
    world.create("UIHelper").add<UIHelper>();
    world.create("AdsController").add<AdsController>();
    content::build_game_windows(world, &interface);
    tw.frames(12);
    GameController::Instance()->lang = english() ? "English" : "Russian";
    shot().open(world, *network);
    tw.frames(40);
  }

  Vec4 at(int x, int y) const { return picture.pixel(x, y); }

  // Pixels of the focus mark's dark colour on the row through the middle of the main button,
  // in the strip just left of it.
  int focus_pixels_left_of_main() const {
    const engine::ui::Rect r = engine::ui::Widget::of(*interface_->find(shot().main))->rect();
    const int y = static_cast<int>(r.center().y);
    int n = 0;
    for (int x = static_cast<int>(r.min.x) - 20; x < static_cast<int>(r.min.x); ++x)
      n += near_rgb(at(x, y), colour::kFocus, 0.06f);
    return n;
  }

  engine::Object* interface_ = nullptr;

  // Pixels of the probe's box within a small distance of its ink colour.
  int ink_pixels() const {
    const Probe& p = shot().probe;
    int n = 0;
    for (int y = p.y0; y < p.y1; ++y)
      for (int x = p.x0; x < p.x1; ++x) n += near_rgb(at(x, y), p.ink, 0.08f);
    return n;
  }
};

TEST_P(WindowScreens, AreSavedForALook) {
  const std::string file = std::string(SR_TEST_OUTPUT_DIR) + "/window-" + shot().name +
                           (english() ? "-en" : "-ru") + ".png";
  EXPECT_TRUE(engine::write_png(file, picture)) << file;
}

TEST_P(WindowScreens, ShowTheWindowInItsOwnColour) {
  const Probe& p = shot().probe;
  const Vec4 seen = at(p.x, p.y);
  EXPECT_TRUE(near_rgb(seen, p.panel, 0.03f)) << seen.r << " " << seen.g << " " << seen.b;
}

TEST_P(WindowScreens, ShowTheirTextInInk) {
  // A line of text at these sizes has well over a few hundred solid pixels.
  EXPECT_GT(ink_pixels(), 400);
}

// The windows that keys and a pad's buttons answer.
struct MainButtonScreens : WindowScreens {};

TEST_P(MainButtonScreens, FrameTheMainButtonWithAClearFocusMark) {
  // A frame several pixels wide in the dark ink, on the cream card as on the dimmed screen.
  EXPECT_GE(focus_pixels_left_of_main(), 5);
}

std::vector<Shot> WithMainButton() {
  std::vector<Shot> shots;
  for (const Shot& s : kShots)
    if (s.main) shots.push_back(s);
  return shots;
}

std::string NameOf(const ::testing::TestParamInfo<std::tuple<Shot, bool>>& info) {
  std::string name = std::get<0>(info.param).name;
  for (char& c : name)
    if (c == '-') c = '_';
  return name + (std::get<1>(info.param) ? "_English" : "_Russian");
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, WindowScreens,
                         ::testing::Combine(::testing::ValuesIn(kShots), ::testing::Bool()),
                         NameOf);
INSTANTIATE_TEST_SUITE_P(BothLanguages, MainButtonScreens,
                         ::testing::Combine(::testing::ValuesIn(WithMainButton()),
                                            ::testing::Bool()),
                         NameOf);

}  // namespace
