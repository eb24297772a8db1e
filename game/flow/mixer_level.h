#pragma once
// How a volume slider's position becomes the level of a mixer bus: 40 dB of range, which the ear
// hears as an even slope (a linear gain would leave the upper half of a slider nearly alike).
// Position 1 is the sound as made (0 dB), 0.5 is -20 dB, 0 is silence (-80 dB).

namespace MixerLevel {

// [Units: dB] The bus level of slider position `position` [Limit: 0 to 1].
float FromPosition(float position);
// The slider position of bus level `decibels`; the inverse of FromPosition.
float ToPosition(float decibels);

}  // namespace MixerLevel
