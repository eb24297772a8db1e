#pragma once
// A clip: bone poses over time and timed events, built in code. Each track moves one channel
// (rotation or position) of one bone by an offset from the bind pose: keyed values joined by a
// smooth curve that never overshoots (a hold stays a hold), plus an optional sine wave on top.
// A clip made `cyclic` joins its last key to its first smoothly, for loops.
//
// Costs: sampling is a short scan of each track's keys and at most one sine per track; no
// allocation. Bone indices are those of the skeleton the clip is played on.

#include <string>
#include <vector>

#include "engine/anim/pose.h"
#include "engine/core/math.h"

namespace engine {

enum class Channel : std::uint8_t { kRotation, kPosition };

struct ClipKey {
  float time;  // [Units: s] [Limit: 0 to the clip length]
  Vec3 value;  // [Units: degrees or m] offset from the bind pose
};

// value += amplitude * sin(2 pi (cycles * time / length + phase))
struct Wave {
  Vec3 amplitude{0};  // [Units: degrees or m]
  float cycles = 1;   // whole cycles per clip length keep loops seamless
  float phase = 0;    // [Units: cycles]
};

struct Track {
  int bone;  // [Limit: 0 to kMaxBones - 1]
  Channel channel;
  std::vector<ClipKey> keys;  // by time; none means 0
  Wave wave;
};

// A named moment of a clip, with an optional argument of one kind.
struct ClipEvent {
  float time = 0;  // [Units: s] [Limit: 0 to the clip length]
  std::string name;
  int name_id = 0;  // parameter_id(name), to find handlers without hashing
  int int_value = 0;
  float float_value = 0;
  std::string string_value;
};

class Clip {
 public:
  // [Units: s] [Limit: length > 0]
  Clip(std::string name, float length, bool cyclic = false);

  const std::string& name() const { return name_; }
  float length() const { return length_; }
  bool cyclic() const { return cyclic_; }

  // Keys for one channel of one bone; replaces earlier keys of that channel.
  Clip& keys(int bone, Channel channel, std::vector<ClipKey> keys);
  // A wave added on top of the keys of that channel.
  Clip& wave(int bone, Channel channel, Wave wave);
  Clip& event(float time, std::string name);
  Clip& event(float time, std::string name, int value);
  Clip& event(float time, std::string name, float value);
  Clip& event(float time, std::string name, std::string value);

  const std::vector<Track>& tracks() const { return tracks_; }
  // Events in order of time.
  const std::vector<ClipEvent>& events() const { return events_; }

  // Adds weight * (this clip at `time` seconds) to `pose`.
  void sample(float time, float weight, Pose& pose) const;
  // The offset of one track at `time` seconds.
  Vec3 value(const Track& track, float time) const;

 private:
  Track& track(int bone, Channel channel);
  Clip& add_event(ClipEvent event);
  Vec3 keyed(const std::vector<ClipKey>& keys, float time) const;
  Vec3 slope(const std::vector<ClipKey>& keys, int segment) const;

  std::string name_;
  float length_;
  bool cyclic_;
  std::vector<Track> tracks_;
  std::vector<ClipEvent> events_;
};

}  // namespace engine
