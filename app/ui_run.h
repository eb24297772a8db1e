#pragma once
// The UI kit in the windowed and offscreen ways: a UiSystem fed from the platform's input,
// drawn by the renderer's overlay with DejaVu Sans and the kit's standard atlas. Make it after
// the engine systems and before drawing joins the world, so that the frame runs input, UI and
// then drawing in that order; it leaves the world when it goes.

#include <memory>

#include "engine/render/glyph_font.h"
#include "engine/render/ui_overlay.h"
#include "engine/ui/platform_input.h"
#include "engine/ui/ui.h"

namespace engine {
class Input;
class World;
}  // namespace engine

namespace app {

class UiLayer {
 public:
  // `screen`: the pixels drawn into until a window reports its drawable size.
  UiLayer(engine::World& world, const engine::Input& input, engine::Vec2 screen);
  ~UiLayer();
  UiLayer(const UiLayer&) = delete;
  UiLayer& operator=(const UiLayer&) = delete;

  engine::ui::UiSystem& ui() { return ui_; }
  engine::UiTextures& textures() { return textures_; }

 private:
  engine::World& world_;
  engine::ui::UiSystem ui_;
  engine::ui::PlatformInputFeed feed_;
  engine::UiTextures textures_;
  engine::GlyphFont font_{textures_};
  engine::ui::Atlas atlas_ = engine::ui::standard_atlas().build();
  std::unique_ptr<engine::UiOverlay> overlay_;
};

}  // namespace app
