/*
 * Both handlers feed one flag, g_lost, which window_lost() reports to whoever polls it. Nothing
 * here clears it, so a loss is final for the process.
 */
#include "engine/platform/x11_watch.h"

#include <X11/Xlib.h>

#include <atomic>

#include "engine/core/log.h"

namespace engine::x11 {
namespace {

std::atomic<bool> g_lost{false};
bool g_errors_watched = false;

int on_error(Display* display, XErrorEvent* error) {
  if (error->error_code == BadWindow || error->error_code == BadDrawable) {
    // exchange() returns the old value, so only the first loss is logged, however many later
    // requests fail on the same dead window.
    if (!g_lost.exchange(true)) log_warning("window: the window was destroyed from outside");
    return 0;
  }
  char text[160] = "";
  if (display) XGetErrorText(display, error->error_code, text, sizeof text);
  log_warning("window: X error ", static_cast<int>(error->error_code), " (", text,
              ") on request ", static_cast<int>(error->request_code), "; going on");
  return 0;
}

// Called where Xlib would exit; returning leaves the dead display refusing every later request.
void on_lost_display(Display*, void*) {
  if (!g_lost.exchange(true)) log_warning("window: the connection to the display was lost");
}

}  // namespace

void watch(void* display) {
  if (!g_errors_watched) XSetErrorHandler(on_error);
  g_errors_watched = true;
  // Xlib keeps the error handler per process but this exit handler per display, so it is set on
  // each call.
  if (display) XSetIOErrorExitHandler(static_cast<Display*>(display), on_lost_display, nullptr);
}

bool window_lost() { return g_lost; }

}  // namespace engine::x11
