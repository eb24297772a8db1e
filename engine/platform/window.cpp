#include "engine/platform/window.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <cstdlib>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/x11_watch.h"

namespace engine {
namespace {

void ask_for_gl(int msaa_samples) {
  SDL_GL_ResetAttributes();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, msaa_samples > 0 ? 1 : 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, msaa_samples);
}

// The usable areas of the displays, first display first.
std::vector<PixelRect> usable_areas() {
  std::vector<PixelRect> areas;
  for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
    SDL_Rect r;
    if (SDL_GetDisplayUsableBounds(i, &r) == 0) areas.push_back({r.x, r.y, r.w, r.h});
  }
  return areas;
}

// Made hidden, so that it shows only once it has its place.
SDL_Window* create(const WindowSettings& s, const PixelRect& place, int msaa_samples) {
  ask_for_gl(msaa_samples);
  Uint32 flags =
      SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
  return SDL_CreateWindow(s.title.c_str(), place.x, place.y, place.width, place.height, flags);
}

// A window manager frames a shown window a moment later. Until then SDL knows no borders, and a
// place asked for would put the frame, not the window, there: a window opened where it was
// would creep down by its title bar at every start. Waits briefly (none may come: no manager).
void wait_for_frame(SDL_Window* window) {
  constexpr int kTries = 10;       // [Units: tries]
  constexpr Uint32 kPauseMs = 10;  // [Units: ms] between tries
  for (int i = 0; i < kTries; ++i) {
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) == 0 && (top || left))
      return;
    SDL_PumpEvents();  // keeps the events queued for the game
    SDL_Delay(kPauseMs);
  }
}

// A first start fits the whole window, its title bar and frame included, into the usable area.
void place_frame(SDL_Window* window, const WindowSettings& s) {
  int top = 0, left = 0, bottom = 0, right = 0;
  if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0) return;
  std::vector<PixelRect> areas = usable_areas();
  for (PixelRect& a : areas) a = {a.x + left, a.y + top, a.width - left - right, a.height - top - bottom};
  const PixelRect place = place_window(std::nullopt, areas, s.size, s.minimum);
  SDL_SetWindowSize(window, place.width, place.height);
  SDL_SetWindowPosition(window, place.x, place.y);
}

// On X11, errors for a vanished window must not end the process before the game saves.
void watch_x11(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  x11::watch(info.info.x11.display);
}

std::unique_ptr<Window> fail(std::string* error, const char* what) {
  if (error) *error = std::string(what) + ": " + SDL_GetError();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return nullptr;
}

// SDL falls back to drivers that show nothing when there is no display; a window nobody can
// see is not what the windowed way is for, unless SDL_VIDEODRIVER asks for one by name.
bool shows_nothing(const char* driver) {
  const std::string_view name = driver ? driver : "";
  return !std::getenv("SDL_VIDEODRIVER") && (name == "offscreen" || name == "dummy");
}

}  // namespace

std::unique_ptr<Window> Window::open(const WindowSettings& settings, std::string* error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    if (error) *error = std::string("no display to open a window on: ") + SDL_GetError();
    return nullptr;
  }
  if (shows_nothing(SDL_GetCurrentVideoDriver())) {
    if (error)
      *error =
          "no display to open a window on (DISPLAY and WAYLAND_DISPLAY are unset); run on a "
          "desktop, under xvfb-run, or offscreen";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  const PixelRect place = place_window(settings.remembered, usable_areas(), settings.size, settings.minimum);
  // Multisampling is a nicety: a driver that refuses it still gets a window.
  SDL_Window* window = create(settings, place, settings.msaa_samples);
  if (!window && settings.msaa_samples > 0) window = create(settings, place, 0);
  if (!window) return fail(error, "the window could not be opened");
  SDL_SetWindowMinimumSize(window, settings.minimum.width, settings.minimum.height);
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) {
    SDL_DestroyWindow(window);
    return fail(error, "no OpenGL 3.3 core context");
  }
  watch_x11(window);
  std::unique_ptr<Window> result(new Window(window, context));
  SDL_ShowWindow(window);
  // The frame is known once a window manager has put it round the shown window.
  wait_for_frame(window);
  if (settings.remembered && place == *settings.remembered) {
    SDL_SetWindowPosition(window, place.x, place.y);
  } else {
    place_frame(window, settings);
  }
  result->windowed_ = result->place();
  if (settings.fullscreen) result->set_fullscreen(true);
  if (!result->set_swap_interval(settings.vsync ? 1 : 0) && settings.vsync)
    log_warning("window: vsync refused by the driver: ", SDL_GetError());
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window, &w, &h);
  log_info("window: ", w, "x", h, " pixels, OpenGL on ", SDL_GetCurrentVideoDriver());
  return result;
}

Window::Window(SDL_Window* window, void* context) : window_(window), context_(context) {}

Window::~Window() {
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

PixelSize Window::size() const {
  PixelSize s;
  SDL_GetWindowSize(window_, &s.width, &s.height);
  return s;
}

PixelRect Window::place() const {
  if (fullscreen_) return windowed_;
  PixelRect r;
  SDL_GetWindowPosition(window_, &r.x, &r.y);
  SDL_GetWindowSize(window_, &r.width, &r.height);
  return r;
}

PixelSize Window::drawable_size() const {
  PixelSize s;
  SDL_GL_GetDrawableSize(window_, &s.width, &s.height);
  return s;
}

void Window::set_fullscreen(bool fullscreen) {
  if (fullscreen == fullscreen_) return;
  if (fullscreen) windowed_ = place();
  if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    log_warning("window: fullscreen could not change: ", SDL_GetError());
    return;
  }
  fullscreen_ = fullscreen;
}

bool Window::set_swap_interval(int interval) {
  const bool done = SDL_GL_SetSwapInterval(interval) == 0;
  swap_interval_ = done ? interval : 0;
  if (!done) SDL_GL_SetSwapInterval(0);
  return done;
}

double Window::refresh_rate() const {
  SDL_DisplayMode mode{};
  const int display = SDL_GetWindowDisplayIndex(window_);
  if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
  return mode.refresh_rate;
}

bool Window::hidden() const {
  return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

void Window::make_current() {
  SDL_GL_MakeCurrent(window_, context_);
}

void Window::swap() {
  SDL_GL_SwapWindow(window_);
}

std::uint32_t Window::id() const {
  return SDL_GetWindowID(window_);
}

}  // namespace engine
