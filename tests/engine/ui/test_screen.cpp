/*
 * Fills a world with a dense sample screen made of hard-coded widgets. A builder has small helpers
 * that create one object with its widget, pin it to a point of its parent and set its size and
 * position; larger helpers combine these into buttons, bars, sliders and list rows, and the top
 * ones into whole sections. The entry function makes a stretched root and runs the sections in
 * turn. Opening the popup list is a separate step that finds its object by path, so the object
 * names matter.
 */
#include "tests/engine/ui/test_screen.h"

#include <algorithm>
#include <string>

#include "engine/ui/ui.h"

namespace test {
namespace {

using engine::Object;
using engine::Vec2;
using engine::Vec4;
using namespace engine::ui;

constexpr Vec4 kInk{0.12f, 0.13f, 0.18f, 1};
constexpr Vec4 kPaper{0.97f, 0.95f, 0.92f, 1};
constexpr Vec4 kPink{0.95f, 0.42f, 0.62f, 1};
constexpr Vec4 kTeal{0.2f, 0.7f, 0.72f, 1};
constexpr Vec4 kGold{1, 0.8f, 0.25f, 1};

// Holds only a reference to the world, which must outlive it. The objects are created in the
// world, so the references returned by the helpers stay useful after the builder is gone.
struct Builder {
  engine::World& world;

  // The base of the other helpers. `point` is the place on the parent that the widget is pinned
  // to, and `at` is the shift from there, so widgets pinned to the right or bottom mostly use
  // negative shifts.
  template <class W = Widget>
  W& add(const std::string& name, Object& parent, Vec2 size, Vec2 point, Vec2 at = {0, 0}) {
    W& w = world.create(name, &parent).add<W>();
    w.pin(point);
    w.set_size(size);
    w.set_position(at);
    return w;
  }

  Sprite& sprite(const std::string& name, Object& parent, const char* picture, Vec2 size,
                 Vec2 point, Vec2 at, Vec4 color) {
    Sprite& s = add<Sprite>(name, parent, size, point, at);
    s.set_sprite(picture);
    s.set_color(color);
    return s;
  }

  Label& label(const std::string& name, Object& parent, const std::string& text, float size,
               Vec2 box, Vec2 point, Vec2 at, Vec4 color = kInk) {
    Label& l = add<Label>(name, parent, box, point, at);
    l.set_text(text);
    l.set_font_size(size);
    l.set_color(color);
    l.set_alignment(HAlign::kCenter, VAlign::kMiddle);
    return l;
  }

  // The button component sits on the sprite's own object and the caption is a child of it. The
  // child is named "Label", and row() finds it by that name.
  Button& button(const std::string& name, Object& parent, const std::string& caption, Vec2 size,
                 Vec2 point, Vec2 at, Vec4 color = kPink, const char* picture = "Button") {
    Sprite& s = sprite(name, parent, picture, size, point, at, color);
    // The caption shrinks with low buttons: a height of 30 gives 16.5, while 56 would give 30.8
    // and is held at 26.
    const float text = std::min(26.0f, size.y * 0.55f);
    Label& l = label("Label", s.object(), caption, text, size, anchor::kCenter, {0, 0}, kPaper);
    Button& b = s.object().add<Button>();
    b.set_second(&l);
    return b;
  }

  void hud(Object& root) {
    Sprite& stick = sprite("Joystick", root, "Ring", {180, 180}, anchor::kBottomLeft, {30, -20},
                           {1, 1, 1, 0.9f});
    // A child of the ring, so its position is relative to the ring's centre and it starts off
    // centre.
    sprite("Knob", stick.object(), "Circle", {80, 80}, anchor::kCenter, {30, -20}, kInk);
    stick.object().add<Joystick>().radius = 60;

    button("Attack", root, "ATK", {150, 150}, anchor::kBottomRight, {-40, -30}, kPink, "Circle");
    for (int i = 0; i < 2; ++i) {
      Widget& spell = add("Spell " + std::to_string(i), root, {100, 100}, anchor::kBottomRight,
                          {-220.0f - 120 * i, -30});
      sprite("Texture", spell.object(), "Circle", {100, 100}, anchor::kCenter, {0, 0}, kTeal)
          .object()
          .add<Button>();
      Sprite& cool = sprite("Cooldown", spell.object(), "Circle", {100, 100}, anchor::kCenter,
                            {0, 0}, {0, 0, 0, 0.55f});
      cool.set_fill(Fill::kRadial);
      // The first spell is shown partly cooled down with a number on it, the second with no
      // cooldown left.
      cool.set_fill_amount(i == 0 ? 0.65f : 0);
      label("Label", spell.object(), i == 0 ? "4" : "", 40, {100, 100}, anchor::kCenter, {0, 0},
            kPaper);
    }
    Sprite& coins = sprite("Coins", root, "Panel", {200, 56}, anchor::kBottom, {100, -140}, kInk);
    sprite("Icon", coins.object(), "Circle", {36, 36}, anchor::kLeft, {12, 0}, kGold);
    label("LabelCoin", coins.object(), "1,2 K", 30, {140, 56}, anchor::kRight, {-10, 0}, kPaper);
    bar(root, "Health", {230, -80}, kPink, 0.7f);
    // Four of six, a fraction that does not end on a round value.
    bar(root, "Experience", {230, -40}, kGold, 4.0f / 6.0f);
    // The column steps by 66 for buttons 56 high, so the tops are at 175, 241, 307 and 373.
    for (int i = 0; i < 4; ++i)
      sprite("Menu " + std::to_string(i), root, "Button", {56, 56}, anchor::kTopRight,
             {-16, 175.0f + 66 * i}, kInk);
  }

