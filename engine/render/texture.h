#pragma once
// A texture: an image in memory that the renderer uploads on first use and again after
// changed(), a coverage (white with an alpha per pixel: glyphs, a quarter of an image's bytes in
// memory and on the GPU), or a GPU-only one (the colour of a render target).

#include <cstdint>
#include <vector>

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
  // White with the alpha of `alpha` (width * height bytes, rows from the top), filtered.
  static Texture coverage(int width, int height, std::vector<std::uint8_t> alpha);

  int width() const { return width_; }
  int height() const { return height_; }
  // Nothing to upload: the GPU owns the pixels.
  bool gpu_only() const { return image_.rgba.empty() && coverage_.empty(); }
  bool is_coverage() const { return !coverage_.empty(); }
  // A coverage texture's alpha bytes; empty for the others.
  const std::vector<std::uint8_t>& coverage_alpha() const { return coverage_; }
  // The pixels as RGBA bytes (a coverage as white), for drawing on the CPU; empty when GPU-only.
  std::vector<std::uint8_t> rgba() const;
  bool smooth() const { return smooth_; }
  const Image& image() const { return image_; }
  // The image (empty for a coverage); for edits in place, same size: call changed() afterwards.
  Image& edit_image() { return image_; }
  void changed() { ++revision_; }
  std::uint64_t revision() const { return revision_; }
  GpuNames& gpu() const { return gpu_; }

 private:
  int width_;
  int height_;
  Image image_;
  std::vector<std::uint8_t> coverage_;
  bool smooth_;
  std::uint64_t revision_ = 1;
  mutable GpuNames gpu_;
};

}  // namespace engine
