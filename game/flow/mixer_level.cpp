/*
 * Converts along a straight line from -40 dB to 0 dB, with position 0 set apart as silence.
 */
#include "game/flow/mixer_level.h"

#include <algorithm>

#include "engine/audio/mixer.h"

namespace MixerLevel {

float FromPosition(float position) {
  if (position <= 0) return engine::kSilentDecibels;
  return 40 * std::min(position, 1.0f) - 40;
}

float ToPosition(float decibels) {
  if (decibels <= engine::kSilentDecibels) return 0;
  // Levels between silence and -40 dB also give 0: -60 makes -0.5, which is clamped.
  return std::clamp((decibels + 40) / 40, 0.0f, 1.0f);
}

}  // namespace MixerLevel
