// Writes a picture of the test screen, painted on the CPU with DejaVu Sans, for a look at the
// kit without a GPU:  ui_preview OUT.png [WIDTH HEIGHT]

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb_image_write.h>

#include <cstdio>
#include <cstdlib>

#include "engine/scene/world.h"
#include "engine/store/pref_store.h"
#include "engine/ui/ui.h"
#include "tests/engine/ui/preview_font.h"
#include "tests/engine/ui/preview_raster.h"
#include "tests/engine/ui/test_screen.h"

int main(int argc, char** argv) {
  if (argc != 2 && argc != 4) {
    std::fprintf(stderr, "usage: ui_preview OUT.png [WIDTH HEIGHT]\n");
    return 2;
  }
  // Without explicit sizes the picture is 1280 by 720. Both numbers also become the screen size,
  // so the layout fills the image exactly.
  const int width = argc == 4 ? std::atoi(argv[2]) : 1280;
  const int height = argc == 4 ? std::atoi(argv[3]) : 720;
  // These ids tie draw commands to pixels: the font and the atlas receive them here, and paint()
  // looks up the pixel arrays under the same two ids.
  constexpr engine::ui::TextureId kAtlas = 1, kFont = 2;

  // Declared before the world that refers to it, so the world is destroyed first.
  engine::ui::UiSystem ui;
  test::PreviewFont font("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", kFont);
  engine::ui::Atlas atlas = engine::ui::standard_atlas().build();
  atlas.set_texture(kAtlas);
  engine::PrefStore prefs;
  engine::World world(prefs);
  world.add_system(ui);
  ui.set_font(&font);
  ui.set_atlas(&atlas);
  ui.set_screen_size({width, height});

  engine::Object& screen = test::build_test_screen(world);
  world.frame(1.0 / 60);
  test::open_test_popup(screen);
  world.frame(1.0 / 60);

  engine::ui::AtlasPixels picture;
  picture.width = width;
  picture.height = height;
  // The cast comes first so that the product is computed as std::size_t rather than int.
  picture.rgba.resize(static_cast<std::size_t>(width) * height * 4);
  // i / 4 is the pixel index and dividing it by width gives the row, so each row has one colour.
  // In row 360 of 720, t is 0.5 and the colour is (130, 155, 160).
  for (std::size_t i = 0; i < picture.rgba.size(); i += 4) {
    // A calm backdrop standing in for the school.
    const float t = static_cast<float>(i / 4 / width) / static_cast<float>(height);
    picture.rgba[i] = static_cast<std::uint8_t>(110 + 40 * t);
    picture.rgba[i + 1] = static_cast<std::uint8_t>(140 + 30 * t);
    picture.rgba[i + 2] = static_cast<std::uint8_t>(170 - 20 * t);
    picture.rgba[i + 3] = 255;
  }
  test::paint(ui.draw_list(), {{kAtlas, &atlas.pixels()}, {kFont, &font.pixels()}}, picture);
  return stbi_write_png(argv[1], width, height, 4, picture.rgba.data(), width * 4) ? 0 : 1;
}
