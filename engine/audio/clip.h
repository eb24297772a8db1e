#pragma once
// A sound as mono float samples at its own sample rate. Clips are made once (synthesized at
// start) and never change afterwards, so the mixer may read them from the device thread.
// The library hands out stable pointers: a clip lives as long as its library.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AudioClip {
  std::string name;
  int sample_rate = 48000;     // [Units: samples/s] [Limit: > 0]
  std::vector<float> samples;  // [Limit: -1 to 1] mono

  // [Units: s]
  double seconds() const { return static_cast<double>(samples.size()) / sample_rate; }
};

class ClipLibrary {
 public:
  // Keeps `clip` under its name (a later clip of the same name hides the earlier one).
  const AudioClip& add(AudioClip clip);
  // The clip named `name`, or null.
  const AudioClip* find(std::string_view name) const;
  std::size_t size() const { return clips_.size(); }

 private:
  std::vector<std::unique_ptr<const AudioClip>> clips_;
};

}  // namespace engine
