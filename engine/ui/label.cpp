/*
 * Keeps the text and style and lays them out only when drawn or asked. Setters that change the
 * layout raise version_, and laid_out compares it, with the font, box and scale, to what the
 * cached layout was made from.
 */
#include "engine/ui/label.h"

#include "engine/ui/ui_system.h"

namespace engine::ui {

void Label::set_text(std::string_view text) {
  if (text == text_) return;
  text_.assign(text);
  letters_ = count_letters(text_);
  ++version_;
}

void Label::set_alignment(HAlign h, VAlign v) {
  change(style_.h_align, h);
  change(style_.v_align, v);
}

const TextLayout& Label::laid_out(const UiSystem& ui) const {
  const Font* font = ui.font();
  const Vec2 box = rect().size();
  if (!font) {
    layout_.glyphs.clear();
    return layout_;
  }
  if (laid_version_ == version_ && laid_font_ == font && laid_box_ == box && laid_scale_ == scale())
    return layout_;
  TextStyle style = style_;
  // Only the copy is scaled, so style_ stays in reference pixels: size 26 at scale 2 is laid out
  // at 52.
  style.size *= scale();
  style.wrap_width = wrap_ ? box.x : 0;
  layout_text(text_, *font, style, box, layout_);
  laid_version_ = version_;
  laid_font_ = font;
  laid_box_ = box;
  laid_scale_ = scale();
  return layout_;
}

void Label::draw(DrawList& out, const UiSystem& ui) const {
  const TextLayout& text = laid_out(ui);
  const int visible = visible_letters();
  const Vec4 color = final_color();
  const Vec2 origin = rect().min;
  for (const LaidGlyph& g : text.glyphs) {
    // Stopping here relies on glyphs being in letter order. The typewriter count only cuts the
    // drawing and causes no new layout.
    if (g.letter >= visible) break;
    out.quad({g.rect.min + origin, g.rect.max + origin}, g.uv, color, g.texture);
  }
}

}  // namespace engine::ui
