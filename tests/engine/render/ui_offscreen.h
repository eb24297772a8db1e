#pragma once
// The UI kit as the game's UI layer draws it, offscreen at 1280 x 720 through EGL: the UI
// system with DejaVu Sans and the standard atlas, the overlay and the renderer, over a camera
// that sees nothing but a calm backdrop standing in for the school. A fixture mixes it in and
// calls start() in its SetUp, skipping where no EGL context can be made.

#include <cmath>
#include <memory>
#include <string>

#include "engine/render/glyph_font.h"
#include "engine/render/render.h"
#include "engine/render/ui_overlay.h"
#include "engine/ui/ui.h"
#include "tests/support/test_world.h"

namespace test {

struct UiOffscreen {
  static constexpr int kWidth = 1280, kHeight = 720;
  static constexpr engine::Vec4 kBackdrop{0.42f, 0.52f, 0.62f, 1};

  // The UI system and the overlay draw before the render system: they join the world first.
  engine::ui::UiSystem ui;
  engine::UiTextures textures;
  engine::GlyphFont font{textures};
  engine::ui::Atlas atlas = engine::ui::standard_atlas().build();
  std::unique_ptr<engine::OffscreenContext> context;
  std::unique_ptr<engine::Renderer> renderer;
  TestWorld tw;
  std::unique_ptr<engine::UiOverlay> overlay;
  std::unique_ptr<engine::RenderSystem> system;
  engine::RenderTarget target{kWidth, kHeight};

  UiOffscreen() = default;
  UiOffscreen(const UiOffscreen&) = delete;
  UiOffscreen& operator=(const UiOffscreen&) = delete;
  ~UiOffscreen() {
    if (!context) return;
    system.reset();
    overlay.reset();
    tw.world.remove_system(ui);
  }

  // Makes the context and joins the UI, the overlay, drawing and the backdrop's camera; false,
  // with the reason in `why`, where no context can be made.
  bool start(std::string& why) {
    context = engine::OffscreenContext::create(engine::OffscreenContext::Api::kDesktop33, why);
    if (!context) return false;
    renderer = std::make_unique<engine::Renderer>();
    tw.world.add_system(ui);
    ui.set_screen_size({kWidth, kHeight});
    ui.set_font(&font);
    textures.add_atlas(atlas);
    ui.set_atlas(&atlas);
    overlay = std::make_unique<engine::UiOverlay>(tw.world, ui, textures);
    system = std::make_unique<engine::RenderSystem>(tw.world, *renderer);
    system->set_surface(renderer->surface_of(target));
    engine::Object& eye = tw.world.create("Camera");
    eye.set_tag("MainCamera");
    auto& camera = eye.add<engine::Camera>();
    camera.background = kBackdrop;
    camera.fog.strength = 0;
    return true;
  }

  // A full-screen widget for a game scene's interface to hang under.
  engine::Object& canvas() {
    auto& canvas = tw.world.create("Canvas").add<engine::ui::Widget>();
    canvas.set_anchors(engine::ui::Anchors::stretch());
    canvas.set_size({0, 0});
    return canvas.object();
  }

  engine::Image read() const { return renderer->read_pixels(system->surface()); }
};

// The colours' channels, alpha aside, within `tolerance` of each other: cheap enough to count
// pixels with.
inline bool near_rgb(engine::Vec4 a, engine::Vec4 b, float tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}

}  // namespace test
