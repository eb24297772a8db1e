#pragma once
// A sprite: a named picture of the UI system's atlas in the widget's rectangle. A picture with
// a nine-slice border keeps its corners and stretches its edges and middle (rounded panels); a
// filled sprite shows only part of itself: from the left up to a fraction of its width
// (progress bars; a sliced picture keeps its slices and is cut), or clockwise from twelve
// o'clock up to a fraction of a turn (cooldowns; the picture unsliced).

#include <string>
#include <string_view>

#include "engine/ui/atlas.h"
#include "engine/ui/widget.h"

namespace engine::ui {

enum class Fill { kNone, kHorizontal, kRadial };

class Sprite : public Widget {
 public:
  const std::string& sprite_name() const { return name_; }
  // An unknown name draws nothing.
  void set_sprite(std::string_view name);
  // Nine-slice drawing when the picture has a border (the default).
  void set_sliced(bool sliced) { sliced_ = sliced; }
  Fill fill() const { return fill_; }
  void set_fill(Fill fill) { fill_ = fill; }
  float fill_amount() const { return fill_amount_; }
  // [Limit: 0 to 1] What part of the picture a filled sprite shows.
  void set_fill_amount(float amount);

 protected:
  void draw(DrawList& out, const UiSystem& ui) const override;

 private:
  int region(const UiSystem& ui) const;
  void draw_sliced(DrawList& out, const AtlasRegion& r, TextureId texture, Vec4 color) const;
  void draw_radial(DrawList& out, Rect uv, TextureId texture, Vec4 color) const;

  std::string name_;
  bool sliced_ = true;
  Fill fill_ = Fill::kNone;
  float fill_amount_ = 1;
  mutable int region_ = -1;
  mutable int atlas_version_ = -1;
};

// A texture widget: any texture (an icon, a picture) stretched over the widget's rectangle.
class TextureWidget : public Widget {
 public:
  TextureId texture() const { return texture_; }
  void set_texture(TextureId texture) { texture_ = texture; }
  // The part of the texture shown, 0 to 1 (the whole of it by default).
  void set_uv(const Rect& uv) { uv_ = uv; }

 protected:
  void draw(DrawList& out, const UiSystem& ui) const override;

 private:
  TextureId texture_ = 0;
  Rect uv_{{0, 0}, {1, 1}};
};

// A panel: groups widgets and, when it clips, hides what lies outside its rectangle (input
// included). Its alpha, as any widget's, multiplies into everything below it.
class Panel : public Widget {
 public:
  void set_clipping(bool clipping) { clipping_ = clipping; }
  bool clipping() const { return clipping_; }

 protected:
  bool clips_children() const override { return clipping_; }

 private:
  bool clipping_ = false;
};

}  // namespace engine::ui
