#pragma once
// Xlib ends the process with code 1, saving nothing, on an X error nobody handles and on a lost
// display connection. A window destroyed from outside the game raises such an error (BadWindow,
// BadDrawable) at its next swap. This watch handles them instead: the window counts as lost, and
// the platform asks the game to quit the ordinary way, which saves first. Other X errors are
// logged and passed over. Where the window is not on X11 nothing is watched.

namespace engine::x11 {

// Installs the handlers (once per process) for Xlib's `display` (a Display*; null: errors only).
void watch(void* display);
// The window vanished or the display was lost since watch().
bool window_lost();

}  // namespace engine::x11
