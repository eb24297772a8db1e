#pragma once
// Where the F3 frame-time box sits and how large it is: at the top of the screen, between the
// HUD's health corner and its coins, so it hides neither; it scales with the UI, as the HUD does,
// so it keeps its place in a small window and stays readable on a large one.

#include "engine/render/quad_batch.h"

namespace app {

struct FrameTimesBox {
  engine::Rect box;         // [Units: pixels] the backdrop
  engine::Vec2 text_pen;    // [Units: pixels] the baseline's start
  float text_scale = 1;     // of the font's pixel size
};

// [Units: reference px] The height of its text at a UI scale of 1.
inline constexpr float kFrameTimesTextSize = 18;

// The box for a text `text_width` pixels wide at the font's own `font_pixel_size` (ascent
// `font_ascent`), on a screen drawn at `ui_scale` pixels per reference pixel.
FrameTimesBox frame_times_box(float ui_scale, float text_width,
                              int font_pixel_size, float font_ascent);

}  // namespace app
