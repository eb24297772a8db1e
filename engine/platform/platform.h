#pragma once
// The platform: everything that talks to the machine, on SDL2 (this folder is the only one that
// includes SDL). Game code sees our types only.
//
//   PlatformSystem  (platform_system.h) the frame's input step; holds Input and OsServices
//   Input           (input.h)   per-frame keys, mouse, touches, pads, window events; plain C++,
//                               fed by SDL, tests or the autoplayer alike
//   Key, key_name   (keys.h)    keys by physical position, named by the player's layout
//   Window          (window.h)  the window with an OpenGL 3.3 core context
//   AudioDevice     (audio_device.h) the sound card pulling the AudioSystem's mixer
//   OsServices      (os_services.h) open an address, share a text, write a mail
//
// Ways of running: windowed = Window + PlatformSystem(kSdlEvents) + AudioDevice +
// DesktopOsServices; offscreen and headless = PlatformSystem() alone (no SDL is started), with
// the AudioSystem moving sound on by time and OS requests recorded.

#include "engine/platform/audio_device.h"
#include "engine/platform/input.h"
#include "engine/platform/keys.h"
#include "engine/platform/os_services.h"
#include "engine/platform/platform_system.h"
#include "engine/platform/window.h"