  // The fade time is cleared before show(), so the window does not spend frames fading in and a
  // picture can be taken early.
  static void show(Window& window) {
    window.fade_seconds = 0;
    window.show();
  }

  void bar(Object& root, const std::string& name, Vec2 at, Vec4 color, float value) {
    Sprite& back = sprite(name, root, "Panel", {280, 24}, anchor::kBottomLeft, at, kInk);
    // Four pixels smaller than the back on every side, which leaves a dark frame round the bar.
    sprite("Foreground", back.object(), "Panel", {272, 16}, anchor::kCenter, {0, 0}, color);
    // Added after the "Foreground" child exists, as in slider(), where the component also follows
    // its parts.
    back.object().add<ProgressBar>().set_value(value);
  }

  // A clipped list of twelve rows, of which the first six show.
  void shop(Object& root) {
    Panel& window = add<Panel>("Shop", root, {520, 330}, anchor::kTopLeft, {10, 175});
    show(window.object().add<Window>());
    sprite("Background", window.object(), "Panel", {520, 330}, anchor::kCenter, {0, 0}, kPaper);
    label("Title", window.object(), "Магазин", 34, {520, 44}, anchor::kTop, {0, 4});
    Panel& list = add<Panel>("List", window.object(), {500, 282}, anchor::kTop, {0, 44});
    // Rows are 94 apart and 88 high. The third line of rows ends at 2 + 188 + 88 = 278, inside the
    // height of 282, and the fourth begins at 284, so the last six rows are cut off entirely.
    list.set_clipping(true);
    for (int i = 0; i < 12; ++i) row(list.object(), "Item " + std::to_string(i + 1), i);
  }

  void row(Object& list, const std::string& name, int i) {
    // Two columns, filled left to right: item 5 lands at x = 5 + 250 and y = 2 + 94 * 2 = 190.
    Sprite& row = sprite(name, list, "Panel", {240, 88}, anchor::kTopLeft,
                         {5.0f + 250 * (i % 2), 2.0f + 94 * (i / 2)}, {0.86f, 0.9f, 0.94f, 1});
    sprite("Icon", row.object(), "Circle", {60, 60}, anchor::kLeft, {10, 0}, kTeal);
    label("Name", row.object(), name, 22, {150, 28}, anchor::kTopLeft, {80, 6});
    label("Description", row.object(), "Damage : " + std::to_string(10 + 5 * i), 18, {150, 22},
          anchor::kTopLeft, {80, 32});
    Button& buy = button("Buy", row.object(), std::to_string(200 * (i + 1)), {70, 30},
                         anchor::kBottomLeft, {80, -6});
    Button& equip =
        button("Equip", row.object(), "EQUIP", {74, 30}, anchor::kBottomLeft, {156, -6}, kTeal);
    // Overrides the 16.5 that button() picks for a height of 30. The lookup relies on the child
    // name given there.
    equip.object().find("Label")->get<Label>()->set_font_size(15);
    // Every state shows, set at once.
    buy.set_state(static_cast<ButtonState>(i % 4), true);
    // Shifted by two from the other button, so the two in a row never show the same state: row 1
    // has states 1 and 3.
    equip.set_state(static_cast<ButtonState>((i + 2) % 4), true);
  }

