/*
 * Checks the list of draw commands that a widget tree turns into: quads with their corners, uvs,
 * colours and textures, and the clip commands around them. The draw tests put widgets under one
 * root, set their state, rebuild the list through the fixture and compare commands by index, so
 * the order of the list is part of what they pin down. Widget sizes equal pixels here except where
 * a test changes the screen size. The last test builds no list and reads the atlas pixels
 * directly.
 */
#include "tests/engine/ui/ui_fixture.h"

namespace test {
namespace {

using engine::Vec2;
using engine::Vec4;
using namespace engine::ui;
using Kind = DrawCommand::Kind;

struct DrawFixture : UiFixture {
  Widget& root = screen();
  // Builds the list afresh on each call, so a widget changed after one call shows its new state in
  // the next.
  const std::vector<DrawCommand>& commands() {
    ui.build_draw_list();
    return ui.draw_list().commands();
  }
};

TEST_F(DrawFixture, ASlicedPanelIsNineQuadsWithItsCornersAtTheirOwnSize) {
  auto& panel = widget<Sprite>("Panel", &root.object(), {400, 200}, anchor::kTopLeft, {10, 10});
  panel.set_sprite("Panel");
  panel.set_color({0, 0, 1, 0.5f});
  const auto& list = commands();
  ASSERT_EQ(list.size(), 9u);
  const AtlasRegion& region = atlas.region(atlas.find("Panel"));
  EXPECT_EQ(list[0].texture, 7);
  EXPECT_EQ(list[0].color, (Vec4{0, 0, 1, 0.5f}));
  EXPECT_EQ(list[0].corners[0], (Vec2{10, 10}));
  // The corner slice takes its size from the region's border, not from a share of the 400 by 200
  // panel.
  EXPECT_EQ(list[0].corners[2], (Vec2{10 + region.border.x, 10 + region.border.y}));
  // The last slice ends at the panel's far corner: 10 + 400 and 10 + 200.
  EXPECT_EQ(list[8].corners[2], (Vec2{410, 210}));
  EXPECT_EQ(list[0].uvs[0], region.uv.min);
}

TEST_F(DrawFixture, AHorizontalFillCutsThePictureAndItsUvs) {
  auto& bar = widget<Sprite>("Bar", &root.object(), {200, 20});
  bar.set_sprite("White");
  bar.set_fill(Fill::kHorizontal);
  bar.set_fill_amount(0.25f);
  const auto& list = commands();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_FLOAT_EQ(list[0].corners[1].x, 50);
  const AtlasRegion& white = atlas.region(atlas.find("White"));
  // The uvs are cut by the same quarter as the width (200 * 0.25 = 50), so the picture is cropped
  // and not squeezed.
  EXPECT_FLOAT_EQ(list[0].uvs[1].x, white.uv.min.x + white.uv.size().x * 0.25f);
}

TEST_F(DrawFixture, AHorizontalFillOfASlicedPictureKeepsItsSlicesUpToTheCut) {
  auto& bar = widget<Sprite>("Bar", &root.object(), {200, 40});
  bar.set_sprite("Panel");
  bar.set_fill(Fill::kHorizontal);
  bar.set_fill_amount(0.5f);
  const auto& list = commands();
  ASSERT_EQ(list.size(), 6u);  // the left and middle columns, the middle one cut
  const AtlasRegion& panel = atlas.region(atlas.find("Panel"));
  EXPECT_EQ(list[0].uvs[0], panel.uv.min);  // the rounded corner is whole
  // Takes the furthest right edge over all six quads, so the check doesn't depend on which of them
  // was cut; half of 200 is 100.
  float right = 0;
  for (const DrawCommand& c : list) right = std::max(right, c.corners[2].x);
  EXPECT_FLOAT_EQ(right, 100);
}

struct RadialCase {
  float amount;
  std::size_t triangles;
};

class RadialFill : public DrawFixture, public ::testing::WithParamInterface<RadialCase> {};

TEST_P(RadialFill, CoversTheTurnClockwiseFromTwelve) {
  auto& cooldown = widget<Sprite>("Cooldown", &root.object(), {100, 100});
  cooldown.set_sprite("Circle");
  cooldown.set_fill(Fill::kRadial);
  cooldown.set_fill_amount(GetParam().amount);
  const auto& list = commands();
  ASSERT_EQ(list.size(), GetParam().triangles);
  // An empty fill has no first command to look at, and a full one is a single command, not a fan.
  if (GetParam().amount <= 0 || GetParam().amount >= 1) return;
  const auto near = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < 1e-3f; };
  EXPECT_TRUE(near(list[0].corners[0], {50, 50}));  // the fan starts at the centre
  EXPECT_TRUE(near(list[0].corners[1], {50, 0}));   // and at twelve o'clock
  if (GetParam().amount == 0.25f) {
    EXPECT_TRUE(near(list.back().corners[2], {100, 50}));  // and ends at three o'clock
  }
}

// The fan breaks at the square's corners, which lie at 0.125, 0.375, 0.625 and 0.875 of a turn. A
// fill of 0.25 passes one corner and needs two triangles; 0.6 passes two and needs three.
INSTANTIATE_TEST_SUITE_P(Amounts, RadialFill,
                         ::testing::Values(RadialCase{0, 0}, RadialCase{0.25f, 2},
                                           RadialCase{0.6f, 3}, RadialCase{1, 1}));

TEST_F(DrawFixture, AClippingPanelWrapsItsChildrenInClipCommands) {
  auto& panel = widget<Panel>("Panel", &root.object(), {100, 100}, anchor::kTopLeft, {20, 20});
  panel.set_clipping(true);
  auto& inner = widget<Panel>("Inner", &panel.object(), {50, 50}, anchor::kTopLeft, {80, 80});
  inner.set_clipping(true);
  widget<Sprite>("Dot", &inner.object(), {10, 10}).set_sprite("Circle");
  const auto& list = commands();
  ASSERT_EQ(list.size(), 5u);
  EXPECT_EQ(list[0].kind, Kind::kSetClip);
  EXPECT_EQ(list[0].clip, (Rect{{20, 20}, {120, 120}}));
  EXPECT_EQ(list[1].kind, Kind::kSetClip);
  // Inner alone would span 100 to 150 on both axes; its clip is cut to the outer panel's edge at
  // 120.
  EXPECT_EQ(list[1].clip, (Rect{{100, 100}, {120, 120}}));
  EXPECT_EQ(list[2].kind, Kind::kQuad);
  EXPECT_EQ(list[3].kind, Kind::kSetClip);
  // Leaving the inner panel puts the outer clip back instead of clearing it, so whatever follows
  // inside the outer panel stays clipped.
  EXPECT_EQ(list[3].clip, list[0].clip);
  EXPECT_EQ(list[4].kind, Kind::kClearClip);
}

TEST_F(DrawFixture, ALabelDrawsOneQuadPerVisibleGlyphInItsFinalColour) {
  auto& label = widget<Label>("Label", &root.object(), {500, 50}, anchor::kTopLeft, {100, 100});
  label.set_text("Да, ok");
  label.set_font_size(20);
  label.set_color({1, 1, 0, 1});
  // Six characters give five quads, because the space draws nothing.
  EXPECT_EQ(commands().size(), 5u);
  EXPECT_EQ(commands()[0].corners[0], (Vec2{101, 100 + 20 - 14}));
  EXPECT_EQ(commands()[0].color, (Vec4{1, 1, 0, 1}));
  // The first three letters all come before the space, so three quads are left.
  label.set_visible_letters(3);
  EXPECT_EQ(commands().size(), 3u);
}

TEST_F(DrawFixture, TextGrowsWithTheUiScale) {
  ui.set_screen_size({2560, 1440});
  auto& label = widget<Label>("Label", &root.object(), {500, 50});
  label.set_text("a");
  label.set_font_size(20);
  const auto& list = commands();
  ASSERT_EQ(list.size(), 1u);
  // At 2560 by 1440 the scale is 2, so size 20 is drawn at 40 pixels and the glyph is 0.4 * 40 =
  // 16 wide.
  EXPECT_FLOAT_EQ(list[0].corners[2].x - list[0].corners[0].x, 0.4f * 40);
}

TEST_F(DrawFixture, HiddenDisabledAndUntexturedWidgetsDrawNothing) {
  auto& a = widget<Sprite>("Transparent", &root.object(), {10, 10});
  a.set_sprite("Circle");
  a.set_alpha(0);
  auto& b = widget<Sprite>("Disabled", &root.object(), {10, 10});
  b.set_sprite("Circle");
  b.set_enabled(false);
  // A name that the atlas doesn't have must be tolerated and leave the sprite without a quad.
  widget<Sprite>("Unknown", &root.object(), {10, 10}).set_sprite("No such picture");
  widget<TextureWidget>("Empty", &root.object(), {10, 10});
  EXPECT_TRUE(commands().empty());
}

TEST_F(DrawFixture, ATextureWidgetShowsItsTexture) {
  auto& icon = widget<TextureWidget>("Icon", &root.object(), {64, 64});
  icon.set_texture(42);
  ASSERT_EQ(commands().size(), 1u);
  EXPECT_EQ(commands()[0].texture, 42);
}

TEST_F(UiFixture, TheStandardAtlasHasItsPicturesPainted) {
  for (const char* name : {"White", "Panel", "Button", "Frame", "Circle", "Ring"})
    EXPECT_GE(atlas.find(name), 0) << name;
  const AtlasRegion& circle = atlas.region(atlas.find("Circle"));
  const AtlasPixels& px = atlas.pixels();
  // Reads the alpha byte of the pixel that a uv falls in, four bytes to a pixel and rows from the
  // top of the uv range. The uv has to stay below 1 on both axes, or the index leaves its row.
  const auto alpha_at = [&](Vec2 uv) {
    const int x = static_cast<int>(uv.x * px.width), y = static_cast<int>(uv.y * px.height);
    return px.rgba[(y * px.width + x) * 4 + 3];
  };
  EXPECT_EQ(alpha_at(circle.uv.center()), 255);
  // The corner of the circle's square lies outside the disc, so it has to be clear.
  EXPECT_EQ(alpha_at(circle.uv.min), 0);
  // The frame is an outline: solid along its edges, open in the middle.
  const AtlasRegion& frame = atlas.region(atlas.find("Frame"));
  EXPECT_EQ(alpha_at(frame.uv.at({0.5f, 0.02f})), 255);
  EXPECT_EQ(alpha_at(frame.uv.center()), 0);
}

}  // namespace
}  // namespace test
