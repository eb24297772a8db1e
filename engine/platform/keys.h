#pragma once
// Keys by physical position: the numbers are the USB HID usage codes (the same as SDL's
// scancodes), so "the key where Q sits on a US keyboard" is Key::kQ on any layout. What the
// player's layout prints on a key comes from key_name().

#include <cstdint>
#include <string>

namespace engine {

// clang-format off
enum class Key : std::uint16_t {
  kUnknown = 0,
  kA = 4, kB, kC, kD, kE, kF, kG, kH, kI, kJ, kK, kL, kM,
  kN, kO, kP, kQ, kR, kS, kT, kU, kV, kW, kX, kY, kZ,
  k1 = 30, k2, k3, k4, k5, k6, k7, k8, k9, k0,
  kReturn = 40, kEscape, kBackspace, kTab, kSpace,
  kF1 = 58, kF2, kF3, kF4, kF5, kF6, kF7, kF8, kF9, kF10, kF11, kF12,
  kRight = 79, kLeft, kDown, kUp,
  kLeftCtrl = 224, kLeftShift, kLeftAlt, kLeftGui, kRightCtrl, kRightShift, kRightAlt, kRightGui,
};
// clang-format on

// Every key code is below this.
inline constexpr int kKeyCount = 512;

// The name of the key at this position in the player's keyboard layout ("Q" on a US layout is
// "A" on a French one) while a window is open, else its US name. Empty for an unknown key.
std::string key_name(Key key);

}  // namespace engine