  void settings(Object& root) {
    Panel& window = add<Panel>("Settings", root, {320, 250}, anchor::kTopRight, {-90, 175});
    show(window.object().add<Window>());
    sprite("Background", window.object(), "Panel", {320, 250}, anchor::kCenter, {0, 0}, kPaper);
    slider(window.object(), "Music", 50, 0.8f);
    slider(window.object(), "Sound", 120, 0.35f);
    Sprite& lang =
        sprite("Language", window.object(), "Button", {200, 40}, anchor::kTop, {0, 170}, kTeal);
    label("Label", lang.object(), "", 24, {200, 40}, anchor::kCenter, {0, 0}, kPaper);
    // The list lives on the button's object, and open_test_popup looks for it at
    // "Settings/Language". The entries are filled in before the value is chosen from them.
    PopupList& list = lang.object().add<PopupList>();
    list.entries = {"English", "Russian"};
    list.row_height = 36;
    list.text_size = 22;
    list.set_value("Russian");
  }

  // `y` is the top of the track and the caption goes 32 above it: a slider at 50 has its caption
  // at 18. The caption's object gets a suffix so that the plain name finds the slider.
  void slider(Object& window, const std::string& name, float y, float value) {
    label(name + " Label", window, name, 22, {280, 26}, anchor::kTop, {0, y - 32});
    Sprite& back =
        sprite(name, window, "Panel", {260, 18}, anchor::kTop, {0, y}, {0.8f, 0.78f, 0.75f, 1});
    sprite("Foreground", back.object(), "Panel", {260, 18}, anchor::kCenter, {0, 0}, kPink);
    sprite("Thumb", back.object(), "Circle", {30, 30}, anchor::kCenter, {0, 0}, kInk);
    // The value is set last, when the track already has its "Foreground" and "Thumb" children.
    back.object().add<Slider>().set_value(value);
  }

  void dialog(Object& root) {
    Widget& panel = add("Dialog", root, {-40, 150}, anchor::kTop, {0, 10});
    // The anchors span the full width of the top edge, so the width of -40 means 40 less than the
    // parent: 920 on a screen 960 wide, with 20 left on each side.
    panel.set_anchors({{0, 0}, {1, 0}});
    panel.object().add<AlphaTween>();
    Sprite& back = sprite("Background", panel.object(), "Panel", {0, 0}, anchor::kCenter, {0, 0},
                          {0.1f, 0.1f, 0.14f, 0.9f});
    // Stretched with a size of zero, so it follows the panel at any screen width.
    back.set_anchors(Anchors::stretch());
    Widget& author = add("AuthorWidget", panel.object(), {130, 150}, anchor::kLeft, {10, 0});
    sprite("Logo", author.object(), "Circle", {84, 84}, anchor::kTop, {0, 12}, kGold);
    label("Name", author.object(), "Yuki", 24, {130, 36}, anchor::kBottom, {0, -8}, kGold);
    Label& text = label("Text", panel.object(),
                        "Школа полна мутантов! Держись рядом со мной и не отставай: "
                        "в спортзале заперты ребята, и только мы можем их спасти.",
                        26, {580, 130}, anchor::kLeft, {150, 0}, kPaper);
    text.set_wrap(true);
    // Replaces the centring that label() sets, which suits captions but not a paragraph.
    text.set_alignment(HAlign::kLeft, VAlign::kMiddle);
    // Finished at once, so the whole paragraph is visible from the start and the picture does not
    // depend on the time.
    text.object().add<Typewriter>().finish();
    button("Ok Button", panel.object(), "OK", {120, 56}, anchor::kRight, {-20, 0});
  }

  // Thirteen badges to a line in steps of 24 fill the width of 312. The 52 asked for make four
  // lines, which fill the height of 96; a larger count would run below the grid.
  void badges(Object& root, int count) {
    Widget& grid = add("Badges", root, {312, 96}, anchor::kTopRight, {-90, 435});
    for (int i = 0; i < count; ++i)
      sprite("Badge " + std::to_string(i), grid.object(), i % 2 ? "Circle" : "Button", {20, 20},
             anchor::kTopLeft, {2.0f + 24 * (i % 13), 2.0f + 24 * (i / 13)}, i % 3 ? kTeal : kGold);
  }
};

}  // namespace

Object& build_test_screen(engine::World& world) {
  Widget& root = world.create("Screen").add<Widget>();
  // Stretched anchors with a size of zero make the root follow the screen, so the sections pinned
  // to its edges move when the screen size changes.
  root.set_anchors(Anchors::stretch());
  root.set_size({0, 0});
  Builder b{world};
  b.hud(root.object());
  b.shop(root.object());
  b.settings(root.object());
  b.dialog(root.object());
  b.badges(root.object(), 52);
  return root.object();
}

// Does nothing when the path is not found. Call it after a frame has shown the windows, with the
// object that build_test_screen returned.
void open_test_popup(Object& screen) {
  if (Object* o = screen.find("Settings/Language")) o->get<PopupList>()->open();
}

}  // namespace test
