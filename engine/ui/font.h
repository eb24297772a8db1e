#pragma once
// The seam between the kit and a font: glyph metrics and glyph pictures per pixel size. The
// renderer's glyph atlas implements it; FixedFont is a font of fixed proportions for tests and
// headless runs. Sizes are in pixels on screen (the reference size times the UI scale).

#include "engine/ui/draw_list.h"

namespace engine::ui {

struct Glyph {
  float advance = 0;  // [Units: px] pen movement after this glyph
  Vec2 offset{0, 0};  // [Units: px] top left of the picture from the pen on the baseline (y down)
  Vec2 size{0, 0};    // [Units: px] picture size; zero for blanks
  Rect uv;            // the picture in `texture`
  TextureId texture = 0;
};

class Font {
 public:
  virtual ~Font() = default;
  // [Units: px] Distance between two baselines at `size` pixels.
  virtual float line_height(float size) const = 0;
  // [Units: px] Distance from the top of a line to its baseline.
  virtual float ascent(float size) const = 0;
  // The glyph of `codepoint` at `size` pixels; an unknown one gives a fallback picture.
  virtual Glyph glyph(char32_t codepoint, float size) const = 0;
};

// Every glyph half as wide as the size, lines 1.25 sizes apart; pictures are plain boxes.
class FixedFont final : public Font {
 public:
  static constexpr float kAdvance = 0.5f;      // [Units: sizes]
  static constexpr float kLineHeight = 1.25f;  // [Units: sizes]
  static constexpr float kAscent = 1.0f;       // [Units: sizes]

  float line_height(float size) const override { return kLineHeight * size; }
  float ascent(float size) const override { return kAscent * size; }
  Glyph glyph(char32_t codepoint, float size) const override;
};

}  // namespace engine::ui
