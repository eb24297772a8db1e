#pragma once
// Pixels in memory: 8-bit RGBA, rows from the top. Used for textures, atlases and screenshots.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct Image {
  Image() = default;
  Image(int w, int h, std::uint32_t fill = 0);

  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4 bytes

  // The pixel at (x, y) from the top left, each channel 0 to 1.
  Vec4 pixel(int x, int y) const;
  void set_pixel(int x, int y, Vec4 color);
  // Copies `source` with its top left at (x, y); it must fit.
  void blit(const Image& source, int x, int y);
  // Whether every pixel that filtered lookups between texture coordinates `min` and `max` can
  // reach is wholly opaque.
  bool opaque_within(Vec2 min, Vec2 max) const;
  // The colour of every pixel that those lookups can reach, if they are all one colour.
  std::optional<Vec4> uniform_within(Vec2 min, Vec2 max) const;

 private:
  // Calls `each(pixel's first byte)` for each pixel those lookups can reach while it returns true;
  // false when one returned false or there are no pixels.
  template <class Each>
  bool all_within(Vec2 min, Vec2 max, Each each) const;
};

// Linear 0..1 channels from 0xRRGGBB.
Vec4 hex_color(std::uint32_t rrggbb, float alpha = 1);
// Channels clamped to 0..1 as bytes, red in the lowest byte (the vertex colour layout).
std::uint32_t pack_color(Vec4 color);

// Writes a PNG; false (and a log line) when the file cannot be written.
bool write_png(const std::filesystem::path& path, const Image& image);

}  // namespace engine
