#pragma once
// A FreeType font for pictures made without a GPU: glyphs are rendered on first use into a
// texture of its own. The game's font is the renderer's glyph atlas; this is the same idea kept
// small for the preview tool.

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/ui/atlas.h"
#include "engine/ui/font.h"

namespace test {

class PreviewFont final : public engine::ui::Font {
 public:
  // Throws std::runtime_error when the font file cannot be read.
  PreviewFont(const std::string& path, engine::ui::TextureId texture);
  ~PreviewFont() override;

  float line_height(float size) const override;
  float ascent(float size) const override;
  engine::ui::Glyph glyph(char32_t codepoint, float size) const override;
  const engine::ui::AtlasPixels& pixels() const { return pixels_; }

 private:
  struct Library;
  void set_size(float size) const;

  std::unique_ptr<Library> ft_;
  engine::ui::TextureId texture_;
  mutable engine::ui::AtlasPixels pixels_;
  mutable std::map<std::pair<char32_t, int>, engine::ui::Glyph> glyphs_;
  mutable int pen_x_ = 1, pen_y_ = 1, shelf_ = 0;
};

}  // namespace test
