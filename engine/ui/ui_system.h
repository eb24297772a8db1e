#pragma once
// The UI system: lays out every widget, routes pointer and navigation input to them and builds
// the frame's draw list. Add it to the world before any widget is made; widgets, hit areas,
// windows and joysticks register with it while they are enabled.
//
// Screen: a reference screen 1280 x 720 is scaled to the window's height, so the canvas is 720
// reference pixels high and as wide as the window's aspect makes it (960 at 4:3, 1680 at 21:9).
// Below 4:3 the width rules instead, so that nothing made for 4:3 leaves the screen.
//
// Frame: poll_input lays out and routes the queued input (so gameplay reads the joystick in
// the physics steps that follow); draw lays out again after the ticks and builds the draw list.
// Like every frame system it must outlive the world or be removed first.
//
// Navigation: the topmost open window's main button takes the focus as the window opens (in a
// window without one, the first key focuses its top left button); arrows move to the nearest
// button that way, confirm clicks the focused one, back raises the window's on_back. A window
// takes these keys only once it has finished opening. A focus whose button or window goes away
// is let go.
//
// Costs: both hooks walk the widget trees once; a steady frame allocates nothing.

#include <vector>

#include "engine/core/event.h"
#include "engine/core/lifetime.h"
#include "engine/scene/frame_system.h"
#include "engine/ui/atlas.h"
#include "engine/ui/font.h"
#include "engine/ui/input.h"
#include "engine/ui/widget.h"

namespace engine::ui {

class Button;
class HitArea;
class Joystick;
class Window;

class UiSystem : public FrameSystem {
 public:
  static constexpr Vec2 kReferenceSize{1280, 720};  // [Units: reference px]
  static constexpr float kNarrowestAspect = 4.0f / 3.0f;

  // [Units: px] The window's drawable size.
  void set_screen_size(Vec2 pixels) { screen_ = pixels; }
  Vec2 screen_size() const { return screen_; }
  // [Units: px per reference px] The screen's fit times the player's scale.
  float ui_scale() const;
  // [Limit: > 0] The player's own scale of the whole interface (1: fitted to the screen).
  void set_user_scale(float scale) { user_scale_ = scale; }
  float user_scale() const { return user_scale_; }
  // [Units: reference px] The canvas the root widgets are placed in.
  Vec2 canvas_size() const { return screen_ / ui_scale(); }

  // The font of every label (null: labels draw nothing); must outlive its use.
  void set_font(const Font* font) { font_ = font; }
  const Font* font() const { return font_; }
  // The sprite atlas (null: sprites draw nothing); must outlive its use.
  void set_atlas(const Atlas* atlas);
  const Atlas* atlas() const { return atlas_; }
  // Counts atlas changes, so that sprites know when to look their names up again.
  int atlas_version() const { return atlas_version_; }

  // Input for the next poll_input; the adapter appends to it, the system clears it.
  UiInput& input() { return input_; }
  // Whether draw() lays out again and builds a draw list (headless runs need only the layout
  // and input of poll_input).
  void set_drawing(bool drawing) { drawing_ = drawing; }
  const DrawList& draw_list() const { return draw_list_; }

  // Places every widget now.
  void layout();
  // Lays out and builds the draw list now.
  void build_draw_list();
  // The topmost hit area that takes input at `p` pixels, or null.
  HitArea* hit_test(Vec2 p) const;

  // The hit areas enabled now, in order of enabling: what a pointer could press.
  const std::vector<HitArea*>& hit_areas() const { return hit_areas_; }
  // The topmost window that is shown or showing, or null.
  Window* top_window() const;
  // The button that keyboard and controller navigation rests on, or null.
  Button* focused() const { return focus_.get(); }
  // Raised at every press, with the hit area it reached (null when none): popup lists close.
  Event<HitArea*> on_any_press;

  void poll_input() override;
  void draw() override;

  // Registration by the components themselves.
  void add(Widget& w) {
    widgets_.push_back(&w);
    ++tree_version_;
  }
  void remove(Widget& w);
  void add(HitArea& h) { hit_areas_.push_back(&h); }
  void remove(HitArea& h);
  void add(Joystick& j) { joysticks_.push_back(&j); }
  void remove(Joystick& j);
  void add(Window& w) { windows_.push_back(&w); }
  void remove(Window& w);

 private:
  struct Parent {
    Rect rect;
    float scale;
    float alpha;
    Rect clip;
    bool clipped;
    bool blocked;
  };
  struct Capture {
    int id;
    Weak<HitArea> target;
    Vec2 last;
    bool mouse;
  };
  // Layout: one entry per visited widget; a pop entry ends a clipping widget's subtree.
  struct Step {
    Widget* widget;
    bool pop;
  };

  struct Child {
    Object* object;
    Widget* widget;  // its widget, or null
  };

  void collect_roots();
  bool is_root(Widget& w) const;
  void visit(Object& object, Widget* w, const Parent& parent);
  void place(Widget& w, const Parent& parent, Parent& out);
  void sort_by_depth(std::size_t begin, std::size_t end);

  void route_pointer(const PointerEvent& e);
  void press(const PointerEvent& e);
  void release(const PointerEvent& e, bool cancelled);
  void update_hover();
  void route_navigation(NavAction action);
  void move_focus(Window& window, Vec2 direction);
  // Gives the focus to the topmost window's main button unless it rests in that window already.
  void focus_main_button();
  void focus(Button* next);
  void feed_joysticks();

  Vec2 screen_{1280, 720};
  float user_scale_ = 1;
  const Font* font_ = nullptr;
  const Atlas* atlas_ = nullptr;
  int atlas_version_ = 0;
  bool drawing_ = true;
  int next_order_ = 0;

  UiInput input_;
  DrawList draw_list_;
  std::vector<Widget*> widgets_;
  std::vector<HitArea*> hit_areas_;
  std::vector<Joystick*> joysticks_;
  std::vector<Window*> windows_;

  std::vector<Widget*> roots_;
  std::vector<Child> child_stack_;
  int tree_version_ = 0;  // counts widgets coming and going: root tests are redone
  std::vector<Step> steps_;
  std::vector<Capture> captures_;
  std::vector<Button*> button_scratch_;
  Weak<HitArea> hovered_;
  Weak<Button> focus_;
  Vec2 mouse_{0, 0};
  bool has_mouse_ = false;
};

}  // namespace engine::ui
