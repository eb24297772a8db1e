#include "engine/render/render_scale.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// At the larger step, the frame's pixel work grows with the square of the scale; a tenth is kept
// in hand so that noise does not push it straight back down.
constexpr double kUpMargin = 0.9;

}  // namespace

RenderScale RenderScale::fixed(float scale) {
  return RenderScale(std::clamp(scale, kLowest, 1.0f), std::nullopt);
}

RenderScale RenderScale::automatic(double budget_seconds) {
  return RenderScale(1, budget_seconds);
}

// The step at which frames of `mean` seconds at this scale would fit the budget, taking the
// whole frame as pixel work; at least one step down.
float RenderScale::fitting(double mean) const {
  const auto fit = float(double(scale_) * std::sqrt(*budget_ / mean));
  return std::clamp(std::floor(fit / kStep) * kStep, kLowest, scale_ - kStep);
}

void RenderScale::step_to(float scale) {
  scale_ = scale;
  settling_ = kSettle;
  down_frames_ = up_frames_ = 0;
  down_sum_ = up_sum_ = 0;
}

void RenderScale::frame_took(double seconds) {
  if (!budget_) return;
  if (settling_ > 0) {
    --settling_;
    return;
  }
  if (holding_ > 0) --holding_;
  down_sum_ += seconds;
  up_sum_ += seconds;
  if (++down_frames_ == kWindow) {
    const double mean = down_sum_ / kWindow;
    if (trial_) {
      const Trial trial = *trial_;
      trial_.reset();
      if (mean > trial.mean * (1 - kLeastGain)) {
        holding_ = kHold;
        return step_to(trial.scale);
      }
    } else if (mean > *budget_ && scale_ > kLowest && holding_ == 0) {
      trial_ = Trial{scale_, mean};
      return step_to(fitting(mean));
    }
    down_frames_ = 0;
    down_sum_ = 0;
  }
  if (++up_frames_ == kUpWindow) {
    const double larger = std::min(1.0f, scale_ + kStep) / scale_;
    if (scale_ < 1 && up_sum_ / kUpWindow * larger * larger < *budget_ * kUpMargin)
      return step_to(std::min(1.0f, scale_ + kStep));
    up_frames_ = 0;
    up_sum_ = 0;
  }
}

}  // namespace engine
