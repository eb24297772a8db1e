/*
 * Paints simple shapes from distance formulas and packs them into one RGBA texture. The shape
 * methods wrap a painter and hand it to picture(), which only queues it; build() then places the
 * queue, calls each painter at pixel centres and records regions and names. Queue order ties the
 * steps together: entry i, placement i and region i are the same picture.
 */
#include "engine/ui/atlas.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {
namespace {

constexpr int kAtlasWidth = 512;  // [Units: px]
constexpr int kPadding = 2;       // [Units: px] between pictures, against bleeding

// Signed distance in pixels to the outline, negative inside. In a 64 px square with r = 16, the
// point (0.5, 32) gives q = (15.5, -16) and a distance of -0.5, just inside the left edge.
float rounded_rect_distance(float x, float y, float w, float h, float r) {
  const Vec2 half{w * 0.5f, h * 0.5f};
  const Vec2 q = glm::abs(Vec2{x, y} - half) - half + Vec2{r, r};
  return glm::length(glm::max(q, Vec2{0, 0})) + std::min(std::max(q.x, q.y), 0.0f) - r;
}

struct Placement {
  int x, y;
};

// Shelf packing in input order: simple, and tight enough for a few dozen pictures.
std::vector<Placement> pack(const std::vector<int>& widths, const std::vector<int>& heights,
                            int& total_height) {
  std::vector<Placement> at;
  int x = kPadding, y = kPadding, shelf = 0;
  for (std::size_t i = 0; i < widths.size(); ++i) {
    // A picture that would cross the right padding starts a new shelf, below the tallest picture
    // of the current one.
    if (x + widths[i] + kPadding > kAtlasWidth) {
      x = kPadding;
      y += shelf + kPadding;
      shelf = 0;
    }
    at.push_back({x, y});
    x += widths[i] + kPadding;
    shelf = std::max(shelf, heights[i]);
  }
  // The height grows to a power of two: 132 rows needed give 256.
  total_height = 1;
  while (total_height < y + shelf + kPadding) total_height *= 2;
  return at;
}

}  // namespace

float coverage(float d) {
  return std::clamp(0.5f - d, 0.0f, 1.0f);
}

// Test for -1 before calling region(), which indexes without a check.
int Atlas::find(std::string_view name) const {
  const auto it = names_.find(name);
  return it == names_.end() ? -1 : it->second;
}

AtlasBuilder& AtlasBuilder::rounded_rect(std::string name, int size, float radius) {
  auto paint = [radius](float x, float y, float w, float h) {
    return Vec4{1, 1, 1, coverage(rounded_rect_distance(x, y, w, h, radius))};
  };
  // The inset reaches a pixel past the curve, so a corner slice holds the whole arc: radius 16
  // gives 17.
  const float b = std::ceil(radius) + 1;
  return picture(std::move(name), size, size, paint, {b, b, b, b});
}

AtlasBuilder& AtlasBuilder::rounded_frame(std::string name, int size, float radius,
                                          float thickness) {
  auto paint = [radius, thickness](float x, float y, float w, float h) {
    const float d = rounded_rect_distance(x, y, w, h, radius);
    // Keeps the band between the outer edge and `thickness` further in: at 7, d = -3 gives -3
    // (drawn) and d = -10 gives 3 (clear).
    return Vec4{1, 1, 1, coverage(std::max(d, -thickness - d))};
  };
  const float b = std::ceil(radius) + 1;
  return picture(std::move(name), size, size, paint, {b, b, b, b});
}

AtlasBuilder& AtlasBuilder::circle(std::string name, int diameter) {
  auto paint = [](float x, float y, float w, float) {
    const float r = w * 0.5f;
    // The added 0.5 keeps the fade within the picture: coverage is 1 up to radius r - 1 and 0 from
    // r on.
    return Vec4{1, 1, 1, coverage(glm::length(Vec2{x - r, y - r}) - r + 0.5f)};
  };
  return picture(std::move(name), diameter, diameter, paint);
}

AtlasBuilder& AtlasBuilder::ring(std::string name, int diameter, float thickness) {
  auto paint = [thickness](float x, float y, float w, float) {
    // Half a pixel in, to leave room for the fade: diameter 128 and thickness 8 put the band
    // between radii 55.5 and 63.5.
    const float r = w * 0.5f - 0.5f;
    const float from_edge =
        std::abs(glm::length(Vec2{x - w * 0.5f, y - w * 0.5f}) - (r - thickness * 0.5f));
    return Vec4{1, 1, 1, coverage(from_edge - thickness * 0.5f)};
  };
  return picture(std::move(name), diameter, diameter, paint);
}

AtlasBuilder& AtlasBuilder::picture(std::string name, int width, int height, Painter painter,
                                    Vec4 border) {
  entries_.push_back({std::move(name), width, height, std::move(painter), border});
  return *this;
}

Atlas AtlasBuilder::build() const {
  std::vector<int> widths, heights;
  for (const Entry& e : entries_) {
    widths.push_back(e.width);
    heights.push_back(e.height);
  }
  int height = 0;
  const std::vector<Placement> at = pack(widths, heights, height);
  Atlas atlas;
  atlas.pixels_.width = kAtlasWidth;
  atlas.pixels_.height = height;
  atlas.pixels_.rgba.assign(static_cast<std::size_t>(kAtlasWidth) * height * 4, 0);
  const Vec2 texture_size{kAtlasWidth, height};
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const Entry& e = entries_[i];
    const float w = static_cast<float>(e.width), h = static_cast<float>(e.height);
    for (int y = 0; y < e.height; ++y) {
      for (int x = 0; x < e.width; ++x) {
        // Clamped first, so that a painter's overshoot cannot wrap round in a byte.
        const Vec4 c = glm::clamp(e.painter(x + 0.5f, y + 0.5f, w, h), 0.0f, 1.0f);
        std::uint8_t* p = &atlas.pixels_.rgba[((at[i].y + y) * kAtlasWidth + at[i].x + x) * 4];
        for (int k = 0; k < 4; ++k) p[k] = static_cast<std::uint8_t>(std::lround(c[k] * 255));
      }
    }
    const Vec2 origin{at[i].x, at[i].y};
    atlas.regions_.push_back(
        {{origin / texture_size, (origin + Vec2{w, h}) / texture_size}, {w, h}, e.border});
    // A repeated name leads to the later picture; the earlier one keeps its region and index.
    atlas.names_[e.name] = static_cast<int>(i);
  }
  return atlas;
}

// Returned unbuilt, so a caller can add pictures before build().
AtlasBuilder standard_atlas() {
  AtlasBuilder b;
  b.picture("White", 4, 4, [](float, float, float, float) { return Vec4{1, 1, 1, 1}; });
  b.rounded_rect("Panel", 64, 16);
  b.rounded_rect("Button", 48, 12);
  b.rounded_frame("Frame", 64, 22, 7);
  b.circle("Circle", 128);
  b.ring("Ring", 128, 8);
  return b;
}

}  // namespace engine::ui
