// Pictures of the same frames of the real game, drawn two ways, compared block by block with a
// tolerance: what the player sees at a normal distance must not go missing.

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#include <stb/stb_image.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "tests/app/game_binary.h"

namespace {

using test::GameBinary;

struct Picture {
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;
};

Picture load(const std::filesystem::path& file) {
  Picture p;
  int channels = 0;
  std::unique_ptr<unsigned char, void (*)(void*)> data(
      stbi_load(file.c_str(), &p.width, &p.height, &channels, 3), stbi_image_free);
  if (data) p.rgb.assign(data.get(), data.get() + std::size_t(p.width) * std::size_t(p.height) * 3);
  return p;
}

// How far apart the mean colours of each block of `side` pixels are (0 to 1, the largest channel).
std::vector<float> block_differences(const Picture& a, const Picture& b, int side) {
  std::vector<float> out;
  for (int by = 0; by + side <= a.height; by += side)
    for (int bx = 0; bx + side <= a.width; bx += side) {
      float sum[2][3] = {};
      for (int y = by; y < by + side; ++y)
        for (int x = bx; x < bx + side; ++x)
          for (int c = 0; c < 3; ++c) {
            const std::size_t at =
                (std::size_t(y) * std::size_t(a.width) + std::size_t(x)) * 3 + std::size_t(c);
            sum[0][c] += a.rgb[at];
            sum[1][c] += b.rgb[at];
          }
      float worst = 0;
      for (int c = 0; c < 3; ++c)
        worst = std::max(worst, std::abs(sum[0][c] - sum[1][c]) / float(side * side) / 255);
      out.push_back(worst);
    }
  return out;
}

struct ScreenshotsOfTheSameFrame : GameBinary {
  Picture shot(const std::string& name, const std::string& options) {
    const std::filesystem::path file = home / (name + ".png");
    const Result result =
        run("--autoplay --seed 7 --prefs '" + (home / (name + ".sqlite")).string() +
            "' --screenshot '" + file.string() + "' " + options);
    EXPECT_EQ(result.exit_code, 0) << result.err;
    return load(file);
  }
};

TEST_F(ScreenshotsOfTheSameFrame,
       AtThreeQuartersOfTheResolutionNothingSeenAtFullResolutionGoesMissing) {
  // The yard: the heroine, a classmate and their shadows, the school's windows, the HUD.
  const std::string at = "--at-frame 300 --width 640 --height 360";
  const Picture full = shot("full", at + " --render-scale 1");
  if (full.rgb.empty()) GTEST_SKIP() << "no offscreen drawing here";
  const Picture scaled = shot("scaled", at + " --render-scale 0.75");
  ASSERT_EQ(scaled.width, full.width);
  ASSERT_EQ(scaled.height, full.height);
  // Blocks of 16 pixels: softer edges move a block's mean by a few hundredths; a character that
  // moved a tenth of a second's walk moves some by more than 0.4.
  const std::vector<float> d = block_differences(full, scaled, 16);
  const auto off = std::count_if(d.begin(), d.end(), [](float x) { return x > 0.06f; });
  EXPECT_LT(float(off), 0.01f * float(d.size()));
  EXPECT_LT(*std::max_element(d.begin(), d.end()), 0.15f);
}

}  // namespace
