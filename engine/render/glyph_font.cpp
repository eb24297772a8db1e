/*
 * Serves the UI kit's metrics and glyphs from atlases cached one per pixel size. A query turns the
 * requested size into a rung, fetches that rung's atlas, which is built on first use, and scales
 * the stored numbers by size / rung. The cache is mutable because const queries fill it.
 */
#include "engine/render/glyph_font.h"

#include <algorithm>
#include <cmath>

#include "engine/render/ui_overlay.h"

namespace engine {
namespace {

constexpr int kSmallest = 6;        // [Units: px] the glyph atlas's own limit
constexpr float kRungStep = 1.08f;  // larger sizes: each rung 8 % above the last

}  // namespace

GlyphFont::GlyphFont(UiTextures& textures, std::filesystem::path font)
    : textures_(textures), path_(std::move(font)) {}

GlyphFont::~GlyphFont() = default;

// Past 40 the size snaps to 40 times a whole power of 1.08: 48 is 2.37 steps, rounded to 2, so
// 46.66 and an atlas of 47.
int GlyphFont::rung(float size) {
  if (size <= kExactUpTo) return std::max(kSmallest, static_cast<int>(std::lround(size)));
  const float steps = std::round(std::log(size / kExactUpTo) / std::log(kRungStep));
  const int pixels = static_cast<int>(std::lround(kExactUpTo * std::pow(kRungStep, steps)));
  return std::clamp(pixels, kExactUpTo, kLargest);
}

const GlyphFont::Size& GlyphFont::at(int pixels) const {
  std::unique_ptr<Size>& size = sizes_[static_cast<std::size_t>(pixels)];
  // The slot is assigned last, so a load that throws leaves it empty and the next call tries
  // again.
  if (!size) {
    GlyphAtlas atlas = GlyphAtlas::load(path_, pixels);
    const ui::TextureId texture = textures_.add(atlas.texture(), true);
    size = std::make_unique<Size>(Size{std::move(atlas), texture});
  }
  return *size;
}

float GlyphFont::line_height(float size) const {
  const int pixels = rung(size);
  return at(pixels).atlas.line_height() * size / static_cast<float>(pixels);
}

float GlyphFont::ascent(float size) const {
  const int pixels = rung(size);
  return at(pixels).atlas.ascent() * size / static_cast<float>(pixels);
}

ui::Glyph GlyphFont::glyph(char32_t codepoint, float size) const {
  const int pixels = rung(size);
  const Size& s = at(pixels);
  const float k = size / static_cast<float>(pixels);
  const engine::Glyph& g = s.atlas.glyph(codepoint);
  ui::Glyph out;
  out.advance = g.advance * k;
  out.offset = g.offset * k;
  out.size = g.size * k;
  out.uv = {g.uv.min, g.uv.max};
  out.texture = s.texture;
  return out;
}

}  // namespace engine
