/*
 * Builds animation clips through chained calls and evaluates them at a given time. keys() and
 * wave() fill the one track that track() finds or creates for a bone and channel, and the event()
 * overloads all end in add_event(), which keeps the events ordered. sample() asks value() for each
 * track's offset: keyed() fits a cubic between two keys, with tangents taken from slope(), and the
 * sine wave is added on top.
 */
#include "engine/anim/clip.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

#include "engine/anim/animator_parameters.h"
#include "engine/core/data_error.h"

namespace engine {

Clip::Clip(std::string name, float length, bool cyclic)
    : name_(std::move(name)), length_(length), cyclic_(cyclic) {
  // Written as a negation so that NaN is refused too; value() divides by this length.
  if (!(length_ > 0)) throw DataError("clip '" + name_ + "' needs a length above 0");
}

Track& Clip::track(int bone, Channel channel) {
  if (bone < 0 || bone >= kMaxBones) throw DataError("clip '" + name_ + "': bone out of range");
  for (Track& t : tracks_)
    if (t.bone == bone && t.channel == channel) return t;
  // The returned reference is good only until another track is appended, because the vector may
  // move its elements.
  return tracks_.emplace_back(Track{bone, channel, {}, {}});
}

Clip& Clip::keys(int bone, Channel channel, std::vector<ClipKey> keys) {
  // keyed() scans forward and relies on this order. Keys with equal times may end up either way
  // round, as std::sort is not stable.
  std::sort(keys.begin(), keys.end(), [](const ClipKey& a, const ClipKey& b) { return a.time < b.time; });
  track(bone, channel).keys = std::move(keys);
  return *this;
}

Clip& Clip::wave(int bone, Channel channel, Wave wave) {
  track(bone, channel).wave = wave;
  return *this;
}

Clip& Clip::add_event(ClipEvent event) {
  event.time = std::clamp(event.time, 0.0f, length_);
  event.name_id = parameter_id(event.name);
  // upper_bound puts a new event behind those of equal time, so simultaneous events keep the order
  // in which they were added.
  const auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                                   [](float t, const ClipEvent& e) { return t < e.time; });
  events_.insert(at, std::move(event));
  return *this;
}

namespace {

ClipEvent named(float time, std::string name) {
  ClipEvent e;
  e.time = time;
  e.name = std::move(name);
  return e;
}

}  // namespace

Clip& Clip::event(float time, std::string name) {
  return add_event(named(time, std::move(name)));
}
Clip& Clip::event(float time, std::string name, int value) {
  ClipEvent e = named(time, std::move(name));
  e.int_value = value;
  return add_event(std::move(e));
}
// A plain 0.5 is a double and ambiguous between the int and float overloads, so a call needs 0.5f.
Clip& Clip::event(float time, std::string name, float value) {
  ClipEvent e = named(time, std::move(name));
  e.float_value = value;
  return add_event(std::move(e));
}
Clip& Clip::event(float time, std::string name, std::string value) {
  ClipEvent e = named(time, std::move(name));
  e.string_value = std::move(value);
  return add_event(std::move(e));
}

namespace {

// A tangent that never overshoots: flat at a turning point or a hold, otherwise the mean of
// the neighbouring slopes, limited so that the curve stays monotone between keys.
float tangent(float before, float after) {
  if (before * after <= 0) return 0;
  const float mean = 0.5f * (before + after);
  // Slopes 1 and 9 have the mean 5 but are limited to 3; slopes 2 and 4 keep their mean 3.
  const float limit = 3 * std::min(std::abs(before), std::abs(after));
  return std::clamp(mean, -limit, limit);
}

Vec3 tangent(Vec3 before, Vec3 after) {
  return {tangent(before.x, after.x), tangent(before.y, after.y), tangent(before.z, after.z)};
}

}  // namespace

Vec3 Clip::slope(const std::vector<ClipKey>& keys, int segment) const {
  // With 4 keys there are 3 segments: in a cyclic clip segment -1 becomes 2 and segment 3 becomes
  // 0. Without wrapping, a segment outside the list has slope 0, which flattens the curve at the
  // end keys.
  const int n = static_cast<int>(keys.size());
  // A cyclic clip's last key equals its first, so the segments wrap past it.
  if (cyclic_ && n > 2) segment = (segment % (n - 1) + (n - 1)) % (n - 1);
  if (segment < 0 || segment >= n - 1) return Vec3(0);
  const float span = keys[segment + 1].time - keys[segment].time;
  return span > 0 ? (keys[segment + 1].value - keys[segment].value) / span : Vec3(0);
}

Vec3 Clip::keyed(const std::vector<ClipKey>& keys, float time) const {
  const int n = static_cast<int>(keys.size());
  if (n == 0) return Vec3(0);
  // Past these two returns there are at least two keys and `time` lies strictly between the first
  // and the last, so the scan below cannot run off the end.
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  int i = 0;
  while (keys[i + 1].time < time) ++i;
  const ClipKey& a = keys[i];
  const ClipKey& b = keys[i + 1];
  const float h = b.time - a.time;
  if (h <= 0) return b.value;
  const Vec3 here = slope(keys, i);
  const Vec3 ta = tangent(slope(keys, i - 1), here);
  const Vec3 tb = tangent(here, slope(keys, i + 1));
  // Cubic Hermite between the two keys.
  const float s = (time - a.time) / h;
  const float s2 = s * s;
  const float s3 = s2 * s;
  // Tangents are per second while s runs from 0 to 1, hence the factor h. With flat tangents, s =
  // 0.5 gives exactly the midpoint of the two values.
  return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * h * ta +
         (3 * s2 - 2 * s3) * b.value + (s3 - s2) * h * tb;
}

Vec3 Clip::value(const Track& track, float time) const {
  Vec3 v = keyed(track.keys, time);
  if (track.wave.amplitude != Vec3(0)) {
    // In turns, not radians: 2 cycles over 4 s with phase 0.25 give 0.75 turns at 1 s, where the
    // sine is -1.
    const float turns = track.wave.cycles * time / length_ + track.wave.phase;
    v += track.wave.amplitude * std::sin(2.0f * std::numbers::pi_v<float> * turns);
  }
  return v;
}

// Adds only, so clips can be blended by repeated calls on one pose, which must start out cleared.
// Time is not wrapped, even for a cyclic clip: past the last key the keyed value holds.
void Clip::sample(float time, float weight, Pose& pose) const {
  for (const Track& t : tracks_) {
    const Vec3 v = weight * value(t, time);
    if (t.channel == Channel::kRotation)
      pose.rotation[t.bone] += v;
    else
      pose.position[t.bone] += v;
  }
}

}  // namespace engine
