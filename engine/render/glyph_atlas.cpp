/*
 * Renders a fixed character set into memory, packs the bitmaps on shelves, and uploads one
 * coverage texture with a table of glyphs. Packing comes before any copying, because the page's
 * height, and with it every texture coordinate, is known only once all glyphs have a place.
 * Measuring and drawing then share next_code_point() and glyph(), so both walk a text alike and
 * agree on its width.
 */
#include "engine/render/glyph_atlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdint>
#include <limits>
#include <set>
#include <vector>

#include "engine/core/data_error.h"
#include "engine/core/log.h"
#include "engine/render/atlas.h"

namespace engine {
namespace {

// The characters of the game's texts.
std::vector<char32_t> character_set() {
  std::vector<char32_t> set;
  // This range includes '?', which glyph() falls back on.
  for (char32_t c = 0x20; c < 0x7f; ++c) set.push_back(c);
  for (char32_t c = 0xa0; c <= 0x17f; ++c) set.push_back(c);   // Latin-1 and Latin Extended-A
  for (char32_t c = 0x400; c <= 0x45f; ++c) set.push_back(c);  // Cyrillic
  for (char32_t c : {0x2013, 0x2014, 0x2018, 0x2019, 0x201c, 0x201d, 0x201e, 0x2022, 0x2026, 0x2116,
                     0x20bd, 0x2190, 0x2192, 0x02d8, 0x2323, 0x2661})
    set.push_back(c);
  return set;
}

// Owns the handles, so they are released on a throw as well. The faces go before the library,
// which would otherwise free them itself first.
struct FreeType {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  FT_Face fallback = nullptr;
  ~FreeType() {
    if (fallback) FT_Done_Face(fallback);
    if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
  }
};

// The fallback face at `pixel_size`, or null with one line per missing file and process (each
// size of text loads an atlas of its own).
FT_Face open_fallback(FT_Library library, const std::filesystem::path& path, int pixel_size) {
  FT_Face face = nullptr;
  if (FT_New_Face(library, path.c_str(), 0, &face) == 0) {
    // A width of 0 means the same as the height.
    FT_Set_Pixel_Sizes(face, 0, FT_UInt(pixel_size));
    return face;
  }
  static std::set<std::filesystem::path> told;
  if (told.insert(path).second)
    log_warning("cannot read the fallback font ", path.string(),
                " (install fonts-dejavu-extra): symbols such as U+2323 draw as '?'");
  return nullptr;
}

// The face that draws `c`: the font's own, else the fallback's; null when neither has it.
FT_Face face_for(const FreeType& ft, char32_t c) {
  // Index 0 is FreeType's answer for a character the face does not map.
  if (FT_Get_Char_Index(ft.face, c)) return ft.face;
  if (ft.fallback && FT_Get_Char_Index(ft.fallback, c)) return ft.fallback;
  return nullptr;
}

// A rendered glyph's coverage, a byte a pixel.
struct Coverage {
  int width = 0, height = 0;
  std::vector<std::uint8_t> alpha;
};

// Rows in FreeType's bitmap are pitch bytes apart, which may be more than the width; the copy is
// packed tight, as blit() expects.
Coverage coverage_of(const FT_Bitmap& bitmap) {
  Coverage c{int(bitmap.width), int(bitmap.rows), std::vector<std::uint8_t>(std::size_t(bitmap.width) * bitmap.rows)};
  for (unsigned y = 0; y < bitmap.rows; ++y)
    for (unsigned x = 0; x < bitmap.width; ++x)
      c.alpha[std::size_t(y) * bitmap.width + x] = bitmap.buffer[int(y) * bitmap.pitch + int(x)];
  return c;
}

// Copies `source` into `page` with its top left at (x, y); it must fit.
void blit(const Coverage& source, Coverage& page, int x, int y) {
  for (int row = 0; row < source.height; ++row)
    std::copy_n(source.alpha.begin() + std::ptrdiff_t(row) * source.width, source.width,
                page.alpha.begin() + std::ptrdiff_t(y + row) * page.width + x);
}

}  // namespace

GlyphAtlas GlyphAtlas::load(const std::filesystem::path& font, int pixel_size,
                            const std::filesystem::path& fallback) {
  FreeType ft;
  // The face is opened only if the library started, as || stops at the first nonzero error code.
  if (FT_Init_FreeType(&ft.library) || FT_New_Face(ft.library, font.c_str(), 0, &ft.face))
    throw DataError("cannot read the font " + font.string());
  FT_Set_Pixel_Sizes(ft.face, 0, FT_UInt(pixel_size));
  ft.fallback = open_fallback(ft.library, fallback, pixel_size);

  GlyphAtlas atlas;
  atlas.pixel_size_ = pixel_size;
  // FreeType gives these metrics in 1/64 pixel: 1216 is 19 pixels.
  atlas.line_height_ = float(ft.face->size->metrics.height) / 64.0f;
  atlas.ascent_ = float(ft.face->size->metrics.ascender) / 64.0f;

  struct Rendered {
    char32_t code;
    Glyph glyph;
    Coverage image;
  };
  std::vector<Rendered> rendered;
  for (char32_t c : character_set()) {
    const FT_Face face = face_for(ft, c);
    // A character that is missing or fails to render gets no entry, so has() is false for it and
    // glyph() gives '?'.
    if (!face || FT_Load_Char(face, c, FT_LOAD_RENDER)) continue;
    const FT_GlyphSlot slot = face->glyph;
    Glyph g;
    g.size = {float(slot->bitmap.width), float(slot->bitmap.rows)};
    // bitmap_top counts upward from the baseline while y runs down here: a top of 12 becomes an
    // offset of -12.
    g.offset = {float(slot->bitmap_left), -float(slot->bitmap_top)};
    g.advance = float(slot->advance.x) / 64.0f;
    // The slot is reused by the face's next FT_Load_Char, so the pixels must be copied now.
    rendered.push_back({c, g, coverage_of(slot->bitmap)});
  }

  // Tallest first keeps the shelves full; the page is cut to the shelves' height, as large
  // text's page lives both in memory and in the driver's.
  std::sort(rendered.begin(), rendered.end(),
            [](const Rendered& a, const Rendered& b) { return a.image.height > b.image.height; });
  // Only the width is chosen here: size 24 gets 512, size 25 gets 1024, and size 49 gets 2048.
  const int side = pixel_size <= 24 ? 512 : pixel_size <= 48 ? 1024 : 2048;
  // The height is practically unlimited, so a place fails only for width; halving the maximum
  // leaves room for the packer's sums without overflow.
  AtlasPacker packer(side, std::numeric_limits<int>::max() / 2, 2);
  // Placed on the still empty page, where 4 pixels and the padding fit any of the widths, so the
  // result can be dereferenced unchecked.
  const glm::ivec2 white_at = *packer.place(4, 4);
  std::vector<glm::ivec2> places;
  for (const Rendered& r : rendered) {
    const auto at = packer.place(r.image.width, r.image.height);
    if (!at) throw DataError("a glyph of " + font.string() + " is wider than its atlas");
    places.push_back(*at);
  }
  // Rounds up to a multiple of 4: 101 becomes 104.
  const int height = (packer.used_height() + 3) / 4 * 4;
  Coverage page{side, height, std::vector<std::uint8_t>(std::size_t(side) * std::size_t(height))};
  // places runs parallel to rendered, so rendered must not be reordered after the packing.
  for (std::size_t i = 0; i < rendered.size(); ++i) {
    Rendered& r = rendered[i];
    blit(r.image, page, places[i].x, places[i].y);
    r.glyph.uv = uv_of(places[i], {r.image.width, r.image.height}, {side, height});
    atlas.glyphs_[r.code] = r.glyph;
  }
  blit(Coverage{4, 4, std::vector<std::uint8_t>(16, 255)}, page, white_at.x, white_at.y);
  // The middle of the patch: linear filtering never reaches its transparent border.
  atlas.white_ = uv_of(white_at + 1, {2, 2}, {side, height});
  atlas.texture_ = std::make_shared<Texture>(Texture::coverage(side, height, std::move(page.alpha)));
  return atlas;
}

const Glyph& GlyphAtlas::glyph(char32_t code_point) const {
  const auto it = glyphs_.find(code_point);
  // The atlas must hold '?': at() throws std::out_of_range without it.
  return it != glyphs_.end() ? it->second : glyphs_.at(U'?');
}

float GlyphAtlas::measure(std::string_view utf8, float scale) const {
  float width = 0;
  // next_code_point() moves at by at least one byte even on broken text, so the loop ends.
  for (std::size_t at = 0; at < utf8.size();) width += glyph(next_code_point(utf8, at)).advance;
  return width * scale;
}

Vec2 GlyphAtlas::draw(QuadBatch& batch, std::string_view utf8, Vec2 pen, Vec4 color, float scale) const {
  for (std::size_t at = 0; at < utf8.size();) {
    const Glyph& g = glyph(next_code_point(utf8, at));
    // A space has no bitmap: it adds no quad but still moves the pen.
    if (g.size.x > 0)
      batch.quad(Rect{pen.x + g.offset.x * scale, pen.y + g.offset.y * scale, g.size.x * scale, g.size.y * scale},
                 color, texture_.get(), g.uv);
    pen.x += g.advance * scale;
  }
  return pen;
}

char32_t next_code_point(std::string_view text, std::size_t& at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  // The lead byte's high bits give the length: 0 is one byte, 110 two, 1110 three, 11110 four. A
  // stray continuation byte gives 0.
  const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xe ? 3 : (lead >> 3) == 0x1e ? 4 : 0;
  if (length == 0 || at + std::size_t(length) > text.size()) {
    // Skips a single byte, so decoding can pick up again at the next valid lead byte.
    ++at;
    return 0xfffd;
  }
  // The mask drops the length bits, 0x0f for three bytes. E2 80 94 starts as 2, becomes 0x80 and
  // then 0x2014, the long dash.
  char32_t code = length == 1 ? lead : lead & (0x7f >> length);
  for (int i = 1; i < length; ++i) {
    const unsigned char next = byte(at + std::size_t(i));
    if ((next & 0xc0) != 0x80) {
      // Stops at the byte that broke the sequence without consuming it: C3 41 gives U+FFFD, then
      // 'A'.
      at += std::size_t(i);
      return 0xfffd;
    }
    code = (code << 6) | (next & 0x3f);
  }
  at += std::size_t(length);
  return code;
}

}  // namespace engine
