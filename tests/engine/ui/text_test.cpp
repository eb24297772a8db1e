/*
 * Tests letter counting, UTF-8 decoding and text layout with a font of fixed proportions, so each
 * expected position can be worked out by hand. The fixture keeps a style that a test adjusts, then
 * lays out a text and reads the lines, extent and glyph boxes from the shared result.
 */
#include <gtest/gtest.h>

#include "engine/ui/text_layout.h"

namespace {

using engine::Vec2;
using namespace engine::ui;

// FixedFont at size 10: advance 5, line height 12.5, ascent 10; glyph boxes 4 wide.
struct TextFixture : ::testing::Test {
  FixedFont font;
  TextLayout out;
  TextStyle style;
  TextFixture() { style.size = 10; }
  void lay(std::string_view text, Vec2 box = {1000, 100}) {
    layout_text(text, font, style, box, out);
  }
};

TEST_F(TextFixture, CountsCodePointsNotBytes) {
  EXPECT_EQ(count_letters("Привет"), 6);
  // A line break counts as a letter.
  EXPECT_EQ(count_letters("ok\n"), 3);
  lay("Щи да каша");
  EXPECT_EQ(out.letters, 10);
  EXPECT_EQ(out.glyphs.size(), 8u);  // blanks have no picture
  // Glyphs keep their index in the text with blanks counted, so the eighth glyph is letter 9.
  EXPECT_EQ(out.glyphs.back().letter, 9);
}

TEST_F(TextFixture, AMalformedByteReadsAsOneReplacementLetter) {
  // The literal is split because "\xffb" would be read as one longer hex escape.
  EXPECT_EQ(count_letters("a\xff"
                          "b"),
            3);
  std::size_t pos = 0;
  // This byte opens a two-byte sequence that never comes; one byte is still consumed, so decoding
  // moves on.
  EXPECT_EQ(next_codepoint("\xd0", pos), U'\xFFFD');
  EXPECT_EQ(pos, 1u);
}

TEST_F(TextFixture, WrapsBetweenWordsAtTheWidth) {
  style.wrap_width = 52;  // ten letters
  lay("aaaa bbbb cccc");
  EXPECT_EQ(out.lines, 2);
  // Blanks give no glyph, so index 8 is the first "c". A box 4 wide is centred in an advance of 5,
  // hence 0.5.
  EXPECT_FLOAT_EQ(out.glyphs[8].rect.min.x, 0.5f);  // "cccc" starts the second line
  EXPECT_FLOAT_EQ(out.glyphs[8].rect.min.y, 10 + 12.5f - 7);
  // Nine letters of 5; the blank at the break adds no width.
  EXPECT_FLOAT_EQ(out.extent.x, 45);
}

TEST_F(TextFixture, BreaksAWordLongerThanTheLineBetweenLetters) {
  style.wrap_width = 20;  // four letters
  lay("abcdefghij");
  // Split as 4 + 4 + 2 letters.
  EXPECT_EQ(out.lines, 3);
}

TEST_F(TextFixture, LineBreaksAndSpacingPlaceTheLines) {
  style.line_spacing = 2;
  lay("a\nb");
  EXPECT_EQ(out.lines, 2);
  // Spacing multiplies the line height: 12.5 * 2.
  EXPECT_FLOAT_EQ(out.glyphs[1].rect.min.y - out.glyphs[0].rect.min.y, 25);
  EXPECT_FLOAT_EQ(out.extent.y, 50);
}

struct AlignCase {
  HAlign h;
  VAlign v;
  Vec2 first_glyph;
};

class TextAlignment : public TextFixture, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(TextAlignment, PlacesTheBlockInTheBox) {
  style.h_align = GetParam().h;
  style.v_align = GetParam().v;
  lay("ab", {100, 50});  // 10 wide, 12.5 high
  EXPECT_FLOAT_EQ(out.glyphs[0].rect.min.x, GetParam().first_glyph.x);
  EXPECT_FLOAT_EQ(out.glyphs[0].rect.min.y, GetParam().first_glyph.y);
}

INSTANTIATE_TEST_SUITE_P(
    Alignments, TextAlignment,
    ::testing::Values(AlignCase{HAlign::kLeft, VAlign::kTop, {0.5f, 3}},
                      AlignCase{HAlign::kCenter, VAlign::kMiddle, {45.5f, 21.75f}},
                      AlignCase{HAlign::kRight, VAlign::kBottom, {90.5f, 40.5f}}));

}  // namespace
