#pragma once
// GL names that belong to a CPU-side resource (a mesh, a texture, a render target). The renderer
// makes them lazily on first use and they are freed with the resource, but only while the
// renderer that made them lives: after that they went with its context. A copy starts empty, so
// a copied mesh uploads its own buffers.

#include <cstdint>
#include <memory>

#include "engine/core/lifetime.h"

namespace engine {

struct GpuNames {
  enum class Kind { kNone, kMesh, kTexture, kTarget };

  GpuNames() = default;
  GpuNames(const GpuNames&) {}
  GpuNames& operator=(const GpuNames&) {
    release();
    return *this;
  }
  ~GpuNames() { release(); }

  // True when the names were made by the renderer whose flag is `owner` and are still valid.
  bool made_by(const std::shared_ptr<LifeFlag>& owner) const { return kind != Kind::kNone && made == owner; }
  void release();

  Kind kind = Kind::kNone;
  std::shared_ptr<LifeFlag> made;  // the renderer's lifetime flag
  unsigned names[3] = {};
  std::uint64_t revision = 0;  // of the data last uploaded
};

}  // namespace engine
