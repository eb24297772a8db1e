/*
 * Builds, edits, inspects and saves RGBA images held as one tightly packed byte array, with pixel
 * (x, y) starting at byte (y * width + x) * 4. Colours go in through pack_color and come out as
 * bytes / 255. The opacity and uniformity tests share one walk over the pixels a filtered lookup
 * can touch, which stops at the first mismatch.
 */
#include "engine/render/image.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>

#include "engine/core/log.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb_image_write.h>

namespace engine {

Image::Image(int w, int h, std::uint32_t fill) : width(w), height(h), rgba(std::size_t(w) * h * 4) {
  for (std::size_t i = 0; i < rgba.size(); i += 4) std::memcpy(&rgba[i], &fill, 4);
}

Vec4 Image::pixel(int x, int y) const {
  const std::uint8_t* p = &rgba[(std::size_t(y) * width + x) * 4];
  return Vec4(p[0], p[1], p[2], p[3]) / 255.0f;
}

void Image::set_pixel(int x, int y, Vec4 color) {
  const std::uint32_t packed = pack_color(color);
  std::memcpy(&rgba[(std::size_t(y) * width + x) * 4], &packed, 4);
}

void Image::blit(const Image& source, int x, int y) {
  assert(x >= 0 && y >= 0 && x + source.width <= width && y + source.height <= height);
  for (int row = 0; row < source.height; ++row)
    std::memcpy(&rgba[(std::size_t(y + row) * width + x) * 4],
                &source.rgba[std::size_t(row) * source.width * 4], std::size_t(source.width) * 4);
}

Vec4 hex_color(std::uint32_t rrggbb, float alpha) {
  return {((rrggbb >> 16) & 0xff) / 255.0f, ((rrggbb >> 8) & 0xff) / 255.0f, (rrggbb & 0xff) / 255.0f,
          alpha};
}

template <class Each>
bool Image::all_within(Vec2 min, Vec2 max, Each each) const {
  if (rgba.empty()) return false;
  // A filtered lookup reaches half a pixel beyond its point: one pixel of margin covers it.
  const auto first = [](float t, int size) { return std::clamp(int(std::floor(t * float(size))) - 1, 0, size - 1); };
  // Together with `first`, 0.25 to 0.5 across 8 pixels gives floor(2) - 1 = 1 to ceil(4) = 4. The
  // clamp keeps coordinates outside 0..1 on the edge pixels.
  const auto last = [](float t, int size) { return std::clamp(int(std::ceil(t * float(size))), 0, size - 1); };
  const Vec2 lo = glm::min(min, max), hi = glm::max(min, max);
  for (int y = first(lo.y, height); y <= last(hi.y, height); ++y)
    for (int x = first(lo.x, width); x <= last(hi.x, width); ++x)
      if (!each(&rgba[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4])) return false;
  return true;
}

bool Image::opaque_within(Vec2 min, Vec2 max) const {
  return all_within(min, max, [](const std::uint8_t* p) { return p[3] == 255; });
}

std::optional<Vec4> Image::uniform_within(Vec2 min, Vec2 max) const {
  // Points at the first pixel visited, which the others are compared with. An empty image makes
  // all_within false, so a true result means a pixel was visited and this is set when read below.
  const std::uint8_t* seen = nullptr;
  const bool alike = all_within(min, max, [&](const std::uint8_t* p) {
    if (!seen) seen = p;
    return std::memcmp(p, seen, 4) == 0;
  });
  if (!alike) return std::nullopt;
  return Vec4(seen[0], seen[1], seen[2], seen[3]) / 255.0f;
}

std::uint32_t pack_color(Vec4 color) {
  // The cast truncates, so adding 0.5 first rounds to nearest: 0.5 becomes 128.0, stored as 128,
  // and 1 becomes 255.5, stored as 255.
  const auto byte = [](float c) { return std::uint32_t(std::clamp(c, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return byte(color.r) | byte(color.g) << 8 | byte(color.b) << 16 | byte(color.a) << 24;
}

bool write_png(const std::filesystem::path& path, const Image& image) {
  if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4)) {
    log_error("could not write the image ", path.string());
    return false;
  }
  return true;
}

}  // namespace engine
