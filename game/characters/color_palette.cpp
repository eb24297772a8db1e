/*
 * Turns a grade into an 8-bit colour by mixing the two ends of its band channel by channel as
 * fractions, rounding to bytes only at the end.
 */
#include "game/characters/color_palette.h"

#include <algorithm>
#include <cmath>

namespace {

// Clamped to 0..1, times 255, rounded half to even (the default rounding mode).
std::uint8_t ToByte(float channel) {
  return static_cast<std::uint8_t>(std::nearbyint(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

float Channel(int hex, int shift) {
  return float((hex >> shift) & 0xFF) / 255.0f;
}

}  // namespace

float ColorPalette::CalculateAlfa(int star) {
  return star < 10 ? 0.02f * float(star) : 0.2f;
}

Color32 ColorPalette::ToColor(int hex) {
  return {ToByte(Channel(hex, 16)), ToByte(Channel(hex, 8)), ToByte(Channel(hex, 0)), 255};
}

Color32 ColorPalette::CalculateColor(int star) {
  if (star <= 0) return {};
  const int clamped = std::min(star, 50);
  // Grade 10 gives band 0 and t = 1, the band's final colour; grade 11 gives band 1 and t = 0.1, a
  // tenth of the way from the next start colour.
  const int band = (clamped - 1) / 10;
  const float t = float(clamped - band * 10) / 10.0f;
  const Band& b = _bands[band];
  auto lerp = [&](int shift) {
    return Channel(b.start, shift) + (Channel(b.final, shift) - Channel(b.start, shift)) * t;
  };
  return {ToByte(lerp(16)), ToByte(lerp(8)), ToByte(lerp(0)), ToByte(CalculateAlfa(star))};
}
