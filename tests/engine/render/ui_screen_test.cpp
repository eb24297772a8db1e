// The UI kit drawn by the renderer: the kit's test screen, offscreen, at 1280 x 720 (one pixel
// per reference pixel). The picture is left in the build folder as ui_test_screen.png.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "engine/render/glyph_font.h"
#include "engine/render/render.h"
#include "engine/render/ui_overlay.h"
#include "engine/ui/ui.h"
#include "tests/engine/render/offscreen_fixture.h"
#include "tests/engine/render/ui_offscreen.h"
#include "tests/engine/ui/preview_raster.h"
#include "tests/engine/ui/test_screen.h"
#include "tests/support/test_world.h"

namespace {

using engine::Image;
using engine::Vec2;
using engine::Vec4;
using test::near_color;

constexpr int kWidth = test::UiOffscreen::kWidth, kHeight = test::UiOffscreen::kHeight;
constexpr Vec4 kBackdrop = test::UiOffscreen::kBackdrop;
constexpr Vec4 kPink{0.95f, 0.42f, 0.62f, 1};
constexpr Vec4 kInk{0.12f, 0.13f, 0.18f, 1};
constexpr Vec4 kPaper{0.97f, 0.95f, 0.92f, 1};

// The weights sum to 1, so white gives 1 and black 0, and alpha is ignored. kPaper comes out near
// 0.95, kBackdrop near 0.50 and kInk near 0.13, which is why the tests can tell light from dark
// with limits such as 0.8 and 0.3.
float luminance(Vec4 c) {
  return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
}

// Each test gets a fresh fixture, so the whole screen is built and drawn again for each of them,
// and `picture` is the only image they sample. The draw list in `ui` is the one behind that
// picture, which lets a test compare the two.
struct UiScreen : ::testing::Test, test::UiOffscreen {
  Image picture;

  void SetUp() override {
    std::string why;
    // The skip returns from SetUp and keeps the test body from running, so no test reads a pixel
    // of the empty `picture`.
    if (!start(why)) GTEST_SKIP() << "no offscreen OpenGL on this machine: " << why;
    engine::Object& screen = test::build_test_screen(tw.world);
    tw.frames(1);
    // The popup is opened between two frames: the screen has been through one frame when it opens,
    // and the second frame draws it. Reading the picture before that second frame would miss the
    // popup list.
    test::open_test_popup(screen);
    tw.frames(1);
    picture = read();
  }

  Vec4 at(int x, int y) const { return picture.pixel(x, y); }

  // Pixels of the box (x0, y0) to (x1, y1) whose luminance passes `test`.
  template <class Test>
  int count(int x0, int y0, int x1, int y1, Test test) const {
    // The box is half open: column x1 and row y1 are left out. `test` returns a bool, which adds 0
    // or 1.
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += test(luminance(at(x, y)));
    return n;
  }

