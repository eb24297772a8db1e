#pragma once
// Somewhere to draw other than the screen: a colour texture with a depth buffer, of a fixed size.
// Icons draw a camera into one and show its texture; the offscreen way draws the game into one
// and reads it back. The GPU side is made by the renderer on first use.

#include <memory>

#include "engine/render/gpu_names.h"
#include "engine/render/texture.h"

namespace engine {

class RenderTarget {
 public:
  // [Units: pixels] [Limit: >= 1]
  RenderTarget(int width, int height)
      : width_(width), height_(height), color_(std::make_shared<Texture>(width, height)) {}

  int width() const { return width_; }
  int height() const { return height_; }
  // What was drawn, for the 2D batch or a material.
  const std::shared_ptr<Texture>& color() const { return color_; }
  GpuNames& gpu() const { return gpu_; }

 private:
  int width_;
  int height_;
  std::shared_ptr<Texture> color_;
  mutable GpuNames gpu_;
};

}  // namespace engine
