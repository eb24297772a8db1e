/*
 * Turns SDL's event queue into calls on input_. poll_input begins the input's frame, lets the OS
 * services poll, then gives each queued event to handle. Pointer and touch events are scaled by
 * the window sizes kept in input_, which the constructor sets from the window and refresh_sizes
 * renews. open_pads_ owns the open controllers until close_pad or the destructor closes them, and
 * sdl_ says whether SDL was started here.
 */
#include "engine/platform/platform_system.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/platform/window.h"
#include "engine/platform/x11_watch.h"

namespace engine {
namespace {

// SDL counts the starts of each part, so the destructor must quit the same parts the constructor
// started.
constexpr Uint32 kSdlParts = SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER;

// handle casts SDL's scancodes, buttons and axes straight to our enums; if these numbers drift
// apart, the build stops here.
static_assert(static_cast<int>(Key::kA) == SDL_SCANCODE_A);
static_assert(static_cast<int>(Key::k1) == SDL_SCANCODE_1);
static_assert(static_cast<int>(Key::kF11) == SDL_SCANCODE_F11);
static_assert(static_cast<int>(Key::kUp) == SDL_SCANCODE_UP);
static_assert(static_cast<int>(Key::kRightGui) == SDL_SCANCODE_RGUI);
static_assert(kKeyCount == SDL_NUM_SCANCODES);
static_assert(kPadButtonCount == SDL_CONTROLLER_BUTTON_MAX);
static_assert(kPadAxisCount == SDL_CONTROLLER_AXIS_MAX);
static_assert(static_cast<int>(PadButton::kDpadRight) == SDL_CONTROLLER_BUTTON_DPAD_RIGHT);

// Leaves `out` untouched for a button it doesn't know, so callers must check the result before
// reading it.
bool mouse_button_of(Uint8 sdl, MouseButton& out) {
  switch (sdl) {
    case SDL_BUTTON_LEFT:
      out = MouseButton::kLeft;
      return true;
    case SDL_BUTTON_MIDDLE:
      out = MouseButton::kMiddle;
      return true;
    case SDL_BUTTON_RIGHT:
      out = MouseButton::kRight;
      return true;
    case SDL_BUTTON_X1:
      out = MouseButton::kBack;
      return true;
    case SDL_BUTTON_X2:
      out = MouseButton::kForward;
      return true;
    default:
      return false;
  }
}

// -32768 / 32767 falls just below -1, so the low end is clamped; 32767 gives exactly 1.
float axis_value(Sint16 raw) {
  return std::max(-1.0f, static_cast<float>(raw) / 32767.0f);
}

}  // namespace

PlatformSystem::PlatformSystem(InputFeed feed, Window* window) : window_(window) {
  if (window) input_.set_size(window->size(), window->drawable_size());
  if (feed != InputFeed::kSdlEvents) return;
  // On failure sdl_ stays false, so poll_input leaves the queue alone and the destructor quits
  // nothing.
  if (SDL_InitSubSystem(kSdlParts) != 0) {
    log_warning("input: SDL events could not start (", SDL_GetError(), "); input is injected only");
    return;
  }
  sdl_ = true;
}

PlatformSystem::~PlatformSystem() {
  if (!sdl_) return;
  for (OpenPad& pad : open_pads_)
    if (pad.controller) SDL_GameControllerClose(pad.controller);
  SDL_QuitSubSystem(kSdlParts);
}

void PlatformSystem::poll_input() {
  // Comes before the events, so that they fall into the new frame.
  input_.begin_frame();
  os_->poll();
  if (!sdl_) return;
  SDL_Event event;
  while (SDL_PollEvent(&event)) handle(event);
  // A window lost from outside ends the game as a close would: saving first.
  if (x11::window_lost()) input_.request_quit();
}

float PlatformSystem::point_scale() const {
  // 1280 points on 2560 pixels give 2. A width of 0 gives 1 instead of a division by zero. The
  // ratio of the widths serves both axes.
  const WindowState& w = input_.window();
  return w.size.width > 0 ? static_cast<float>(w.drawable_size.width) / w.size.width : 1.0f;
}

void PlatformSystem::refresh_sizes(std::uint32_t window_id) {
  // A queued event can outlive its window; then the old sizes stay.
  SDL_Window* window = SDL_GetWindowFromID(window_id);
  if (!window) return;
  PixelSize size, drawable;
  SDL_GetWindowSize(window, &size.width, &size.height);
  SDL_GL_GetDrawableSize(window, &drawable.width, &drawable.height);
  input_.set_size(size, drawable);
}

// device_index is a place in SDL's current device list and can shift; the instance id read from
// the opened pad stays with it, and later events carry that id.
void PlatformSystem::open_pad(int device_index) {
  SDL_GameController* controller = SDL_GameControllerOpen(device_index);
  if (!controller) {
    log_warning("input: a game pad could not be opened: ", SDL_GetError());
    return;
  }
  const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
  auto free_slot = std::find_if(open_pads_.begin(), open_pads_.end(),
                                [&](const OpenPad& p) { return p.id == id || !p.controller; });
  // Already open (SDL tells of pads present at start twice), or no room: keep SDL's count even.
  if (free_slot == open_pads_.end() || free_slot->id == id) {
    SDL_GameControllerClose(controller);
    return;
  }
  *free_slot = OpenPad{id, controller};
  const char* name = SDL_GameControllerName(controller);
  input_.pad_added(id, name ? name : "game pad");
  log_info("input: game pad plugged in: ", name ? name : "(no name)");
}

// `id` is the instance id. A pad that found no slot is not in open_pads_, so its removal passes
// without effect.
void PlatformSystem::close_pad(int id) {
  for (OpenPad& pad : open_pads_) {
    if (pad.id != id || !pad.controller) continue;
    SDL_GameControllerClose(pad.controller);
    // Emptying the slot frees it for another pad and keeps the destructor from closing this
    // controller again.
    pad = OpenPad{};
    input_.pad_removed(id);
    log_info("input: game pad unplugged");
    return;
  }
}

void PlatformSystem::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      input_.request_quit();
      break;
    case SDL_KEYDOWN:
      if (!e.key.repeat) input_.press(static_cast<Key>(e.key.keysym.scancode));
      break;
    case SDL_KEYUP:
      input_.release(static_cast<Key>(e.key.keysym.scancode));
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID)
        input_.move_mouse(Vec2(e.motion.x, e.motion.y) * point_scale());
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      MouseButton button;
      if (e.button.which == SDL_TOUCH_MOUSEID || !mouse_button_of(e.button.button, button)) break;
      // Moves first, so that the press lands where the click happened even if no motion event came
      // before it.
      input_.move_mouse(Vec2(e.button.x, e.button.y) * point_scale());
      if (e.type == SDL_MOUSEBUTTONDOWN)
        input_.press_mouse(button);
      else
        input_.release_mouse(button);
      break;
    }
    case SDL_MOUSEWHEEL:
      if (e.wheel.which != SDL_TOUCH_MOUSEID) {
        // SDL reverses the values when the system scrolls the flipped way; -1 turns them back, so
        // 1.5 becomes -1.5.
        const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        input_.scroll(Vec2(e.wheel.preciseX, e.wheel.preciseY) * flip);
      }
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Finger positions run from 0 to 1 across the window, so they scale by the drawable size,
      // not by point_scale: 0.5 of 2560 pixels is 1280.
      const PixelSize d = input_.window().drawable_size;
      const Vec2 at(e.tfinger.x * static_cast<float>(d.width),
                    e.tfinger.y * static_cast<float>(d.height));
      if (e.type == SDL_FINGERDOWN)
        input_.touch_down(e.tfinger.fingerId, at);
      else if (e.type == SDL_FINGERMOTION)
        input_.touch_move(e.tfinger.fingerId, at);
      else
        input_.touch_up(e.tfinger.fingerId, at);
      break;
    }
    case SDL_CONTROLLERDEVICEADDED:
      open_pad(e.cdevice.which);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      close_pad(e.cdevice.which);
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (e.cbutton.button < kPadButtonCount)
        input_.pad_button(e.cbutton.which, static_cast<PadButton>(e.cbutton.button),
                          e.type == SDL_CONTROLLERBUTTONDOWN);
      break;
    case SDL_CONTROLLERAXISMOTION:
      if (e.caxis.axis < kPadAxisCount)
        input_.pad_axis(e.caxis.which, static_cast<PadAxis>(e.caxis.axis),
                        axis_value(e.caxis.value));
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          input_.set_focus(true);
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          input_.set_focus(false);
          break;
        // Comes for the player's resizing and for size changes the program makes, unlike
        // SDL_WINDOWEVENT_RESIZED.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          refresh_sizes(e.window.windowID);
          break;
        case SDL_WINDOWEVENT_CLOSE:
          input_.request_quit();
          break;
        default:
          break;
      }
      break;
    default:
      break;
  }
}

}  // namespace engine
