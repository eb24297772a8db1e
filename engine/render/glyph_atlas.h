#pragma once
// Text: the glyphs of one font at one pixel size, rendered with FreeType into an atlas, for every
// character the game's texts use (Latin with its accents, Cyrillic, and the dialogs' punctuation
// such as — ’ … « » №, and the smileys' ˘ ⌣ ♡). A character the font lacks is taken from the
// fallback font; one that neither has is drawn as '?'.
// Costs: loading renders a few hundred glyphs (milliseconds); drawing a line is a quad per
// glyph into the batch, with no allocation.

#include <filesystem>
#include <memory>
#include <string_view>
#include <unordered_map>

#include "engine/render/quad_batch.h"
#include "engine/render/texture.h"

namespace engine {

inline constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
// The same family's math face (Debian's fonts-dejavu-extra): the symbols the sans lacks, ⌣ among
// them, drawn in a matching hand.
inline constexpr const char* kFallbackFont =
    "/usr/share/fonts/truetype/dejavu/DejaVuMathTeXGyre.ttf";

struct Glyph {
  UvRect uv;
  Vec2 size{0};    // [Units: pixels] of the bitmap
  Vec2 offset{0};  // [Units: pixels] from the pen on the baseline to the bitmap's top left (y down)
  float advance = 0;  // [Units: pixels] pen movement
};

class GlyphAtlas {
 public:
  // Renders the font at `pixel_size` [Limit: 6 to 200], and from `fallback` what it lacks; throws
  // DataError when `font` cannot be read. An unreadable fallback is logged once and left out.
  static GlyphAtlas load(const std::filesystem::path& font, int pixel_size,
                         const std::filesystem::path& fallback = kFallbackFont);

  // The glyph of `code_point`, or of '?' when the atlas lacks it.
  const Glyph& glyph(char32_t code_point) const;
  bool has(char32_t code_point) const { return glyphs_.contains(code_point); }
  int pixel_size() const { return pixel_size_; }
  float line_height() const { return line_height_; }  // [Units: pixels] baseline to baseline
  float ascent() const { return ascent_; }            // [Units: pixels] baseline to the top
  const std::shared_ptr<Texture>& texture() const { return texture_; }
  // A patch of white pixels in the texture: plain quads that do not break the batch's run.
  UvRect white() const { return white_; }

  // [Units: pixels] The width of one line of UTF-8 text at `scale`.
  float measure(std::string_view utf8, float scale = 1) const;
  // Draws one line with its baseline starting at `pen`; returns the pen after it.
  Vec2 draw(QuadBatch& batch, std::string_view utf8, Vec2 pen, Vec4 color, float scale = 1) const;

 private:
  GlyphAtlas() = default;

  std::unordered_map<char32_t, Glyph> glyphs_;
  std::shared_ptr<Texture> texture_;
  UvRect white_;
  int pixel_size_ = 0;
  float line_height_ = 0;
  float ascent_ = 0;
};

// The code point of the UTF-8 text at `at`, moving `at` past it; U+FFFD for a broken sequence.
char32_t next_code_point(std::string_view text, std::size_t& at);

}  // namespace engine
