/*
 * Packs textures of one alpha byte per pixel and expands them to RGBA on request.
 */
#include "engine/render/texture.h"

#include <cassert>

namespace engine {

Texture Texture::coverage(int width, int height, std::vector<std::uint8_t> alpha) {
  assert(alpha.size() == std::size_t(width) * std::size_t(height));
  Texture texture(width, height);
  texture.coverage_ = std::move(alpha);
  return texture;
}

std::vector<std::uint8_t> Texture::rgba() const {
  if (!is_coverage()) return image_.rgba;
  // Starting from 255 leaves the colour white: alpha 128 becomes 255, 255, 255, 128.
  std::vector<std::uint8_t> out(coverage_.size() * 4, 255);
  for (std::size_t i = 0; i < coverage_.size(); ++i) out[i * 4 + 3] = coverage_[i];
  return out;
}

}  // namespace engine
