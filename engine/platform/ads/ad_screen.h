#pragma once
// The ad network's screen: the house ad over the whole canvas, above every other widget, with an
// "Ad" badge, a countdown and a close (or skip) button. Made in the world at the first show and
// kept across scene loads; drawn and clicked through the UI system like any widget tree (without
// one the ad still runs, unseen). Its root is named "Ad Screen"; the button is
// "Ad Screen/Close Button", which the back key presses too.

#include <functional>
#include <string>

#include "engine/core/lifetime.h"
#include "engine/platform/ads/ad_creative.h"

namespace engine {
class Object;
class World;
}  // namespace engine

namespace engine::ui {
class Button;
class Label;
class Window;
}  // namespace engine::ui

namespace engine::ads {

class AdScreen {
 public:
  static constexpr int kDepth = 1 << 20;  // above every window of the game

  // Shows the creative; `on_close` is what the close button and the back key ask for.
  void open(World& world, const AdCreative& creative, bool rewarded,
            std::function<void()> on_close);
  // [Units: s] Refreshes the countdown and the button, in whole seconds.
  void update(float seconds_left, float seconds_to_skip, bool can_close);
  void close();
  // The root object, or null before the first show.
  Object* root() const { return root_.get(); }

 private:
  void build(World& world);
  void set_button(bool usable, const std::string& text);

  Weak<Object> root_;
  Weak<ui::Window> window_;
  Weak<ui::Label> title_, tagline_, action_, badge_, countdown_, button_label_;
  Weak<ui::Button> button_;
  std::function<void()> on_close_;
  AdCreative creative_;
  bool rewarded_ = false;
  int shown_seconds_ = -1;
  int shown_state_ = -1;
};

}  // namespace engine::ads
