/*
 * Builds and drives the full-screen ad display. The first open() creates the widget tree and keeps
 * handles to the parts that change; later calls reuse it with new texts. open() leaves the
 * countdown and button label to update(), which must therefore follow it, and which rewrites them
 * only when what they show has changed. Presses on the button and the window's back action both go
 * to the callback given to open(), which decides whether the ad may end; close() drops that
 * callback and hides the window.
 */
#include "engine/platform/ads/ad_screen.h"

#include <cmath>
#include <string>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/ui.h"

namespace engine::ads {
namespace {

using namespace engine::ui;

constexpr Vec4 kNight{0.09f, 0.11f, 0.24f, 1};
constexpr Vec4 kSky{0.16f, 0.27f, 0.52f, 1};
constexpr Vec4 kGold{1.0f, 0.78f, 0.22f, 1};
constexpr Vec4 kCream{1.0f, 0.97f, 0.9f, 1};
constexpr Vec4 kInk{0.12f, 0.1f, 0.16f, 1};

template <class W>
W& part(World& world, Object& parent, std::string name, Vec2 point, Vec2 position, Vec2 size) {
  W& w = world.create(std::move(name), &parent).add<W>();
  w.pin(point);
  w.set_position(position);
  w.set_size(size);
  return w;
}

Sprite& picture(World& world, Object& parent, std::string name, std::string_view sprite, Vec2 point,
                Vec2 position, Vec2 size, Vec4 color) {
  Sprite& s = part<Sprite>(world, parent, std::move(name), point, position, size);
  s.set_sprite(sprite);
  s.set_color(color);
  return s;
}

Label& text(World& world, Object& parent, std::string name, Vec2 point, Vec2 position, Vec2 size,
            float font_size, Vec4 color) {
  Label& l = part<Label>(world, parent, std::move(name), point, position, size);
  l.set_font_size(font_size);
  l.set_color(color);
  l.set_alignment(HAlign::kCenter, VAlign::kMiddle);
  return l;
}

// Coins tumbling around the title: the game's own currency as its picture.
void coins(World& world, Object& stage) {
  struct Coin {
    Vec2 at;
    float size;
  };
  // Offsets are from the centre of the 1280 by 720 stage, so a coin must stay within 640 across
  // and 360 down. The outermost reaches 575 + 80 / 2 = 615.
  static constexpr Coin kCoins[] = {{{-540, -190}, 110}, {{-570, 70}, 70}, {{-450, 220}, 100},
                                    {{530, -200}, 100},  {{575, 50}, 80},  {{460, 220}, 130}};
  int n = 0;
  for (const Coin& c : kCoins) {
    const std::string name = "Coin " + std::to_string(++n);
    Sprite& coin =
        picture(world, stage, name, "Circle", anchor::kCenter, c.at, {c.size, c.size}, kGold);
    picture(world, coin.object(), "Rim", "Ring", anchor::kCenter, {0, 0},
            {c.size * 0.7f, c.size * 0.7f}, {0.85f, 0.55f, 0.1f, 1});
  }
}

}  // namespace

void AdScreen::build(World& world) {
  Object& root = world.create("Ad Screen");
  // The tree outlives a change of scene, so an ad on screen and the handles kept below stay
  // usable.
  world.keep_across_loads(root);
  Panel& backdrop = root.add<Panel>();
  backdrop.set_anchors(Anchors::stretch());
  backdrop.set_size({0, 0});
  backdrop.set_depth(kDepth);
  Window& window = root.add<Window>();
  window.fade_seconds = 0.15f;
  window.on_back.add(this, [this] {
    if (on_close_) on_close_();
  });
  // A full-screen catch: nothing below the ad takes a touch.
  // A sliced panel a little larger than the screen: flat to its edges, corners out of sight.
  Sprite& sky = picture(world, root, "Sky", "Panel", anchor::kCenter, {0, 0}, {48, 48}, kNight);
  // Replaces the centre pin that picture() set. Once stretched, the size counts as an excess over
  // the screen: 48 in all, 24 past each edge.
  sky.set_anchors(Anchors::stretch());
  click_trigger(sky.object());
  picture(world, root, "Glow", "Circle", anchor::kCenter, {0, -30}, {760, 760}, kSky);

  Widget& stage = part<Widget>(world, root, "Stage", anchor::kCenter, {0, 0}, {1280, 720});
  coins(world, stage.object());
  title_ = text(world, stage.object(), "Title", anchor::kCenter, {0, -90}, {960, 130}, 88, kGold);
  tagline_ =
      text(world, stage.object(), "Tagline", anchor::kCenter, {0, 20}, {820, 90}, 32, kCream);
  tagline_->set_wrap(true);
  Sprite& pill = picture(world, stage.object(), "Play", "Button", anchor::kCenter, {0, 140},
                         {360, 84}, {0.3f, 0.75f, 0.35f, 1});
  action_ = text(world, pill.object(), "Label", anchor::kCenter, {0, 0}, {340, 70}, 36, kCream);

  Sprite& badge =
      picture(world, root, "Badge", "Button", anchor::kTopLeft, {24, 24}, {150, 48}, kGold);
  badge_ = text(world, badge.object(), "Label", anchor::kCenter, {0, 0}, {140, 40}, 26, kInk);
  countdown_ = text(world, root, "Countdown", anchor::kTopRight, {-380, 24}, {360, 48}, 26, kCream);
  // Overrides the centring that text() applies.
  countdown_->set_alignment(HAlign::kRight, VAlign::kMiddle);
  Sprite& close = picture(world, root, "Close Button", "Button", anchor::kTopRight, {-24, 20},
                          {340, 56}, {0.95f, 0.95f, 1, 0.9f});
  button_label_ =
      text(world, close.object(), "Label", anchor::kCenter, {0, 0}, {330, 48}, 24, kInk);
  Button& button = close.object().add<Button>();
  button.on_click.add(this, [this] {
    if (on_close_) on_close_();
  });
  root_ = root;
  window_ = window;
  button_ = button;
}

void AdScreen::open(World& world, const AdCreative& creative, bool rewarded,
                    std::function<void()> on_close) {
  if (!root_) build(world);
  creative_ = creative;
  rewarded_ = rewarded;
  on_close_ = std::move(on_close);
  title_->set_text(creative.title);
  tagline_->set_text(creative.tagline);
  action_->set_text(creative.call_to_action);
  badge_->set_text(creative.badge);
  // Neither value can match in update(), whose state is 0 to 3, so the first update after opening
  // writes every text even if the previous ad ended on the same number.
  shown_seconds_ = -1;
  shown_state_ = -1;
  window_->show();
}

void AdScreen::update(float seconds_left, float seconds_to_skip, bool can_close) {
  if (!root_) return;
  // Until the ad can be closed the number counts down to the skip, afterwards to the end. With a 6
  // s interstitial and a skip after 2 s, 0.5 s in reads "Skip in 2 s" (1.5 rounded up) and 2.5 s
  // in reads "4 s" (3.5 rounded up).
  const bool counting_to_skip = !can_close;
  const int seconds =
      static_cast<int>(std::ceil(counting_to_skip ? seconds_to_skip : seconds_left));
  // Bit 0 is "can close", bit 1 is "time left". The seconds alone would miss a change: in a 3 s ad
  // with a skip after 2 s, both 1.9 s and 2.1 s in give 1, but the state goes from 2 to 3.
  const int state = (can_close ? 1 : 0) + (seconds_left > 0 ? 2 : 0);
  if (seconds == shown_seconds_ && state == shown_state_) return;
  shown_seconds_ = seconds;
  shown_state_ = state;
  // The empty string makes the whole expression a temporary copy, which the const reference keeps
  // alive to the end of the function.
  const std::string& lead = counting_to_skip ? creative_.skip_in
                            : rewarded_      ? creative_.reward_in
                                             : std::string();
  countdown_->set_text(lead.empty() ? std::to_string(seconds) + creative_.seconds
                                    : lead + std::to_string(seconds) + creative_.seconds);
  // A rewarded video can be left at any time, so its button stays usable and the label tells
  // whether the reward would be lost.
  if (rewarded_) {
    set_button(true, seconds_left > 0 ? creative_.close_early : creative_.close);
  } else {
    set_button(can_close, creative_.skip);
  }
}

void AdScreen::set_button(bool usable, const std::string& label) {
  button_label_->set_text(label);
  Widget* w = Widget::of(button_->object());
  if (w) w->set_alpha(usable ? 0.9f : 0.35f);
  // Fading alone would not stop clicks; switching off the hit area does.
  if (HitArea* hit = button_->hit_area()) hit->set_enabled(usable);
}

void AdScreen::close() {
  // Cleared before hiding, so a late press finds no callback to run. Before the first open() there
  // is no window, and the null test covers that.
  on_close_ = nullptr;
  if (Window* w = window_.get()) w->hide();
}

}  // namespace engine::ads
