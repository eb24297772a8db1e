// Pictures of the game windows and of the house ad in both languages, painted on the CPU with
// DejaVu Sans until the renderer can take real screenshots:  windows_preview OUT_DIR

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb_image_write.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "content/windows/windows.h"
#include "engine/platform/ads/ads.h"
#include "engine/scene/world.h"
#include "engine/store/pref_store.h"
#include "engine/ui/ui.h"
#include "game/ads/ads_controller.h"
#include "game/flow/game_controller.h"
#include "game/ui/ui_helper.h"
#include "game/ui/ui_links.h"
#include "game/ui/ui_window_die.h"
#include "game/ui/ui_window_enough.h"
#include "game/ui/ui_window_finish_game.h"
#include "game/ui/ui_window_level_complete.h"
#include "game/ui/ui_window_logo_screen.h"
#include "tests/engine/ui/preview_font.h"
#include "tests/engine/ui/preview_raster.h"

namespace {

// These ids tie the draw list to pixels: the painter receives a map from each id to its buffer, so
// the two must differ.
constexpr engine::ui::TextureId kAtlas = 1, kFont = 2;
constexpr int kWidth = 1280, kHeight = 720;

using Scene = std::function<void(engine::World&, engine::ads::AdNetwork&)>;

// The heroine's death, as the death window hears it.
engine::Event<> heroineDied;

// One picture: a fresh game scene's interface, `scene` acting on it, a second of frames.
bool Picture(const std::filesystem::path& file, bool english, const Scene& scene) {
  // Locals are destroyed in reverse order, so the interface system and the store, both declared
  // before the world that is given them, outlive it.
  engine::ui::UiSystem ui;
  test::PreviewFont font("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", kFont);
  engine::ui::Atlas atlas = engine::ui::standard_atlas().build();
  atlas.set_texture(kAtlas);
  engine::PrefStore prefs;
  engine::World world(prefs);
  world.add_system(ui);
  ui.set_font(&font);
  ui.set_atlas(&atlas);
  ui.set_screen_size({kWidth, kHeight});
  engine::ads::AdNetworkSettings fast;
  fast.load_seconds = 0.1f;
  engine::ads::AdNetwork network(world, fast);

  auto& canvas = world.create("Canvas").add<engine::ui::Widget>();
  canvas.set_anchors(engine::ui::Anchors::stretch());
  canvas.set_size({0, 0});
  world.create("GameController").add<GameController>();
  world.create("UIHelper").add<UIHelper>();
  world.create("AdsController").add<AdsController>();
  content::build_game_windows(world, &canvas.object());
  // Twelve frames make 0.2 s, longer than the 0.1 s ad load time set above, so a scene can act on
  // the ads.
  for (int i = 0; i < 12; ++i) world.frame(1.0 / 60);
  // Set before the scene runs, so whatever it opens finds the language already chosen.
  GameController::Instance()->lang = english ? "English" : "Russian";
  scene(world, network);
  // Forty frames are about 0.67 s, which gives an opening animation time to play before the draw
  // list is taken.
  for (int i = 0; i < 40; ++i) world.frame(1.0 / 60);
  ui.build_draw_list();
  // The event is global, but its listeners come from this picture's windows and are added without
  // an owner. Left in place, they would still be called by the next death, after their world is
  // gone.
  heroineDied.clear();

  engine::ui::AtlasPixels picture;
  picture.width = kWidth;
  picture.height = kHeight;
  picture.rgba.resize(static_cast<std::size_t>(kWidth) * kHeight * 4);
  for (std::size_t i = 0; i < picture.rgba.size(); i += 4) {
    // A calm backdrop standing in for the school.
    const float t = static_cast<float>(i / 4 / kWidth) / static_cast<float>(kHeight);
    // The integer division above yields the row, so t is constant along a row and grows from 0 at
    // the top to almost 1 at the bottom. Row 360 has t = 0.5 and gets the colour 130, 155, 160.
    picture.rgba[i] = static_cast<std::uint8_t>(110 + 40 * t);
    picture.rgba[i + 1] = static_cast<std::uint8_t>(140 + 30 * t);
    picture.rgba[i + 2] = static_cast<std::uint8_t>(170 - 20 * t);
    picture.rgba[i + 3] = 255;
  }
  // Painted over the finished backdrop, so the backdrop shows wherever the interface leaves it
  // uncovered.
  test::paint(ui.draw_list(), {{kAtlas, &atlas.pixels()}, {kFont, &font.pixels()}}, picture);
  // The last argument is the row stride in bytes, 1280 * 4 = 5120. The writer returns zero on
  // failure.
  return stbi_write_png(file.c_str(), kWidth, kHeight, 4, picture.rgba.data(), kWidth * 4) != 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: windows_preview OUT_DIR\n");
    return 2;
  }
  ::setenv("SR_ADS_APP_KEY", "0123456789abcdef0123456789abcdef0123456789abcdef", 0);
  // Installed before the first picture, because the windows built there subscribe through this
  // hook; the "die" scene then raises the event to reach them.
  UILinks::AddDiedListener = [](std::function<void()> f) { heroineDied.add(nullptr, f); };
  const std::filesystem::path out = argv[1];
  std::filesystem::create_directories(out);
  const std::pair<const char*, Scene> scenes[] = {
      {"level-complete",
       [](engine::World&, engine::ads::AdNetwork&) {
         UIWindowLevelComplete::Instance()->Show(800);
       }},
      {"level-complete-no-ad",
       [](engine::World&, engine::ads::AdNetwork& n) {
         while (n.is_ready(engine::ads::AdKind::kRewardedVideo))
           n.show(engine::ads::AdKind::kRewardedVideo);  // takes the one video away
         // Ends the video shown by the loop, so that it does not stay over the window being
         // pictured.
         n.close();
         UIWindowLevelComplete::Instance()->Show(3200);
       }},
      {"die", [](engine::World&, engine::ads::AdNetwork&) { heroineDied.raise(); }},
      {"enough",
       [](engine::World&, engine::ads::AdNetwork&) { UIWindowEnough::Instance()->Show(5000); }},
      {"ad-coin",
       [](engine::World& w, engine::ads::AdNetwork&) {
         // Found by object name, so this string must match the one the window builder uses.
         w.find("Window Ad Coin")->get<engine::ui::Window>()->show();
       }},
      {"finish",
       [](engine::World&, engine::ads::AdNetwork&) { UIWindowFinishGame::Instance()->Show(); }},
      {"logo",
       [](engine::World&, engine::ads::AdNetwork&) { UIWindowLogoScreen::Instance()->Show(); }},
      {"house-ad-rewarded",
       [](engine::World&, engine::ads::AdNetwork&) {
         // The reward callback is empty because only the look of the ad matters here.
         AdsController::Instance()->ShowRewardedAds([] {});
       }},
      {"house-ad-interstitial",
       [](engine::World&, engine::ads::AdNetwork&) { AdsController::Instance()->ShowAds(); }},
  };
  int failures = 0;
  // Nine scenes in two languages give eighteen files, each from a newly built world, so no scene
  // sees what another changed.
  for (const bool english : {true, false}) {
    for (const auto& [name, scene] : scenes) {
      const auto file = out / (std::string(name) + (english ? "-en.png" : "-ru.png"));
      // A failed write is counted instead of ending the run, so the remaining pictures are still
      // made and the exit code reports the failure.
      if (!Picture(file, english, scene)) ++failures;
    }
  }
  return failures == 0 ? 0 : 1;
}
