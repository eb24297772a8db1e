/*
 * Makes box glyphs from fixed fractions of the size; spaces and tabs only advance the pen.
 */
#include "engine/ui/font.h"

namespace engine::ui {

Glyph FixedFont::glyph(char32_t codepoint, float size) const {
  Glyph g;
  g.advance = kAdvance * size;
  if (codepoint == U' ' || codepoint == U'\t') return g;
  g.offset = {0.05f * size, -0.7f * size};
  g.size = {0.4f * size, 0.7f * size};
  g.uv = {{0, 0}, {1, 1}};
  return g;
}

}  // namespace engine::ui
