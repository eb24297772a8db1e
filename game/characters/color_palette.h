#pragma once
// The tint of a sword effect by its grade, 1 to 50: five bands of ten grades, each running from
// a start colour to a final colour; faint below grade 10. Colours are 8 bits a channel.

#include <cstdint>

struct Color32 {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Color32&) const = default;
};

class ColorPalette {
 public:
  // Grades of 0 or less: all zero; above 50: the last band's final colour.
  static Color32 CalculateColor(int star);
  static float CalculateAlfa(int star);
  // 0xRRGGBB with full alpha.
  static Color32 ToColor(int hex);

 private:
  struct Band {
    int start, final;  // 0xRRGGBB
  };
  static constexpr Band _bands[5] = {
      {0x284E63, 0x1600FF},  // _bs, _bf: 1 to 10
      {0x45288A, 0xC700FF},  // _ps, _pf: 11 to 20
      {0x7B154C, 0xFF2100},  // _rs, _rf: 21 to 30
      {0xBA4200, 0xFFAE15},  // _os, _of: 31 to 40
      {0x2372A4, 0x37B1CD},  // _ts, _tf: 41 to 50
  };
};
