#pragma once
// The random player of --monkey. It knows nothing of the game: each frame it may start a
// gesture on a free channel of the devices a player has, all drawn from its own seeded source,
// so that a seed repeats a run exactly:
//   pointer  a click or a drag, by the mouse or by a finger, on one of the interactive controls
//            the UI shows on top at that moment (found by walking the UI's hit areas, so a new
//            control is pressed without a change here), or on an empty spot (the camera)
//   keys     any key of the keyboard but the screenshot key, held for a moment
//   pad      its own game pad's buttons, sticks and triggers; now and then it is unplugged
//   window   the wheel, and now and then a lost focus
// Quitting to the desktop is taken back and the next round starts at the menu. Each press and
// each window that comes on top is logged at debug level; the run fails (exit 1, one line) once
// an error is logged, and a frame that never ends stops the program (exit 4).
//
// It joins the frame right after the platform's poll, as a device's events would arrive.
// Costs per frame: a look at the hit areas when it starts a pointer gesture; only the line of a
// press allocates.

#include <array>
#include <cstdint>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "app/stall_watch.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/platform/input.h"
#include "engine/scene/frame_system.h"

namespace engine {
class PlatformSystem;
class World;
namespace ui {
class HitArea;
class UiSystem;
}  // namespace ui
}  // namespace engine

namespace app {

class Monkey final : public engine::FrameSystem {
 public:
  // Joins `world` after `platform`; both must outlive the monkey, as must the world's UI.
  Monkey(engine::World& world, engine::PlatformSystem& platform, std::uint64_t seed);
  ~Monkey() override;
  Monkey(const Monkey&) = delete;
  Monkey& operator=(const Monkey&) = delete;

  void poll_input() override;
  // After the player quit: takes the quit back and starts the next round at the menu.
  bool PlayOn();
  // 1 once an error was logged; empty while all is well.
  std::optional<int> verdict() const;
  // One line: frames, presses, rounds, the windows seen on top and the controls pressed.
  void PrintSummary(std::ostream& out) const;

 private:
  template <class T>
  struct Held {
    T what{};
    std::int64_t until = -1;  // the frame it is let go in; -1: free
  };
  struct Gesture {
    bool mouse = false;
    engine::MouseButton button = engine::MouseButton::kLeft;
    std::int64_t touch = 0;
    engine::Vec2 at{0, 0};        // [Units: px]
    engine::Vec2 velocity{0, 0};  // [Units: px a frame]
    std::int64_t until = -1;
  };

  void LetGoOfExpired();
  void MovePointers();
  void StartGestures();
  void StartPointer(Gesture& gesture, bool mouse);
  // A random point of a control that a press there would reach; false when none shows.
  bool PickControl(engine::Vec2& at, std::string& name);
  void PressKey();
  void PressPadButton();
  void PushStick();
  void WatchWindows();
  std::int64_t Hold(int shortest, int longest);
  bool Chance(float per_frame) { return random_.value() < per_frame; }
  void Note(const std::string& what);

  engine::World& world_;
  engine::PlatformSystem& platform_;
  engine::Input& input_;
  engine::ui::UiSystem* ui_ = nullptr;
  engine::Random random_;
  StallWatch stall_;
  int log_sink_ = -1;
  int errors_ = 0;
  std::string first_error_;
  std::int64_t frame_ = 0;
  std::int64_t presses_ = 0;
  int rounds_ = 1;
  std::int64_t touch_ids_ = 0;
  std::array<Held<engine::Key>, 2> keys_{};
  std::array<Held<engine::PadButton>, 2> buttons_{};
  Held<int> sticks_;
  std::array<Gesture, 3> pointers_{};            // the mouse, then two fingers
  std::int64_t pad_back_at_ = -1;                // unplugged until this frame
  std::int64_t focus_back_at_ = -1;              // out of focus until this frame
  std::vector<engine::ui::HitArea*> pressable_;  // scratch of PickControl
  std::string top_window_;
  std::string last_;  // the last press, for a failed run
  std::set<std::string> windows_seen_;
  std::set<std::string> controls_pressed_;
};

}  // namespace app
