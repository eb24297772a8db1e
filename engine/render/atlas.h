#pragma once
// Atlases: many small images packed into one texture, so that the 2D batch draws them in one
// call. The packer places rectangles on shelves; build_atlas packs named images.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/quad_batch.h"
#include "engine/render/texture.h"

namespace engine {

class AtlasPacker {
 public:
  // [Units: pixels] the page, and the empty border kept round each rectangle.
  AtlasPacker(int width, int height, int padding = 1) : width_(width), height_(height), padding_(padding) {}
  // The top left of a free w x h place, or none when the page is full.
  std::optional<glm::ivec2> place(int w, int h);
  // [Units: pixels] From the top to the bottom of the lowest shelf so far.
  int used_height() const { return y_ + shelf_; }

 private:
  int width_, height_, padding_;
  int x_ = 0, y_ = 0, shelf_ = 0;
};

struct NamedImage {
  std::string name;
  Image image;
};

struct Atlas {
  std::shared_ptr<Texture> texture;
  std::map<std::string, UvRect, std::less<>> regions;
  // The region of `name`, or null.
  const UvRect* find(std::string_view name) const;
};

// Packs the images into one page of the smallest power-of-two size that holds them all.
Atlas build_atlas(const std::vector<NamedImage>& images);

// The texture region of the pixel rectangle (x, y, w, h) of a w x h page.
UvRect uv_of(glm::ivec2 at, glm::ivec2 size, glm::ivec2 page);

}  // namespace engine