  // What the kit's CPU painter makes of the same draw list with the same textures.
  Image painted_on_the_cpu() const {
    // Texture ids count up from 1, and the first id that finds nothing ends the walk, so page k -
    // 1 holds the pixels of id k.
    std::vector<engine::ui::AtlasPixels> pages;
    test::Textures by_id;
    for (int id = 1; const engine::Texture* t = textures.find(id); ++id)
      pages.push_back({t->width(), t->height(), t->rgba()});
    // Pointers into `pages` are taken only once it is complete, as a push_back that makes the
    // vector grow would move the pages and leave earlier pointers dangling.
    for (int id = 1; id <= static_cast<int>(pages.size()); ++id) by_id[id] = &pages[id - 1];
    engine::ui::AtlasPixels out{kWidth, kHeight, {}};
    out.rgba.resize(std::size_t(kWidth) * kHeight * 4);
    // The painter starts from the camera's background colour, so that translucent parts blend over
    // the same backdrop as in the rendered picture. The colour is packed once and copied in whole,
    // four bytes to a pixel.
    const std::uint32_t fill = engine::pack_color(kBackdrop);
    for (std::size_t i = 0; i < out.rgba.size(); i += 4) std::memcpy(&out.rgba[i], &fill, 4);
    test::paint(ui.draw_list(), by_id, out);
    Image image;
    image.width = kWidth;
    image.height = kHeight;
    image.rgba = std::move(out.rgba);
    return image;
  }
};

TEST_F(UiScreen, IsSavedForALook) {
  EXPECT_TRUE(engine::write_png(SR_TEST_OUTPUT_DIR "/ui_test_screen.png", picture));
}

TEST_F(UiScreen, ButtonsShowTheirFourStatesTints) {
  // The buy buttons of the first four shop rows: normal, hover, pressed, disabled, sampled
  // left of their captions.
  struct Case {
    // The expected colour is kPink times the tint, channel by channel: the hover tint gives about
    // (0.84, 0.39, 0.62) and the disabled one (0.48, 0.21, 0.31), far enough apart for a tolerance
    // of 0.03 to tell them from each other.
    int x, y;
    Vec4 tint;
  } cases[] = {{110, 288, {1, 1, 1, 1}},
               {360, 288, {0.88f, 0.94f, 1, 1}},
               {110, 382, {0.72f, 0.72f, 0.72f, 1}},
               {360, 382, {0.5f, 0.5f, 0.5f, 1}}};
  for (const Case& c : cases)
    EXPECT_TRUE(near_color(at(c.x, c.y), kPink * c.tint, 0.03f)) << c.x << ", " << c.y;
}

TEST_F(UiScreen, SliderAndProgressBarFillUpToTheirValues) {
  // Each bar is sampled once on either side of the place where its fill ends, so a fill that is
  // much too short or too long changes one of the two colours.
  EXPECT_TRUE(near_color(at(930, 234), kPink, 0.03f)) << "music slider, filled part";
  EXPECT_TRUE(near_color(at(1150, 234), {0.8f, 0.78f, 0.75f, 1}, 0.03f))
      << "music slider, beyond its thumb";
  EXPECT_TRUE(near_color(at(300, 628), kPink, 0.03f)) << "health bar at 0.7, filled";
  EXPECT_TRUE(near_color(at(480, 628), kInk, 0.03f)) << "health bar, empty";
}

TEST_F(UiScreen, WindowsPopupAndJoystickShowWhereTheyAreLaidOut) {
  EXPECT_TRUE(near_color(at(20, 190), kPaper, 0.03f)) << "shop window";
  EXPECT_TRUE(near_color(at(1180, 300), kPaper, 0.03f)) << "settings window";
  EXPECT_LT(luminance(at(945, 420)), 0.3f) << "the open popup list covers the badges";
  // The knob lets a tenth of the backdrop through: red is 0.1 * 0.42 + 0.9 * 0.12 = 0.15, so a
  // knob drawn without its alpha would show 0.12, right at the edge of the tolerance.
  EXPECT_TRUE(near_color(at(120, 610), glm::mix(kBackdrop, kInk, 0.9f), 0.03f))
      << "joystick knob, 0.9 alpha";
  EXPECT_GT(luminance(at(120, 525)), 0.8f) << "joystick ring";
  EXPECT_TRUE(near_color(at(120, 560), kBackdrop, 0.03f)) << "inside the ring";
}

TEST_F(UiScreen, RussianParagraphIsInkedAntiAliasedAndClippedToNothingElse) {
  // The dialog's paragraph, light on the dark panel, and the empty panel beyond it.
  const int light = count(170, 25, 750, 145, [](float l) { return l > 0.8f; });
  // Fully inked and empty pixels fall outside this middle band, so what it counts is pixels that a
  // letter covers in part. Without smoothing there would be next to none.
  const int between = count(170, 25, 750, 145, [](float l) { return l > 0.3f && l < 0.7f; });
  EXPECT_GT(light, 4000) << "letters";
  EXPECT_GT(between, 1000) << "smoothed edges";
  // The limit is zero, so a single bright pixel from text running out of its area fails the test.
  EXPECT_EQ(count(800, 25, 1100, 145, [](float l) { return l > 0.3f; }), 0) << "empty panel";
  // The shop title: dark letters on paper.
  EXPECT_GT(count(190, 180, 350, 220, [](float l) { return l < 0.3f; }), 300);
}

TEST_F(UiScreen, MatchesTheKitsOwnPainterAwayFromText) {
  // The overlay moves glyphs onto whole pixels (sharper) and the painter does not, so text is
  // left out here; panels, fills, clips and colours must agree.
  std::vector<bool> text(std::size_t(kWidth) * kHeight, false);
  // Marks the pixels that glyph quads may touch, using the pixel-exact flag of the texture to tell
  // them from panels. Corner 0 is taken as the top left and corner 2 as the bottom right.
  for (const engine::ui::DrawCommand& c : ui.draw_list().commands()) {
    if (c.kind != engine::ui::DrawCommand::Kind::kQuad || !textures.pixel_exact(c.texture))
      continue;
    // The box grows by a pixel on each side, to take in a glyph that the overlay has moved. A quad
    // from x = 10.4 to 20.6 gives x0 = 9 and x1 = 22, so columns 9 to 21 are masked. Clamping to
    // the screen keeps the index into `text` in range.
    const int x0 = std::max(0, int(c.corners[0].x) - 1),
              x1 = std::min(kWidth, int(c.corners[2].x) + 2);
    const int y0 = std::max(0, int(c.corners[0].y) - 1),
              y1 = std::min(kHeight, int(c.corners[2].y) + 2);
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) text[std::size_t(y) * kWidth + x] = true;
  }
  const Image cpu = painted_on_the_cpu();
  int off = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const Vec4 d = glm::abs(picture.pixel(x, y) - cpu.pixel(x, y));
      // A pixel counts as off when any colour channel differs by more than 0.06, about 15 steps of
      // 255. Alpha is not compared. Fewer than 100 of the 921,600 pixels may be off, which leaves
      // room for edges that the two rasterizers round differently.
      off += !text[std::size_t(y) * kWidth + x] && std::max({d.r, d.g, d.b}) > 0.06f;
    }
  EXPECT_LT(off, 100);
}

