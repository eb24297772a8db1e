#pragma once
// A curve through keys (time -> value) with smooth automatic tangents: each inner key takes the
// slope between its neighbours, the end keys lie flat. Outside the keys it holds the end values
// or goes back and forth (ping-pong).

#include <vector>

struct CurveKey {
  float time;  // [Units: s]
  float value;
};

class EffectCurve {
 public:
  enum class Wrap { kClamp, kPingPong };

  EffectCurve(std::vector<CurveKey> keys, Wrap wrap = Wrap::kClamp);
  // [Units: s] The value at `time`.
  float Evaluate(float time) const;

 private:
  float Slope(int key) const;
  float Wrapped(float time) const;

  std::vector<CurveKey> keys_;  // by time, at least one
  Wrap wrap_;
};
