#pragma once
// Where the game's window opens: the place it had when it last closed, if that still lies on a
// display, else a window of the wanted shape fitted into the usable area of the first display
// (its work area: without the panels and the title bar's room), centred there. Plain C++, so it
// is worked out and tested without a display.

#include <optional>
#include <span>

#include "engine/platform/input.h"

namespace engine {

// [Units: window points] A rectangle on the desktop, origin at the top left of the first display.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const PixelRect&) const = default;
};

// [Units: window points] The smallest window the game lets itself be made: the HUD's buttons
// still take a thumb or a mouse, and a window's card still fits.
inline constexpr PixelSize kMinimumWindowSize{800, 450};

// The window's place: `remembered` when at least a quarter of it lies on one of `usable` (and
// it is no smaller than `minimum`), else `wanted` shrunk to the first usable area (keeping its
// shape, never under `minimum`) and centred there. No usable area: `wanted` at the desktop's
// origin.
PixelRect place_window(const std::optional<PixelRect>& remembered,
                       std::span<const PixelRect> usable, PixelSize wanted,
                       PixelSize minimum = kMinimumWindowSize);

}  // namespace engine