TEST(DrawUi, ClipsBecomeScissorsOnWholePixelsThatEndWithTheList) {
  engine::ui::DrawList list;
  // Each edge is rounded by itself and the size is taken from the rounded edges: x runs from 10.4
  // to 50.5, so from 10 to 51, which is 41 wide, and y from 20.6 to 60, so from 21 to 60, which is
  // 39 high.
  list.push_clip({{10.4f, 20.6f}, {50.5f, 60}});
  list.quad(engine::ui::Rect{{0, 0}, {100, 100}}, engine::ui::Rect{{0, 0}, {1, 1}}, {1, 1, 1, 1},
            0);
  list.pop_clip();
  // This clip is left open and has no quads. It must neither make a run of its own nor reach the
  // quad that is added to the batch after the list.
  list.push_clip({{0, 0}, {8, 8}});
  engine::QuadBatch batch;
  engine::draw_ui(list, engine::UiTextures{}, batch);
  batch.quad({0, 0, 1, 1}, {1, 1, 1, 1});  // what others add after the kit
  ASSERT_EQ(batch.runs().size(), 2u);
  const engine::QuadBatch::Run& clipped = batch.runs()[0];
  EXPECT_TRUE(clipped.clipped);
  EXPECT_EQ(clipped.scissor.x, 10);
  EXPECT_EQ(clipped.scissor.y, 21);
  EXPECT_EQ(clipped.scissor.w, 41);
  EXPECT_EQ(clipped.scissor.h, 39);
  EXPECT_FALSE(batch.runs()[1].clipped);
}

