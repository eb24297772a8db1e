#pragma once
// The UI kit's font on our glyph atlases: text at any pixel size, each size drawn from an atlas
// rendered at that size (or, between the larger rungs, at the nearest one and scaled), so that
// labels are sharp at the UI scale of any screen. Atlases are rendered on first use of a size
// and their pages registered with the overlay's textures.
//
// Costs: a new size renders its atlas (milliseconds); a glyph lookup is a hash search. Sizes
// round to rungs, so a label being scaled by a tween renders at most a few dozen atlases.

#include <array>
#include <filesystem>
#include <memory>

#include "engine/render/glyph_atlas.h"
#include "engine/ui/font.h"

namespace engine {

class UiTextures;

class GlyphFont final : public ui::Font {
 public:
  // [Units: px] Sizes up to this have an atlas of their own; larger ones share a rung.
  static constexpr int kExactUpTo = 40;
  // [Units: px] The largest atlas; larger text is scaled up from it.
  static constexpr int kLargest = 160;

  // `font` is read when the first size is asked for (throws DataError when it cannot be); the
  // textures must outlive the font.
  GlyphFont(UiTextures& textures, std::filesystem::path font = kDefaultFont);
  ~GlyphFont() override;

  float line_height(float size) const override;
  float ascent(float size) const override;
  ui::Glyph glyph(char32_t codepoint, float size) const override;

  // [Units: px] The pixel size of the atlas that draws `size` pixels.
  static int rung(float size);

 private:
  struct Size {
    GlyphAtlas atlas;
    ui::TextureId texture;
  };
  const Size& at(int pixels) const;

  UiTextures& textures_;
  std::filesystem::path path_;
  mutable std::array<std::unique_ptr<Size>, kLargest + 1> sizes_;
};

}  // namespace engine
