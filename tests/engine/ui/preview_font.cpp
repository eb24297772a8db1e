/*
 * Rasterises font glyphs with FreeType on demand and packs them into one square RGBA texture held
 * in memory. Each metric or glyph query first sets the pixel size on the shared face, since
 * FreeType keeps that size as state of the face. A glyph is looked up in a cache, and on a miss
 * rendered, copied to the next free spot and remembered with its texture coordinates, so the
 * pixels are complete only for glyphs already asked for.
 */
#include "tests/engine/ui/preview_font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace test {
namespace {

constexpr int kTextureSize = 1024;  // [Units: px]

}  // namespace

struct PreviewFont::Library {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
};

PreviewFont::PreviewFont(const std::string& path, engine::ui::TextureId texture)
    : ft_(std::make_unique<Library>()), texture_(texture) {
  if (FT_Init_FreeType(&ft_->library) || FT_New_Face(ft_->library, path.c_str(), 0, &ft_->face))
    throw std::runtime_error("cannot read the font " + path);
  pixels_.width = pixels_.height = kTextureSize;
  pixels_.rgba.assign(kTextureSize * kTextureSize * 4, 0);
}

PreviewFont::~PreviewFont() {
  if (ft_->face) FT_Done_Face(ft_->face);
  if (ft_->library) FT_Done_FreeType(ft_->library);
}

void PreviewFont::set_size(float size) const {
  FT_Set_Pixel_Sizes(ft_->face, 0, static_cast<FT_UInt>(std::lround(std::max(size, 1.0f))));
}

float PreviewFont::line_height(float size) const {
  // Must come before the metrics are read, or they belong to the size of the previous query.
  // FreeType gives them in 1/64 px, so 800 means 12.5 px.
  set_size(size);
  return static_cast<float>(ft_->face->size->metrics.height) / 64;
}

float PreviewFont::ascent(float size) const {
  set_size(size);
  return static_cast<float>(ft_->face->size->metrics.ascender) / 64;
}

engine::ui::Glyph PreviewFont::glyph(char32_t codepoint, float size) const {
  // Sizes that round to the same whole pixel share an entry: 20.2 and 19.8 both use 20.
  const auto key = std::make_pair(codepoint, static_cast<int>(std::lround(size)));
  if (const auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
  set_size(size);
  engine::ui::Glyph g;
  if (FT_Load_Char(ft_->face, codepoint, FT_LOAD_RENDER)) return glyphs_[key] = g;
  const FT_GlyphSlot slot = ft_->face->glyph;
  const FT_Bitmap& bitmap = slot->bitmap;
  g.advance = static_cast<float>(slot->advance.x) / 64;
  const int w = static_cast<int>(bitmap.width), h = static_cast<int>(bitmap.rows);
  if (w > 0 && h > 0) {
    // Glyphs stand in rows, and a row is as tall as its tallest glyph. With the pen at 1000, a
    // glyph 30 wide needs 1031 > 1024 and starts a new row. The old row height must be added
    // before it is reset.
    if (pen_x_ + w + 1 > kTextureSize) pen_x_ = 1, pen_y_ += shelf_ + 1, shelf_ = 0;
    if (pen_y_ + h + 1 > kTextureSize) return glyphs_[key] = g;  // full: the glyph goes blank
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        std::uint8_t* p = &pixels_.rgba[((pen_y_ + y) * kTextureSize + pen_x_ + x) * 4];
        p[0] = p[1] = p[2] = 255;
        // Colour is plain white and coverage goes to alpha, so the quad's colour tints the text.
        p[3] = bitmap.buffer[y * bitmap.pitch + x];
      }
    const float s = kTextureSize;
    // FreeType measures the top upwards from the baseline while y grows downwards here, hence the
    // minus.
    g.offset = {static_cast<float>(slot->bitmap_left), -static_cast<float>(slot->bitmap_top)};
    g.size = {static_cast<float>(w), static_cast<float>(h)};
    g.uv = {{pen_x_ / s, pen_y_ / s}, {(pen_x_ + w) / s, (pen_y_ + h) / s}};
    g.texture = texture_;
    // The empty pixel after each glyph keeps bilinear sampling from picking up its neighbour.
    pen_x_ += w + 1;
    shelf_ = std::max(shelf_, h);
  }
  return glyphs_[key] = g;
}

}  // namespace test