TEST(QuadBatch, LeavesOutQuadsThatAreWhollyTransparentAndKeepsFaintOnes) {
  engine::QuadBatch batch;
  // What counts is alpha as a byte: 0.001 * 255 is about 0.26 and becomes 0, while 0.01 * 255 is
  // about 2.6 and stays visible. Only the third quad is left, with its four vertices.
  batch.quad({0, 0, 1280, 720}, {0, 0, 0, 0});      // a faded-out window's backdrop
  batch.quad({0, 0, 1280, 720}, {1, 1, 1, 0.001f});  // rounds to nothing in a byte
  batch.quad({0, 0, 10, 10}, {1, 1, 1, 0.01f});
  ASSERT_EQ(batch.runs().size(), 1u);
  EXPECT_EQ(batch.runs()[0].quads, 1u);
  EXPECT_EQ(batch.vertices().size(), 4u);
}

TEST(QuadBatch, HidesWhatIsUnderItOnlyWithOneWhollyOpaqueQuadOverAll) {
  // A 4 x 4 texture, opaque but for its top left pixel.
  engine::Image image(4, 4, 0xffffffff);
  image.set_pixel(0, 0, {1, 1, 1, 0.5f});
  const engine::Texture texture(image);
  const engine::Rect screen{0, 0, 100, 50};
  struct Case {
    const char* what;
    engine::Rect area;
    float alpha;
    const engine::Texture* texture;
    engine::UvRect uv;
    bool clipped;
    bool hides;
    bool solid;  // may go down before what it covers
  };
  // Filtering at u = 0.5 blends texel columns 1 and 2, both opaque. At 0.3 the sample lies at 1.2
  // texels, between the centres 0.5 and 1.5 of columns 0 and 1, so the translucent corner texel
  // gets in.
  const engine::UvRect right_half{{0.5f, 0}, {1, 1}};
  for (const Case& c : {
           Case{"a plain opaque quad over all", {-5, -5, 110, 60}, 1, nullptr, {}, false, true, true},
           Case{"one a pixel short", {0, 0, 99, 50}, 1, nullptr, {}, false, false, true},
           Case{"a nearly opaque one", screen, 0.99f, nullptr, {}, false, false, false},
           Case{"a clipped one", screen, 1, nullptr, {}, true, false, true},
           Case{"a texture's opaque part", screen, 1, &texture, right_half, false, true, true},
           Case{"a part that filtering takes the translucent pixel into", screen, 1, &texture,
                {{0.3f, 0.3f}, {1, 1}}, false, false, false},
       }) {
    engine::QuadBatch batch;
    // The scissor is larger than the screen and would cut nothing off, yet a clipped quad still
    // doesn't count as hiding. `solid` looks at the quad's own opacity and ignores both the
    // scissor and the area.
    if (c.clipped) batch.set_scissor({0, 0, 200, 200});
    batch.quad(c.area, {1, 1, 1, c.alpha}, c.texture, c.uv);
    EXPECT_EQ(batch.hides(screen), c.hides) << c.what;
    EXPECT_EQ(batch.solid(0), c.solid) << c.what;
    batch.clear();
    EXPECT_FALSE(batch.hides(screen)) << c.what << ", once cleared";
    EXPECT_EQ(batch.quad_count(), 0u);
  }
}

TEST(QuadBatch, APartOfATextureInOneColourIsDrawnAsThatPlainColour) {
  // Left column red, right column blue, 4 x 4: a panel's inside and its edge.
  engine::Image image(4, 4, 0xff0000ff);
  // Only column 3 is blue. The first quad's uv ends at 0.25, the border of columns 0 and 1, so
  // filtering blends red with red and the texture can be dropped. The second quad's uv takes in
  // the blue column and has to keep it.
  for (int y = 0; y < 4; ++y) image.set_pixel(3, y, {0, 0, 1, 1});
  const engine::Texture texture(image);
  engine::QuadBatch batch;
  batch.quad({0, 0, 10, 10}, {1, 1, 1, 0.5f}, &texture, {{0, 0}, {0.25f, 1}});
  batch.quad({0, 0, 10, 10}, {1, 1, 1, 1}, &texture, {{0, 0}, {1, 1}});
  ASSERT_EQ(batch.runs().size(), 2u);
  EXPECT_EQ(batch.runs()[0].texture, nullptr) << "all red within filtering's reach";
  EXPECT_EQ(batch.vertices()[0].color, engine::pack_color({1, 0, 0, 0.5f})) << "the texel times the colour";
  EXPECT_EQ(batch.runs()[1].texture, &texture) << "red and blue";
}

