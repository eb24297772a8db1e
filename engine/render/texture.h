#pragma once
// A texture: an image in memory that the renderer uploads on first use and again after
// changed(), or a GPU-only one (the colour of a render target).

#include <cstdint>

#include "engine/render/gpu_names.h"
#include "engine/render/image.h"

namespace engine {

class Texture {
 public:
  // `smooth`: linear filtering; otherwise nearest (pixel art, lookup tables).
  explicit Texture(Image image, bool smooth = true)
      : width_(image.width), height_(image.height), image_(std::move(image)), smooth_(smooth) {}
  // Only on the GPU, filled by drawing (a render target's colour).
  Texture(int width, int height) : width_(width), height_(height), smooth_(true) {}

  int width() const { return width_; }
  int height() const { return height_; }
  // Nothing to upload: the GPU owns the pixels.
  bool gpu_only() const { return image_.rgba.empty(); }
  bool smooth() const { return smooth_; }
  const Image& image() const { return image_; }
  // For edits in place, same size; call changed() afterwards.
  Image& edit_image() { return image_; }
  void changed() { ++revision_; }
  std::uint64_t revision() const { return revision_; }
  GpuNames& gpu() const { return gpu_; }

 private:
  int width_;
  int height_;
  Image image_;
  bool smooth_;
  std::uint64_t revision_ = 1;
  mutable GpuNames gpu_;
};

}  // namespace engine
