// Text through the glyph atlas and the 2D batch.

#include <algorithm>
#include <filesystem>

#include "engine/core/log.h"
#include "tests/engine/render/offscreen_fixture.h"

namespace {

using engine::Vec4;
using test::near_color;

// Checks text from its bytes to its pixels, and the packing of images into one page. Strings are
// split into code points, their glyphs are looked up in an atlas and queued as quads on the
// overlay, and the next frame draws the overlay and empties it. The atlas here has size 32, is
// loaded on first use and is then shared by the tests that call this; the test of an absent
// fallback font loads its own.
engine::GlyphAtlas& font() {
  static engine::GlyphAtlas atlas = engine::GlyphAtlas::load(engine::kDefaultFont, 32);
  return atlas;
}

TEST(GlyphAtlas, HasEveryLetterOfBothLanguagesAndTheDialogPunctuation) {
  for (char32_t c : std::u32string(U"AZaz09ÀéÿАЯаяЁё—’…«»№“”–?!"))
    EXPECT_TRUE(font().has(c)) << std::hex << std::uint32_t(c);
}

// The lovers' smiley: the breve and the heart are the font's own, the smile the fallback's.
TEST(GlyphAtlas, DrawsEveryCharacterOfTheSmileyWithNoneLeftToTheQuestionMark) {
  const std::string smiley = "( ˘⌣˘)♡(˘⌣˘ )";
  // The loop has no step of its own: next_code_point() moves at past the bytes it read, and their
  // number differs from character to character.
  for (std::size_t at = 0; at < smiley.size();) {
    const char32_t c = engine::next_code_point(smiley, at);
    EXPECT_TRUE(font().has(c)) << std::hex << std::uint32_t(c);
    // A space may have no ink, so only its presence is asked for.
    if (c != U' ') EXPECT_GT(font().glyph(c).size.x, 0) << std::hex << std::uint32_t(c);
  }
}

TEST(GlyphAtlas, WithoutItsFallbackFontSaysSoOnceAndDrawsTheRest) {
  engine::LogCapture log;
  const std::filesystem::path absent = "/nonexistent/fallback.ttf";
  // Two loads meet the same absent path, yet just one line of the log may name it.
  for (int size : {20, 30}) {
    const engine::GlyphAtlas atlas = engine::GlyphAtlas::load(engine::kDefaultFont, size, absent);
    EXPECT_TRUE(atlas.has(U'Я'));
    EXPECT_TRUE(atlas.has(U'♡'));
    EXPECT_FALSE(atlas.has(U'⌣'));
  }
  const auto lines = std::count_if(log.lines().begin(), log.lines().end(), [&](const auto& line) {
    return line.text.find(absent.string()) != std::string::npos;
  });
  EXPECT_EQ(lines, 1);
  EXPECT_TRUE(log.contains(absent.string(), engine::LogLevel::kWarning));
}

TEST(GlyphAtlas, MissingCharacterIsDrawnAsAQuestionMark) {
  EXPECT_EQ(font().measure("\u4e2d"), font().measure("?"));
}

TEST(GlyphAtlas, ReadsUtf8AndMarksBrokenSequences) {
  // The first letter takes two bytes and 0xff can't begin a UTF-8 sequence, so at goes 0, 2, 3, 4:
  // the broken byte alone becomes U+FFFD and reading resumes right after it.
  const std::string text = "Я\xff!";
  std::size_t at = 0;
  EXPECT_EQ(engine::next_code_point(text, at), U'Я');
  EXPECT_EQ(engine::next_code_point(text, at), char32_t(0xfffd));
  EXPECT_EQ(engine::next_code_point(text, at), U'!');
  EXPECT_EQ(at, text.size());
}

TEST(GlyphAtlas, WiderTextMeasuresWider) {
  EXPECT_GT(font().measure("Школа"), font().measure("Шко"));
  EXPECT_FLOAT_EQ(font().measure("ab", 2), 2 * font().measure("ab"));
}

struct TextPixels : test::OffscreenTest {};

TEST_F(TextPixels, CyrillicLettersCoverTheirStrokesAndLeaveTheirCounters) {
  // "П" drawn 64 px tall from the left edge: two posts and a bar, open below the bar.
  const engine::Glyph& pe = font().glyph(U'П');
  // The letter becomes 48 pixels tall and spans rows 8 to 56, with its foot on the baseline.
  const float scale = 48 / pe.size.y;
  const float baseline = 56;
  // Taking off the glyph's scaled left offset puts its ink, not its origin, at column 8.
  font().draw(system->overlay(), "П", {-pe.offset.x * scale + 8, baseline}, {1, 1, 1, 1}, scale);
  const engine::Image image = frame();
  const int left = 8, right = 8 + int(pe.size.x * scale), top = int(baseline - 48);
  EXPECT_TRUE(near_color(image.pixel(left + 2, 44), {1, 1, 1, 1}, 0.1f)) << "left post";
  EXPECT_TRUE(near_color(image.pixel(right - 3, 44), {1, 1, 1, 1}, 0.1f)) << "right post";
  EXPECT_TRUE(near_color(image.pixel((left + right) / 2, top + 2), {1, 1, 1, 1}, 0.1f)) << "bar";
  EXPECT_TRUE(near_color(image.pixel((left + right) / 2, 44), {0, 0, 0, 1}, 0.1f)) << "open inside";
}

TEST_F(TextPixels, ScissorClipsQuadsToItsRectangle) {
  system->overlay().set_scissor({0, 0, 32, 64});
  system->overlay().quad({0, 0, 64, 64}, {0, 1, 0, 1});
  // The clip belongs to the quads queued under it: clearing it before the frame is drawn does not
  // free the first quad.
  system->overlay().clear_scissor();
  system->overlay().quad({0, 60, 64, 4}, {1, 0, 0, 1}, font().texture().get(), font().white());
  const engine::Image image = frame();
  EXPECT_TRUE(near_color(image.pixel(10, 10), {0, 1, 0, 1}));
  EXPECT_TRUE(near_color(image.pixel(50, 10), {0, 0, 0, 1}));
  EXPECT_TRUE(near_color(image.pixel(50, 62), {1, 0, 0, 1})) << "after the clip ends";
}

TEST_F(TextPixels, ACoverageTextureDrawsAsWhiteWithItsAlphaTimesTheColour) {
  // A quarter covered on the left, wholly on the right; near the ends filtering reads one texel.
  std::vector<std::uint8_t> alpha = {64, 255};
  const auto coverage = std::make_shared<engine::Texture>(engine::Texture::coverage(2, 1, alpha));
  system->overlay().quad({0, 0, 64, 64}, {1, 0.5f, 1, 1}, coverage.get());
  const engine::Image image = frame();
  // 64 of 255 is about 0.25, and over black that brings the colour (1, 0.5, 1) down to (0.25,
  // 0.125, 0.25).
  EXPECT_TRUE(near_color(image.pixel(8, 32), {0.25f, 0.125f, 0.25f, 1}, 0.03f));
  EXPECT_TRUE(near_color(image.pixel(56, 32), {1, 0.5f, 1, 1}, 0.03f));
  EXPECT_EQ(coverage->rgba(), (std::vector<std::uint8_t>{255, 255, 255, 64, 255, 255, 255, 255}));
}

TEST_F(TextPixels, OverlayIsDrawnOnceThenEmptied) {
  system->overlay().quad({0, 0, 64, 64}, {1, 1, 1, 0.5f});
  EXPECT_TRUE(near_color(frame().pixel(32, 32), {0.5f, 0.5f, 0.5f, 1}));
  EXPECT_TRUE(system->overlay().empty());
  EXPECT_TRUE(near_color(frame().pixel(32, 32), {0, 0, 0, 1}));
}

}  // namespace

