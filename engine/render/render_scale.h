#pragma once
// The share of the surface's resolution the world is drawn at (the UI always gets the full
// resolution): fixed, or automatic. The automatic mode steps the scale down, straight to the step
// that would fit, when frames keep missing their budget, and back up one step once the frames
// would fit the budget at the larger scale too, so a steady frame never swings between two steps.
// A step down that does not make frames faster (on a software rasteriser the stretch to the
// surface can cost more than the pixels saved) is taken back and not tried again for a while.
// Frame times are handed in, so its response can be tested with made-up ones.

#include <optional>

namespace engine {

class RenderScale {
 public:
  static constexpr float kStep = 0.125f;  // the scale moves in these steps
  static constexpr float kLowest = 0.5f;  // [Limit: > 0] never below: text on walls stays legible
  static constexpr int kWindow = 8;       // [Units: frames] averaged before a step down
  static constexpr int kSettle = 30;      // [Units: frames] after a step, before the next one
  static constexpr int kUpWindow = 60;    // [Units: frames] averaged before a step up
  static constexpr double kLeastGain = 0.1;  // a step down must make frames this much faster
  static constexpr int kHold = 1800;  // [Units: frames] no step down after one that did not pay

  // Fixed at `scale` (clamped to kLowest to 1).
  static RenderScale fixed(float scale);
  // Automatic, aiming for frames of at most `budget_seconds`; starts at full resolution.
  static RenderScale automatic(double budget_seconds);

  bool is_automatic() const { return budget_.has_value(); }
  float scale() const { return scale_; }
  // [Units: s] The whole time of the last frame, from its start to the next one's.
  void frame_took(double seconds);

 private:
  RenderScale(float scale, std::optional<double> budget) : scale_(scale), budget_(budget) {}
  float fitting(double mean) const;
  void step_to(float scale);

  // A step down on trial: where it came from and how long frames took there.
  struct Trial {
    float scale;
    double mean;  // [Units: s]
  };

  float scale_;
  std::optional<double> budget_;
  std::optional<Trial> trial_;
  int holding_ = 0;
  int settling_ = 0;
  int down_frames_ = 0, up_frames_ = 0;
  double down_sum_ = 0, up_sum_ = 0;
};

}  // namespace engine
