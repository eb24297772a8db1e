/*
 * Plays the game with random input drawn from a seed and fails the run once an error is logged. As
 * a world system behind the platform system, it ends expired gestures, moves held pointers, starts
 * new gestures and notes the window on top, in that order each frame. A gesture occupies a slot
 * whose `until` is the frame it ends in, or negative while the slot is free. After each frame the
 * frame loop asks verdict(), and when the game has quit it asks PlayOn(), which begins another
 * round at the menu.
 */
#include "app/monkey.h"

#include <algorithm>
#include <iterator>

#include "engine/core/log.h"
#include "engine/platform/platform_system.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/hit_area.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widget.h"
#include "engine/ui/window.h"
#include "game/flow/game_controller.h"
#include "game/flow/scene_index.h"

namespace app {
namespace {

constexpr int kPad = 4242;  // the monkey's own game pad
// [Units: s of wall time] A frame that takes longer has hung (sanitized frames take well under).
constexpr std::chrono::seconds kStallLimit{60};

// Chances a frame to start a gesture on a free channel.
constexpr float kPointerChance = 1.0f / 30;
constexpr float kKeyChance = 1.0f / 30;
constexpr float kPadButtonChance = 1.0f / 45;
constexpr float kStickChance = 1.0f / 60;
constexpr float kWheelChance = 1.0f / 200;
// At 60 frames a second, 1/2500 comes up about every 42 s and 1/4000 about every 67 s, so the game
// spends most of its time with focus and pad.
constexpr float kFocusLossChance = 1.0f / 2500;
constexpr float kUnplugChance = 1.0f / 4000;

using engine::Key;

// The keys the game reads by default, pressed more often than the rest.
constexpr Key kGameKeys[] = {Key::kW,    Key::kA,    Key::kS,     Key::kD,      Key::kUp,
                             Key::kDown, Key::kLeft, Key::kRight, Key::kC,      Key::kZ,
                             Key::kX,    Key::kB,    Key::kSpace, Key::kReturn, Key::kEscape};

// Every key of the keyboard but F12, whose screenshots would be taken for real.
std::vector<Key> AllKeys() {
  // Each loop walks neighbouring enum values from a first to a last key, so it depends on the
  // order of Key.
  std::vector<Key> keys;
  for (int k = static_cast<int>(Key::kA); k <= static_cast<int>(Key::k0); ++k)
    keys.push_back(static_cast<Key>(k));
  for (int k = static_cast<int>(Key::kReturn); k <= static_cast<int>(Key::kSpace); ++k)
    keys.push_back(static_cast<Key>(k));
  for (int k = static_cast<int>(Key::kF1); k < static_cast<int>(Key::kF12); ++k)
    keys.push_back(static_cast<Key>(k));
  for (int k = static_cast<int>(Key::kRight); k <= static_cast<int>(Key::kUp); ++k)
    keys.push_back(static_cast<Key>(k));
  for (int k = static_cast<int>(Key::kLeftCtrl); k <= static_cast<int>(Key::kRightGui); ++k)
    keys.push_back(static_cast<Key>(k));
  return keys;
}

// Built on the first call and then kept, as PressKey may ask for it twice in one press.
const std::vector<Key>& Keys() {
  static const std::vector<Key> keys = AllKeys();
  return keys;
}

// The casts drop the fraction: (12.9, 40.2) reads "(12, 40)".
std::string Where(engine::Vec2 at) {
  return engine::concat("(", static_cast<int>(at.x), ", ", static_cast<int>(at.y), ")");
}

}  // namespace

// The UI system is looked up once, here, so it must already be in the world. Without one ui_ stays
// null, which the methods using it check for.
Monkey::Monkey(engine::World& world, engine::PlatformSystem& platform, std::uint64_t seed)
    : world_(world),
      platform_(platform),
      input_(platform.input()),
      ui_(world.system<engine::ui::UiSystem>()),
      random_(seed ^ 0x6d6f6e6b6579ull),  // its own draws, apart from the game's
      stall_(kStallLimit) {
  input_.pad_added(kPad, "monkey");
  world_.add_system_after(*this, platform_);
  log_sink_ = engine::Log::add_sink([this](engine::LogLevel level, std::string_view text) {
    if (level != engine::LogLevel::kError) return;
    // Only the first error's text is kept, since later ones may just follow from it.
    if (errors_++ == 0) first_error_ = std::string(text);
  });
}

// The sink captured `this` and the world was given this system, so both ties must be cut before
// the object goes.
Monkey::~Monkey() {
  engine::Log::remove_sink(log_sink_);
  world_.remove_system(*this);
}

void Monkey::poll_input() {
  frame_ = world_.time().frame + 1;
  stall_.frame_begins(frame_, last_);
  // Releases come first, so a slot that ends now can be used again in the same frame.
  LetGoOfExpired();
  MovePointers();
  StartGestures();
  WatchWindows();
}

// Counts every kind of gesture, the wheel, lost focus and unplugging included. last_ is what the
// stall watch and the summary name as the latest gesture.
void Monkey::Note(const std::string& what) {
  ++presses_;
  last_ = engine::concat("frame ", frame_, ": ", what);
  engine::log_debug("monkey ", last_);
}

std::int64_t Monkey::Hold(int shortest, int longest) {
  // Mostly taps, now and then a long hold.
  const int most = random_.value() < 0.7f ? std::min(shortest + 4, longest) : longest;
  // The upper bound is exclusive, hence the + 1. Hold(1, 90) lasts 1 to 5 frames seven times in
  // ten and otherwise 1 to 90. The result is always a later frame, so a press is never released in
  // the frame that made it.
  return frame_ + random_.range(shortest, most + 1);
}

// Compares for equality, so this must run in every frame: if one were skipped, a gesture due then
// would stay held and block its slot.
void Monkey::LetGoOfExpired() {
  for (auto& key : keys_)
    if (key.until == frame_) input_.release(key.what), key.until = -1;
  for (auto& button : buttons_)
    if (button.until == frame_) input_.pad_button(kPad, button.what, false), button.until = -1;
  if (sticks_.until == frame_) {
    for (int axis = 0; axis < engine::kPadAxisCount; ++axis)
      input_.pad_axis(kPad, static_cast<engine::PadAxis>(axis), 0);
    sticks_.until = -1;
  }
  for (Gesture& g : pointers_) {
    if (g.until != frame_) continue;
    if (g.mouse)
      input_.release_mouse(g.button);
    else
      input_.touch_up(g.touch, g.at);
    g.until = -1;
  }
  if (pad_back_at_ == frame_) input_.pad_added(kPad, "monkey"), pad_back_at_ = -1;
  if (focus_back_at_ == frame_) input_.set_focus(true), focus_back_at_ = -1;
}

void Monkey::MovePointers() {
  const engine::Vec2 screen = ui_ ? ui_->screen_size() : engine::Vec2(1280, 720);
  for (Gesture& g : pointers_) {
    if (g.until < 0 || g.velocity == engine::Vec2(0, 0)) continue;
    // A drag that reaches the edge slides along it: on a screen 1280 wide, x = 1270 plus 20 stops
    // at 1279.
    g.at = glm::clamp(g.at + g.velocity, engine::Vec2(0, 0), screen - 1.0f);
    if (g.mouse)
      input_.move_mouse(g.at);
    else
      input_.touch_move(g.touch, g.at);
  }
}

void Monkey::StartGestures() {
  // Slot 0 is the mouse. The others are touches and start half as often, 1 in 60 for each.
  for (std::size_t i = 0; i < pointers_.size(); ++i)
    if (pointers_[i].until < 0 && Chance(kPointerChance / (i == 0 ? 1 : 2)))
      StartPointer(pointers_[i], i == 0);
  if (Chance(kKeyChance)) PressKey();
  // While the pad is unplugged, neither buttons nor sticks are used.
  if (pad_back_at_ < 0 && Chance(kPadButtonChance)) PressPadButton();
  if (pad_back_at_ < 0 && sticks_.until < 0 && Chance(kStickChance)) PushStick();
  if (Chance(kWheelChance)) {
    const float notches = random_.range(-3.0f, 3.0f);
    input_.scroll({0, notches});
    Note(engine::concat("wheel ", notches));
  }
  if (focus_back_at_ < 0 && Chance(kFocusLossChance)) {
    input_.set_focus(false);
    focus_back_at_ = Hold(2, 120);
    Note("focus lost");
  }
  if (pad_back_at_ < 0 && Chance(kUnplugChance)) {
    input_.pad_removed(kPad);
    // Pending releases are dropped, so none is sent to a pad that is gone.
    for (auto& button : buttons_) button.until = -1;
    sticks_.until = -1;
    pad_back_at_ = Hold(2, 180);
    Note("pad unplugged");
  }
}

void Monkey::StartPointer(Gesture& g, bool mouse) {
  g.mouse = mouse;
  g.button = engine::MouseButton::kLeft;
  std::string name;
  // In 85 of 100 cases it tries a control; if none can be pressed, it falls through to a random
  // point. Only there may the mouse use a button other than the left.
  const bool control = random_.value() < 0.85f && PickControl(g.at, name);
  if (!control) {
    const engine::Vec2 screen = ui_ ? ui_->screen_size() : engine::Vec2(1280, 720);
    g.at = {random_.range(0.0f, screen.x - 1), random_.range(0.0f, screen.y - 1)};
    if (mouse)
      g.button = static_cast<engine::MouseButton>(random_.range(0, engine::kMouseButtonCount));
  }
  // A tap mostly; a drag moves sliders, lists, the joystick and the camera.
  const bool drag = random_.value() < (control ? 0.25f : 0.7f);
  g.velocity = drag ? engine::Vec2(random_.range(-20.0f, 20.0f), random_.range(-20.0f, 20.0f))
                    : engine::Vec2(0, 0);
  // The range depends on the kind: a tap lasts 1 to 4 frames, a drag at least 8, so that it covers
  // some distance.
  g.until = drag ? Hold(8, 90) : Hold(1, 4);
  if (mouse) {
    // The pointer moves first, so that the press lands at the new place.
    input_.move_mouse(g.at);
    input_.press_mouse(g.button);
  } else {
    // Each touch gets a fresh number, so a new finger is not mistaken for an earlier one.
    g.touch = ++touch_ids_;
    input_.touch_down(g.touch, g.at);
  }
  if (control) controls_pressed_.insert(name);
  const std::string by = mouse ? engine::concat("mouse button ", static_cast<int>(g.button))
                               : engine::concat("touch ", g.touch);
  Note(engine::concat(drag ? "drag " : "press ", control ? "\"" + name + "\"" : "the screen",
                      " at ", Where(g.at), " by ", by));
}

bool Monkey::PickControl(engine::Vec2& at, std::string& name) {
  if (!ui_) return false;
  pressable_.clear();
  for (engine::ui::HitArea* area : ui_->hit_areas()) {
    const engine::ui::Widget* widget = area->widget();
    if (!area->active_and_enabled() || !widget) continue;
    const engine::Vec2 centre = widget->rect().center();
    // Keeps only areas that would themselves get a press at their centre, which leaves out those
    // covered by something else.
    if (widget->takes_input_at(centre) && ui_->hit_test(centre) == area) pressable_.push_back(area);
  }
  if (pressable_.empty()) return false;
  engine::ui::HitArea& area = *pressable_[random_.range(0, static_cast<int>(pressable_.size()))];
  const engine::ui::Rect& rect = area.widget()->rect();
  // Aims within the middle 60% of the control. If something else lies over that point, the centre
  // is used, which the loop above has shown to hit.
  at = rect.at({random_.range(0.2f, 0.8f), random_.range(0.2f, 0.8f)});
  if (ui_->hit_test(at) != &area) at = rect.center();
  name = area.object().name();
  return true;
}

void Monkey::PressKey() {
  // The number of slots limits how many keys are down at once; with none free, nothing is pressed.
  auto free = std::find_if(keys_.begin(), keys_.end(), [](const auto& k) { return k.until < 0; });
  if (free == keys_.end()) return;
  const bool game_key = random_.value() < 0.5f;
  free->what = game_key ? kGameKeys[random_.range(0, static_cast<int>(std::size(kGameKeys)))]
                        : Keys()[random_.range(0, static_cast<int>(Keys().size()))];
  // A key already held by another slot is skipped, because the earlier release would end both
  // presses. The slot's `until` is still negative, so it stays free.
  if (std::any_of(keys_.begin(), keys_.end(), [&](const auto& k) {
        return &k != &*free && k.until >= 0 && k.what == free->what;
      }))
    return;
  free->until = Hold(1, 90);
  input_.press(free->what);
  Note(engine::concat("key ", static_cast<int>(free->what)));
}

void Monkey::PressPadButton() {
  auto free =
      std::find_if(buttons_.begin(), buttons_.end(), [](const auto& b) { return b.until < 0; });
  if (free == buttons_.end()) return;
  free->what = static_cast<engine::PadButton>(random_.range(0, engine::kPadButtonCount));
  // The same rule as for keys: one slot per held button.
  if (std::any_of(buttons_.begin(), buttons_.end(), [&](const auto& b) {
        return &b != &*free && b.until >= 0 && b.what == free->what;
      }))
    return;
  free->until = Hold(1, 60);
  input_.pad_button(kPad, free->what, true);
  Note(engine::concat("pad button ", static_cast<int>(free->what)));
}

void Monkey::PushStick() {
  const auto axis = static_cast<engine::PadAxis>(random_.range(0, engine::kPadAxisCount));
  const bool trigger =
      axis == engine::PadAxis::kLeftTrigger || axis == engine::PadAxis::kRightTrigger;
  // Triggers rest at 0 and go one way, while stick axes go both ways.
  const float value = random_.range(trigger ? 0.0f : -1.0f, 1.0f);
  input_.pad_axis(kPad, axis, value);
  sticks_.until = Hold(10, 150);
  Note(engine::concat("pad axis ", static_cast<int>(axis), " to ", value));
}

// Logs changes only. When no window is left the stored name becomes empty, so the same window is
// logged again if it reopens.
void Monkey::WatchWindows() {
  static const std::string kNone;
  const engine::ui::Window* top = ui_ ? ui_->top_window() : nullptr;
  const std::string& name = top ? top->object().name() : kNone;
  if (name == top_window_) return;
  top_window_ = name;
  if (name.empty()) return;
  windows_seen_.insert(name);
  engine::log_debug("monkey frame ", frame_, ": \"", name, "\" on top");
}

bool Monkey::PlayOn() {
  // Left standing, the request would make the frame loop ask again after the next frame.
  input_.cancel_quit();
  ++rounds_;
  engine::log_debug("monkey frame ", frame_, ": quit; round ", rounds_, " starts at the menu");
  // Goes through the game's controller if there is one, and otherwise loads the menu directly.
  if (GameController* controller = GameController::Instance())
    controller->MoveToMenu();
  else
    world_.load_scene(SceneIndex::MENU);
  return true;
}

// Never gives 0: a run without errors goes on until --frames or a signal ends it.
std::optional<int> Monkey::verdict() const {
  if (errors_ == 0) return std::nullopt;
  return 1;
}

// The failure line appears only after an error; the totals are printed either way.
void Monkey::PrintSummary(std::ostream& out) const {
  if (errors_ > 0)
    out << "monkey failed: an error was logged (" << first_error_ << ") after " << last_ << '\n';
  out << "monkey: " << frame_ << " frames, " << world_.time().time << " s of game time, "
      << presses_ << " presses, " << rounds_ << " rounds; windows on top:";
  for (const std::string& w : windows_seen_) out << " \"" << w << "\"";
  out << "; controls pressed:";
  for (const std::string& c : controls_pressed_) out << " \"" << c << "\"";
  out << '\n';
}

}  // namespace app
