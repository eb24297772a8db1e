/*
 * Evaluate folds the time into the range of the keys, finds the two keys around it and blends
 * their values and slopes.
 */
#include "game/characters/effect_curve.h"

#include <cmath>

EffectCurve::EffectCurve(std::vector<CurveKey> keys, Wrap wrap)
    : keys_(std::move(keys)), wrap_(wrap) {
  // At least one key must exist, since the other methods read front() and back() unchecked.
  if (keys_.empty()) keys_.push_back({0, 0});
}

float EffectCurve::Slope(int key) const {
  if (key == 0 || key + 1 == int(keys_.size())) return 0;
  const CurveKey& a = keys_[key - 1];
  const CurveKey& b = keys_[key + 1];
  return (b.value - a.value) / (b.time - a.time);
}

float EffectCurve::Wrapped(float time) const {
  const float start = keys_.front().time;
  const float length = keys_.back().time - start;
  if (wrap_ == Wrap::kClamp || length <= 0) return time;
  // With keys at 0 and 0.3, time 0.4 lies past the end and folds back to 0.6 - 0.4 = 0.2.
  float t = std::fmod(std::fabs(time - start), 2 * length);
  if (t > length) t = 2 * length - t;
  return start + t;
}

float EffectCurve::Evaluate(float time) const {
  const float t = Wrapped(time);
  // These two returns also settle a curve of one key, so the search below has a next key to look
  // at.
  if (t <= keys_.front().time) return keys_.front().value;
  if (t >= keys_.back().time) return keys_.back().value;
  int i = 0;
  while (keys_[i + 1].time < t) ++i;
  const CurveKey& a = keys_[i];
  const CurveKey& b = keys_[i + 1];
  const float span = b.time - a.time;
  const float s = (t - a.time) / span;
  // Cubic Hermite between the two keys.
  const float s2 = s * s, s3 = s2 * s;
  return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * span * Slope(i) +
         (-2 * s3 + 3 * s2) * b.value + (s3 - s2) * span * Slope(i + 1);
}
