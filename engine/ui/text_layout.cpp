#include "engine/ui/text_layout.h"

namespace engine::ui {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool is_blank(char32_t c) {
  return c == U' ' || c == U'\t';
}

// Lines are filled left to right; a wrap moves the glyphs after the last blank to a new line.
struct LineBuilder {
  TextLayout& out;
  float wrap;
  int first = 0;  // first glyph of the current line
  float pen = 0;
  float width = 0;        // up to the end of the last non-blank glyph
  int break_glyph = -1;   // first glyph after the last blank of this line
  float break_pen = 0;    // pen after that blank
  float break_width = 0;  // line width before that blank

  int glyph_count() const { return static_cast<int>(out.glyphs.size()); }

  // Ends the current line; the next one starts at glyph `next`.
  void end_line(int next) {
    out.line_scratch.push_back({first, width});
    first = next;
    pen = width = 0;
    break_glyph = -1;
  }

  void blank(float advance) {
    break_width = width;
    pen += advance;
    break_glyph = glyph_count();
    break_pen = pen;
  }

  // Starts a new line when a glyph of `advance` would pass the wrap width.
  void wrap_before(float advance) {
    if (wrap <= 0 || pen + advance <= wrap || pen <= 0) return;
    if (break_glyph < 0 || break_glyph == glyph_count()) {
      width = break_glyph < 0 ? width : break_width;
      end_line(glyph_count());
      return;
    }
    // Carry the word being typed over to a new line.
    const int moved = break_glyph;
    const float shift = break_pen;
    const float moved_pen = pen - shift;
    width = break_width;
    end_line(moved);
    for (int i = moved; i < glyph_count(); ++i) {
      out.glyphs[i].rect.min.x -= shift;
      out.glyphs[i].rect.max.x -= shift;
    }
    pen = width = moved_pen;
    // A word longer than the line is broken between letters.
    if (pen + advance > wrap) end_line(glyph_count());
  }
};

void align(const Font& font, const TextStyle& style, Vec2 box, TextLayout& out) {
  const float line = font.line_height(style.size) * style.line_spacing;
  const float ascent = font.ascent(style.size);
  const float height = line * static_cast<float>(out.lines);
  const float v = style.v_align == VAlign::kTop ? 0 : style.v_align == VAlign::kMiddle ? 0.5f : 1;
  const float h = style.h_align == HAlign::kLeft ? 0 : style.h_align == HAlign::kCenter ? 0.5f : 1;
  const float top = (box.y - height) * v;
  const auto& lines = out.line_scratch;
  for (std::size_t l = 0; l < lines.size(); ++l) {
    const int end =
        l + 1 < lines.size() ? lines[l + 1].first_glyph : static_cast<int>(out.glyphs.size());
    const Vec2 shift{(box.x - lines[l].width) * h, top + ascent + line * static_cast<float>(l)};
    for (int i = lines[l].first_glyph; i < end; ++i) {
      out.glyphs[i].rect.min += shift;
      out.glyphs[i].rect.max += shift;
    }
    out.extent.x = std::max(out.extent.x, lines[l].width);
  }
  out.extent.y = height;
}

}  // namespace

char32_t next_codepoint(std::string_view text, std::size_t& pos) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(pos++);
  if (lead < 0x80) return lead;
  int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
  if (extra < 0 || lead > 0xF4) return kReplacement;
  char32_t c = lead & (0x3F >> extra);
  for (; extra > 0; --extra) {
    if (pos >= text.size() || (byte(pos) & 0xC0) != 0x80) return kReplacement;
    c = (c << 6) | (byte(pos++) & 0x3F);
  }
  return c;
}

int count_letters(std::string_view text) {
  int n = 0;
  for (std::size_t pos = 0; pos < text.size(); ++n) next_codepoint(text, pos);
  return n;
}

void layout_text(std::string_view text, const Font& font, const TextStyle& style, Vec2 box,
                 TextLayout& out) {
  out.glyphs.clear();
  out.line_scratch.clear();
  out.extent = {0, 0};
  out.letters = 0;
  LineBuilder lines{out, style.wrap_width};
  for (std::size_t pos = 0; pos < text.size(); ++out.letters) {
    const char32_t c = next_codepoint(text, pos);
    if (c == U'\n') {
      lines.end_line(lines.glyph_count());
      continue;
    }
    const Glyph g = font.glyph(c, style.size);
    if (is_blank(c)) {
      lines.blank(g.advance);
      continue;
    }
    lines.wrap_before(g.advance);
    if (g.size.x > 0 && g.size.y > 0) {
      const Vec2 at{lines.pen + g.offset.x, g.offset.y};
      out.glyphs.push_back({{at, at + g.size}, g.uv, g.texture, out.letters});
    }
    lines.pen += g.advance;
    lines.width = lines.pen;
  }
  lines.end_line(lines.glyph_count());
  out.lines = static_cast<int>(out.line_scratch.size());
  align(font, style, box, out);
}

}  // namespace engine::ui