namespace {

TEST(Atlas, PacksEveryImageWhereItsRegionSays) {
  std::vector<engine::NamedImage> images;
  // Each image has a size and a colour of its own, from 10 by 30 to 29 by 11, so a region that
  // points at another image is noticed.
  for (int i = 0; i < 20; ++i)
    images.push_back({"icon" + std::to_string(i), engine::Image(10 + i, 30 - i, engine::pack_color({0, 0, 0, 1}) + i)});
  const engine::Atlas atlas = engine::build_atlas(images);
  const engine::Image& page = atlas.texture->image();
  for (const auto& [name, image] : images) {
    const engine::UvRect* uv = atlas.find(name);
    ASSERT_NE(uv, nullptr) << name;
    // Adding 0.5 before the cut to int rounds to the nearest pixel, so a float result of 16.99
    // becomes 17 and not 16.
    const int x = int(uv->min.x * float(page.width) + 0.5f), y = int(uv->min.y * float(page.height) + 0.5f);
    EXPECT_EQ(int(uv->max.x * float(page.width) + 0.5f) - x, image.width);
    EXPECT_EQ(page.pixel(x, y), image.pixel(0, 0)) << name;
  }
  EXPECT_EQ(atlas.find("missing"), nullptr);
}

TEST(Atlas, PackerSaysWhenThePageIsFull) {
  engine::AtlasPacker packer(64, 64, 0);
  int placed = 0;
  while (packer.place(16, 16)) ++placed;
  // Four rows of four 16-pixel squares fill the 64 by 64 page exactly.
  EXPECT_EQ(placed, 16);
  EXPECT_FALSE(engine::AtlasPacker(64, 64).place(65, 1));
}

}  // namespace
