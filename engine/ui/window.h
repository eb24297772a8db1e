#pragma once
// A window: a widget tree shown and hidden with a fade of its widget's alpha (the widget on its
// object: add the window after it), in real time by default (windows pause the game). Windows
// start hidden. on_shown is raised each time a show has completed (also
// for a show of a window already shown, at the next tick); on_hidden when a hide has. A hidden
// or hiding window takes no input; it stays active, so its components start with the scene.
// Keyboard and controller navigation moves among the buttons of the topmost open window, from its
// main button on, once the window has finished opening.

#include "engine/core/event.h"
#include "engine/core/lifetime.h"
#include "engine/scene/component.h"

namespace engine::ui {

class Button;
class Widget;

class Window : public Component {
 public:
  float fade_seconds = 0.2f;  // [Units: s] [Limit: >= 0]
  bool unscaled = true;
  // Raised when a show begins on a window that was not open.
  Event<> on_opening;
  Event<> on_shown;
  Event<> on_hidden;
  // The back key or button while this is the topmost open window.
  Event<> on_back;

  // Activates the object if needed and fades in.
  void show();
  void hide();
  // Shown or showing.
  bool open() const { return target_ > 0; }
  bool fading() const { return fading_; }
  // The button navigation rests on as the window opens, so that the first confirm presses it
  // (null: none until the first key, which goes to the top left button).
  void set_main_button(Button* button);
  Button* main_button() const;

  void on_create() override;
  void on_enable() override;
  void on_disable() override;
  void on_tick() override;

 private:
  Widget* widget() const;

  Weak<Button> main_button_;
  float target_ = 0;  // the alpha it fades to
  bool fading_ = false;
};

}  // namespace engine::ui
