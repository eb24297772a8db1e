/*
 * Packs rectangles left to right on shelves, opening a new shelf below when the row is full.
 * build_atlas tries ever larger square pages, starting over with a fresh packer and page each
 * time, and makes the texture only once it settles on a page.
 */
#include "engine/render/atlas.h"

#include <algorithm>

namespace engine {

std::optional<glm::ivec2> AtlasPacker::place(int w, int h) {
  const int pw = w + 2 * padding_, ph = h + 2 * padding_;
  // With padding 1, an image 30 wide takes 32: two fill a page 64 wide exactly, and the third
  // opens the next shelf.
  if (x_ + pw > width_) {  // next shelf
    x_ = 0;
    y_ += shelf_;
    shelf_ = 0;
  }
  if (pw > width_ || y_ + ph > height_) return std::nullopt;
  const glm::ivec2 at(x_ + padding_, y_ + padding_);
  x_ += pw;
  shelf_ = std::max(shelf_, ph);
  return at;
}

const UvRect* Atlas::find(std::string_view name) const {
  const auto it = regions.find(name);
  return it == regions.end() ? nullptr : &it->second;
}

UvRect uv_of(glm::ivec2 at, glm::ivec2 size, glm::ivec2 page) {
  const Vec2 p(page);
  return {Vec2(at) / p, Vec2(at + size) / p};
}

Atlas build_atlas(const std::vector<NamedImage>& images) {
  // Tallest first keeps the shelves full.
  std::vector<const NamedImage*> order;
  for (const NamedImage& i : images) order.push_back(&i);
  std::sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->image.height > b->image.height; });
  for (int side = 64;; side *= 2) {
    AtlasPacker packer(side, side);
    Image page(side, side);
    Atlas atlas;
    bool all = true;
    for (const NamedImage* i : order) {
      const auto at = packer.place(i->image.width, i->image.height);
      if (!at) {
        all = false;
        break;
      }
      page.blit(i->image, at->x, at->y);
      atlas.regions[i->name] = uv_of(*at, {i->image.width, i->image.height}, {side, side});
    }
    // At 8192 the doubling ends and the page is kept as it stands: images from the first that did
    // not fit onward have no region, and find() returns null for them.
    if (!all && side < 8192) continue;
    atlas.texture = std::make_shared<Texture>(std::move(page));
    return atlas;
  }
}

}  // namespace engine
