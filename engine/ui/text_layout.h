#pragma once
// Lays UTF-8 text out in a box: lines broken at '\n' and, with a wrap width, between words (a
// word longer than the line is broken between letters); each line aligned horizontally, the
// block vertically. The result is glyph pictures relative to the box's top left, each tagged
// with its letter index (code points from 0, blanks and line breaks included) so that a
// typewriter can show a prefix.
//
// Costs: one font query per code point; the output keeps its capacity between calls.

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/ui/font.h"

namespace engine::ui {

enum class HAlign { kLeft, kCenter, kRight };
enum class VAlign { kTop, kMiddle, kBottom };

struct TextStyle {
  float size = 24;         // [Units: px] [Limit: > 0]
  float wrap_width = 0;    // [Units: px] 0: lines end only at '\n'
  float line_spacing = 1;  // [Units: line heights] [Limit: > 0] baseline distance
  HAlign h_align = HAlign::kLeft;
  VAlign v_align = VAlign::kTop;
};

struct LaidGlyph {
  Rect rect;  // [Units: px] from the box's top left
  Rect uv;
  TextureId texture = 0;
  int letter = 0;
};

struct TextLayout {
  std::vector<LaidGlyph> glyphs;
  Vec2 extent{0, 0};  // [Units: px] width of the widest line, height of all lines
  int lines = 0;
  int letters = 0;  // code points in the text

  struct Line {
    int first_glyph;
    float width;
  };
  std::vector<Line> line_scratch;
};

// Reads one code point at `pos` and moves past it; a malformed byte reads as U+FFFD.
char32_t next_codepoint(std::string_view text, std::size_t& pos);
// Code points in `text`.
int count_letters(std::string_view text);

// Lays `text` out in a box of `box` pixels.
void layout_text(std::string_view text, const Font& font, const TextStyle& style, Vec2 box,
                 TextLayout& out);

}  // namespace engine::ui
