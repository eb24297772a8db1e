#pragma once
// A label: UTF-8 text in the widget's rectangle, in the UI system's font, at a size in reference
// pixels, aligned, wrapped at the widget's width when asked, with a line spacing. Any script the
// font has (English and Russian) lays out alike.
//
// Costs: the text is laid out again only when the text, style, font or pixel size changes;
// drawing adds one quad per visible glyph.

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/ui/text_layout.h"
#include "engine/ui/widget.h"

namespace engine::ui {

class Label : public Widget {
 public:
  const std::string& text() const { return text_; }
  void set_text(std::string_view text);
  float font_size() const { return style_.size; }
  // [Units: reference px] [Limit: > 0]
  void set_font_size(float size) { change(style_.size, size); }
  void set_wrap(bool wrap) { change(wrap_, wrap); }
  // [Units: line heights] [Limit: > 0]
  void set_line_spacing(float spacing) { change(style_.line_spacing, spacing); }
  void set_alignment(HAlign h, VAlign v);

  // Code points in the text.
  int letter_count() const { return letters_; }
  // Shows only the first `count` letters (the typewriter); -1 shows all.
  void set_visible_letters(int count) { visible_ = count; }
  int visible_letters() const { return visible_ < 0 ? letters_ : std::min(visible_, letters_); }

  // The laid-out text of the last drawing or measure (pixels from the rectangle's top left).
  const TextLayout& laid_out(const UiSystem& ui) const;

 protected:
  void draw(DrawList& out, const UiSystem& ui) const override;

 private:
  template <class T>
  void change(T& field, T value) {
    if (field == value) return;
    field = value;
    ++version_;
  }

  std::string text_;
  TextStyle style_;  // size in reference px; scaled when laid out
  bool wrap_ = false;
  int letters_ = 0;
  int visible_ = -1;
  int version_ = 0;

  // What the cached layout was made from.
  mutable TextLayout layout_;
  mutable int laid_version_ = -1;
  mutable const Font* laid_font_ = nullptr;
  mutable Vec2 laid_box_{-1, -1};
  mutable float laid_scale_ = 0;
};

}  // namespace engine::ui
