#include "engine/platform/x11_watch.h"

// Builds without X11 (Android): no window of ours is on an X display.
namespace engine::x11 {

void watch(void*) {}
bool window_lost() { return false; }

}  // namespace engine::x11
