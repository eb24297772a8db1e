#include "engine/render/swap_pace.h"

#include <cstdint>

#include "engine/render/gl.h"

namespace engine {
namespace {

constexpr std::uint64_t kForever = 10'000'000'000;  // [Units: ns] far beyond any frame

}  // namespace

SwapPace::~SwapPace() {
  for (void* fence : fences_)
    if (fence) glDeleteSync(static_cast<GLsync>(fence));
}

void SwapPace::frame_issued() {
  void* newest = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  glFlush();  // the frame starts rasterising while we wait for an older one
  void*& oldest = fences_[next_];
  if (oldest) {
    glClientWaitSync(static_cast<GLsync>(oldest), 0, kForever);
    glDeleteSync(static_cast<GLsync>(oldest));
  }
  oldest = newest;
  next_ = (next_ + 1) % kFramesInFlight;
}

}  // namespace engine