TEST(DrawUi, TextureIdsFindTheirTexturesAndCornersKeepTheirOwnUvs) {
  engine::UiTextures textures;
  engine::Image two_colours(2, 2, 0xff0000ff);
  two_colours.set_pixel(1, 1, {1, 1, 1, 1});  // one colour would be drawn as a plain colour
  const auto texture = std::make_shared<engine::Texture>(two_colours);
  const engine::ui::TextureId id = textures.add(texture);
  engine::ui::DrawList list;
  // The last two corners coincide, which makes the quad a triangle. Its uvs don't form an upright
  // rectangle, so they survive only if each corner is passed on with its own.
  const Vec2 corners[4] = {{0, 0}, {10, 0}, {10, 10}, {10, 10}};
  const Vec2 uvs[4] = {{0.5f, 0.5f}, {0.5f, 0}, {1, 0}, {1, 0}};  // a slice of a radial fill
  list.quad(corners, uvs, {1, 1, 1, 1}, id);
  list.quad(engine::ui::Rect{{0, 0}, {1, 1}}, engine::ui::Rect{{0, 0}, {1, 1}}, {1, 1, 1, 1},
            id + 1);
  engine::QuadBatch batch;
  engine::draw_ui(list, textures, batch);
  ASSERT_EQ(batch.runs().size(), 2u);
  EXPECT_EQ(batch.runs()[0].texture, texture.get());
  EXPECT_EQ(batch.runs()[1].texture, nullptr) << "an unknown id draws plain colour";
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(batch.vertices()[i].uv, uvs[i]) << i;
    EXPECT_EQ(Vec2(batch.vertices()[i].position), corners[i]) << i;
  }
}

TEST(GlyphFont, SmallSizesHaveAtlasesOfTheirOwnAndLargerOnesShareRungs) {
  EXPECT_EQ(engine::GlyphFont::rung(24.4f), 24);
  EXPECT_EQ(engine::GlyphFont::rung(2), 6);
  EXPECT_EQ(engine::GlyphFont::rung(1000), engine::GlyphFont::kLargest);
  // Larger sizes needn't have an atlas of their own, but the one they share must be within 5 % of
  // the size asked for: for 100 that means a rung from 95 to 105.
  for (float size : {41.0f, 60.0f, 100.0f, 150.0f})
    EXPECT_NEAR(float(engine::GlyphFont::rung(size)) / size, 1, 0.05f) << size;

  engine::UiTextures textures;
  const engine::GlyphFont font(textures);
  // An atlas loaded directly at 24 is the reference: the font's glyph must have the same size and
  // advance, with no scaling between them.
  const engine::GlyphAtlas exact = engine::GlyphAtlas::load(engine::kDefaultFont, 24);
  const engine::ui::Glyph ya = font.glyph(U'Я', 24);
  EXPECT_EQ(ya.size, exact.glyph(U'Я').size) << "drawn at its own size: texel for pixel";
  EXPECT_EQ(ya.advance, exact.glyph(U'Я').advance);
  EXPECT_EQ(font.line_height(24), exact.line_height());
  EXPECT_NE(textures.find(ya.texture), nullptr);
  EXPECT_TRUE(textures.pixel_exact(ya.texture));

  // Both sizes use the same atlas, so the glyph at 320 is the one at 160 stretched by 320 / 160 =
  // 2.
  const engine::ui::Glyph big = font.glyph(U'Я', 320), rung = font.glyph(U'Я', 160);
  EXPECT_FLOAT_EQ(big.size.y, 2 * rung.size.y) << "beyond the largest atlas, scaled up";
  EXPECT_EQ(big.texture, rung.texture);
  EXPECT_EQ(font.glyph(U'\u4e2d', 24).advance, font.glyph(U'?', 24).advance) << "unknown: '?'";
}

}  // namespace
