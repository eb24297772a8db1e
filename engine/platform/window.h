#pragma once
// The game's window (SDL2) with an OpenGL 3.3 core context, current on the thread that opened
// it; the renderer draws into the current context and the loop calls swap() once per frame.
// Resizable, aware of high-density screens (drawable_size() is in pixels, size() in window
// points), fullscreen on the desktop's resolution when asked, vsync on by default.
//
// Costs: opening takes a display and a GL driver (tens of milliseconds); swap() waits for the
// display's refresh while vsync is on.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/input.h"
#include "engine/platform/window_place.h"

struct SDL_Window;

namespace engine {

struct WindowSettings {
  std::string title = "School Rescue";
  PixelSize size{1280, 720};  // [Units: window points] [Limit: > 0] the wanted shape
  // Where it was when it last closed (see place_window); absent: fitted to the display.
  std::optional<PixelRect> remembered;
  bool fullscreen = false;
  bool vsync = true;
  int msaa_samples = 4;  // [Limit: 0, 2, 4 or 8] 0 = none; falls back to none if refused
  PixelSize minimum = kMinimumWindowSize;  // [Units: window points] the player can't go below
};

class Window {
 public:
  // Opens the window and makes its context current. Null when there is no display or no
  // OpenGL 3.3 core; then `error` (if given) says why.
  static std::unique_ptr<Window> open(const WindowSettings& settings, std::string* error = nullptr);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  PixelSize size() const;
  // [Units: window points] Its place on the desktop while windowed; in fullscreen, the place it
  // had before and goes back to.
  PixelRect place() const;
  PixelSize drawable_size() const;
  bool fullscreen() const { return fullscreen_; }
  // Borderless on the whole screen at the desktop's resolution, or back to the window.
  void set_fullscreen(bool fullscreen);
  void toggle_fullscreen() { set_fullscreen(!fullscreen_); }
  // 0: swaps do not wait; n: each swap waits for the n-th refresh of the display (vsync).
  int swap_interval() const { return swap_interval_; }
  // False when the driver refuses (then swaps do not wait).
  bool set_swap_interval(int interval);
  // [Units: Hz] The refresh rate of the display the window is on; 0 when unknown.
  double refresh_rate() const;
  // Minimised or hidden: nothing it draws can be seen.
  bool hidden() const;

  void make_current();
  // Shows the frame drawn since the last swap.
  void swap();
  // SDL's id of the window (window events name it).
  std::uint32_t id() const;

 private:
  Window(SDL_Window* window, void* context);

  SDL_Window* window_;
  void* context_;  // SDL_GLContext
  bool fullscreen_ = false;
  int swap_interval_ = 0;
  PixelRect windowed_;  // kept while fullscreen
};

}  // namespace engine
