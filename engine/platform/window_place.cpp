/*
 * Keeps the remembered window rectangle if enough of it lies on a display, else shrinks and
 * centres the wanted one.
 */
#include "engine/platform/window_place.h"

#include <algorithm>

namespace engine {
namespace {

long long overlap(const PixelRect& a, const PixelRect& b) {
  const long long w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
  const long long h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
  // Both must be positive: two negative gaps would multiply to a positive area.
  return w > 0 && h > 0 ? w * h : 0;
}

bool still_fits(const PixelRect& place, std::span<const PixelRect> usable, PixelSize minimum) {
  if (place.width < minimum.width || place.height < minimum.height)
    return false;
  const long long area = static_cast<long long>(place.width) * place.height;
  // 1280x720 at x 1600 on a 1920x1080 area overlaps by 320x720, exactly a quarter, and stays.
  // Areas are tested singly, not summed.
  return std::any_of(usable.begin(), usable.end(),
                     [&](const PixelRect& u) { return overlap(place, u) * 4 >= area; });
}

}  // namespace

PixelRect place_window(const std::optional<PixelRect>& remembered,
                       std::span<const PixelRect> usable, PixelSize wanted, PixelSize minimum) {
  if (remembered && still_fits(*remembered, usable, minimum)) return *remembered;
  if (usable.empty()) return {0, 0, wanted.width, wanted.height};
  const PixelRect& area = usable.front();
  // 1280x720 in 1024x768 shrinks by 0.8 to 1024x576; the 1.0 keeps it from growing.
  const double shrink = std::min({1.0, static_cast<double>(area.width) / wanted.width,
                                  static_cast<double>(area.height) / wanted.height});
  // The minimum wins over the area: 800 wide in 640 starts 80 left of it.
  const int width = std::max(minimum.width, static_cast<int>(wanted.width * shrink));
  const int height = std::max(minimum.height, static_cast<int>(wanted.height * shrink));
  return {area.x + (area.width - width) / 2, area.y + (area.height - height) / 2, width, height};
}

}  // namespace engine
