/*
 * Checks where a window is placed at start, given an optional remembered rectangle, the usable
 * areas of the displays and a wanted size. A remembered place is used as it is when it fits the
 * rules; otherwise the wanted size is fitted into a display and centred.
 */
#include "engine/platform/window_place.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::PixelRect;
using engine::place_window;

// A 1280 x 720 screen with a 32-point panel at the top.
const std::vector<PixelRect> kSmallScreen{{0, 32, 1280, 688}};

TEST(PlaceWindow, AFirstStartFitsTheUsableAreaKeepingTheShape) {
  // 720 is higher than the 688 usable, so both sides shrink; at 16:9 the width can be at most
  // about 1223.
  const PixelRect place = place_window(std::nullopt, kSmallScreen, {1280, 720});
  EXPECT_LE(place.height, 688);
  EXPECT_GE(place.y, 32);
  // Sizes are whole numbers, so the shape can be slightly off.
  EXPECT_NEAR(static_cast<double>(place.width) / place.height, 16.0 / 9.0, 0.01);
  EXPECT_EQ(place.x, (1280 - place.width) / 2);
}

TEST(PlaceWindow, ALargeScreenGetsTheWantedSizeCentred) {
  const std::vector<PixelRect> big{{0, 0, 2560, 1400}};
  // Centred: (2560 - 1280) / 2 = 640 and (1400 - 720) / 2 = 340.
  EXPECT_EQ(place_window(std::nullopt, big, {1280, 720}), (PixelRect{640, 340, 1280, 720}));
}

TEST(PlaceWindow, TheRememberedPlaceIsKeptWhileItLiesOnADisplay) {
  const PixelRect kept{100, 80, 900, 600};
  EXPECT_EQ(place_window(kept, kSmallScreen, {1280, 720}), kept);
}

TEST(PlaceWindow, ARememberedPlaceOffEveryDisplayOrTooSmallIsFittedAnew) {
  // The first lies outside the display; the second lies on it but is too small. Both must give the
  // same result as having no remembered place.
  for (const PixelRect remembered : {PixelRect{3000, 2000, 900, 600}, PixelRect{10, 40, 300, 200}})
    EXPECT_EQ(place_window(remembered, kSmallScreen, {1280, 720}),
              place_window(std::nullopt, kSmallScreen, {1280, 720}));
}

TEST(PlaceWindow, NeverBelowTheMinimumSize) {
  const std::vector<PixelRect> tiny{{0, 0, 640, 400}};
  // A 16:9 window fits here at 640 x 360 at most; the minimum size holds whatever the fit gives.
  const PixelRect place = place_window(std::nullopt, tiny, {1280, 720});
  EXPECT_GE(place.width, engine::kMinimumWindowSize.width);
  EXPECT_GE(place.height, engine::kMinimumWindowSize.height);
}

}  // namespace
