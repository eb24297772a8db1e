#include "app/frame_times_box.h"

namespace app {
namespace {

// [Units: reference px] From the top left: just right of the HUD's health corner, which the
// coins at the top right leave room beside on the narrowest (4:3) canvas.
constexpr float kLeft = 404;
constexpr float kTop = 8;
constexpr float kPadding = 8;  // [Units: reference px] around the text

}  // namespace

FrameTimesBox frame_times_box(float ui_scale, float text_width,
                              int font_pixel_size, float font_ascent) {
  FrameTimesBox out;
  out.text_scale = kFrameTimesTextSize * ui_scale / static_cast<float>(font_pixel_size);
  const float pad = kPadding * ui_scale;
  const float width = text_width * out.text_scale + 2 * pad;
  const float height = kFrameTimesTextSize * ui_scale * 1.25f + pad;
  out.box = {kLeft * ui_scale, kTop * ui_scale, width, height};
  out.text_pen = {out.box.x + pad, out.box.y + pad / 2 + font_ascent * out.text_scale};
  return out;
}

}  // namespace app
