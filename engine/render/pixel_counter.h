#pragma once
// Counts the fragments that pass the depth test between begin() and end(), for measurements.
// Each count is read kLag frames late, when the GPU has long finished it, so counting never
// makes the CPU wait. Needs the context current for its whole life.

#include <array>
#include <cstdint>

namespace engine {

class PixelCounter {
 public:
  static constexpr int kLag = 3;  // [Units: frames] beyond a swap chain's frames in flight

  PixelCounter() = default;
  ~PixelCounter();
  PixelCounter(const PixelCounter&) = delete;
  PixelCounter& operator=(const PixelCounter&) = delete;

  void begin();
  // Ends this frame's count; returns the count of kLag frames back, or -1 while there is none.
  std::int64_t end();

 private:
  std::array<unsigned, kLag + 1> queries_{};
  std::array<bool, kLag + 1> issued_{};
  int next_ = 0;
};

}  // namespace engine
