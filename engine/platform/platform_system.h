#pragma once
// The platform's part in the frame: at step 1 (poll_input) it starts the input's frame and,
// when it feeds from SDL, turns every queued SDL event into Input calls: keys (repeats
// dropped), the mouse (its points scaled to drawable pixels; the mouse events SDL makes up
// from touches are dropped, touches come as touches), touches, game pads (opened when plugged
// in, closed when unplugged, also while running) and the window's quit, focus and size.
// Components reach it through world().system<PlatformSystem>().
//
// Costs: one pass over the frame's events; nothing allocates but a pad being plugged in.

#include <array>
#include <string>

#include "engine/platform/input.h"
#include "engine/platform/os_services.h"
#include "engine/scene/frame_system.h"

union SDL_Event;
struct _SDL_GameController;

namespace engine {

class Window;

enum class InputFeed {
  kInjectedOnly,  // headless, offscreen and tests: only the Input calls feed it; no SDL at all
  kSdlEvents,     // the windowed way: SDL's event queue feeds it too
};

class PlatformSystem : public FrameSystem {
 public:
  // With kSdlEvents, starts SDL's event and game controller parts (the window starts video);
  // `window`, when given, must outlive the system and gives the starting sizes.
  explicit PlatformSystem(InputFeed feed = InputFeed::kInjectedOnly, Window* window = nullptr);
  ~PlatformSystem() override;
  PlatformSystem(const PlatformSystem&) = delete;
  PlatformSystem& operator=(const PlatformSystem&) = delete;

  Input& input() { return input_; }
  const Input& input() const { return input_; }
  // The game's window, or null in the headless and offscreen ways.
  Window* window() const { return window_; }
  // SDL feeds the input (false when asked for but SDL could not start; the reason is logged).
  bool feeds_from_sdl() const { return sdl_; }

  // The operating system's services for the game. By default requests are only recorded, so
  // that headless runs and tests never start a browser; the windowed way sets the desktop's.
  OsServices& os() { return *os_; }
  // `os` must outlive the system; null goes back to recording.
  void set_os_services(OsServices* os) { os_ = os ? os : &recorded_os_; }
  RecordingOsServices& recorded_os() { return recorded_os_; }

  void poll_input() override;
  // Turns one SDL event into Input calls (poll_input does this for the queue).
  void handle(const SDL_Event& event);

 private:
  void open_pad(int device_index);
  void close_pad(int id);
  void refresh_sizes(std::uint32_t window_id);
  float point_scale() const;

  struct OpenPad {
    int id = -1;
    _SDL_GameController* controller = nullptr;
  };

  Input input_;
  Window* window_ = nullptr;
  RecordingOsServices recorded_os_;
  OsServices* os_ = &recorded_os_;
  bool sdl_ = false;
  std::array<OpenPad, Input::kMaxPads> open_pads_{};
};

}  // namespace engine
