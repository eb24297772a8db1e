// A small known scene drawn offscreen, checked at sample pixels.

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "engine/render/cells.h"
#include "tests/engine/render/offscreen_fixture.h"

namespace {

using engine::Vec3;
using engine::Vec4;
using test::near_color;

// Draws small scenes offscreen and compares single pixels, pixel counts and draw statistics with
// expected values. A test places a camera and shapes, queues overlay quads where it needs them,
// and then calls frame(), which returns the picture as an image with row 0 at the top. What
// stats() tells is about the frame just drawn, so it is read before the next one. Overlay quads
// last for one frame and have to be queued again for another. Some tests draw several frames, to
// compare pictures before and after a change or to let shadows settle.
struct ScenePixels : test::OffscreenTest {};

float brightness(Vec4 c) { return c.r + c.g + c.b; }

// The cube is turned by 45 degrees, so an edge runs down the middle: pixel 24 is on the left face
// and pixel 40 on the right one. The light travels along (1, -1, 0.5), of length 1.5. Against the
// left face's normal (-0.71, 0, -0.71) the cosine is 0.71, against the right one's (0.71, 0,
// -0.71) it is -0.24, so the right face gets no direct sun.
TEST_F(ScenePixels, LitCubeIsItsColourAndBrighterOnTheSunnySide) {
  camera({0, 1.2f, -4}).transform().set_euler_angles({15, 0, 0});
  engine::Object& light = tw.world.create("Sun");
  light.transform().look_along({1, -1, 0.5f});  // from the upper left
  light.add<engine::Sun>();
  auto material = std::make_shared<engine::Material>();
  material->set_color("_Color", engine::hex_color(0xd04030));
  shape(engine::make_box({1.4f, 1.4f, 1.4f}), material).transform().set_euler_angles({0, 45, 0});

  const engine::Image image = frame();
  const Vec4 left = image.pixel(24, 36), right = image.pixel(40, 36);
  EXPECT_GT(left.r, left.g + 0.2f);
  EXPECT_GT(right.r, right.b + 0.1f);
  EXPECT_GT(brightness(left), brightness(right) + 0.15f) << "the face turned to the sun is brighter";
  EXPECT_TRUE(near_color(image.pixel(1, 1), {0, 0, 0, 1})) << "the background is left alone";
}

struct DissolveCase {
  float amount;
  bool surface_shows;
};

struct Dissolve : test::OffscreenTest, ::testing::WithParamInterface<DissolveCase> {};

TEST_P(Dissolve, AmountZeroShowsTheSurfaceWholeAndOneRemovesIt) {
  camera();
  auto material = unlit(engine::hex_color(0x3366ff));
  material->set_float("_Amount", GetParam().amount);
  shape(engine::make_box({3, 3, 1}), material);
  const engine::Image image = frame();
  int shown = 0;
  // Each match adds one, so shown ends between 0 and 256; one hole at amount 0 or one leftover
  // pixel at amount 1 is enough to fail.
  for (int y = 24; y < 40; ++y)
    for (int x = 24; x < 40; ++x) shown += near_color(image.pixel(x, y), engine::hex_color(0x3366ff));
  if (GetParam().surface_shows) EXPECT_EQ(shown, 16 * 16);
  else EXPECT_EQ(shown, 0);
}

INSTANTIATE_TEST_SUITE_P(Amounts, Dissolve,
                         ::testing::Values(DissolveCase{0.0f, true}, DissolveCase{1.0f, false}));

TEST_F(ScenePixels, HalfDissolvedSurfaceHasHolesAndAnEdgeOfTheAnimateColour) {
  camera();
  auto material = unlit(engine::hex_color(0x3366ff));
  material->set_float("_Amount", 0.5f);
  material->set_float("_StartAmount", 0.1f);
  material->set_color("_ColorAnimate", {1, 0.5f, 0, 0});
  shape(engine::make_box({3, 3, 1}), material);
  const engine::Image image = frame();
  int surface = 0, holes = 0, edge = 0;
  // The sampled square has to stay inside the box's outline: a hole shows the black background,
  // which can't be told from the black beside the box.
  for (int y = 16; y < 48; ++y)
    for (int x = 16; x < 48; ++x) {
      const Vec4 c = image.pixel(x, y);
      surface += near_color(c, engine::hex_color(0x3366ff));
      holes += near_color(c, {0, 0, 0, 1});
      // The surface has only 0.2 of red and a hole has none, so neither passes this test for the
      // orange of _ColorAnimate.
      edge += c.r > 0.9f && c.b < 0.1f;
    }
  EXPECT_GT(surface, 50);
  EXPECT_GT(holes, 50);
  EXPECT_GT(edge, 10);
}

TEST_F(ScenePixels, TransparentQuadBlendsOverTheOpaqueOneBehindIt) {
  camera();
  shape(engine::make_box({4, 4, 0.1f}), unlit({0, 0, 1, 1}), {0, 0, 2});
  shape(engine::make_box({1.5f, 1.5f, 0.01f}), unlit({1, 0, 0, 0.5f}, engine::BlendMode::kTransparent));
  const engine::Image image = frame();
  EXPECT_TRUE(near_color(image.pixel(32, 32), {0.5f, 0, 0.5f, 1}));
  EXPECT_TRUE(near_color(image.pixel(20, 32), {0, 0, 1, 1})) << "outside the quad the opaque one shows";
}

// The transparent box is at z 2, behind the opaque one at z 0, and must fail the depth test.
// Blended regardless of depth, it would turn the pixel to (0.5, 0, 0.5).
TEST_F(ScenePixels, TransparentThingsBehindOpaqueOnesAreHidden) {
  camera();
  shape(engine::make_box({4, 4, 0.1f}), unlit({0, 0, 1, 1}));
  shape(engine::make_box({1.5f, 1.5f, 0.01f}), unlit({1, 0, 0, 0.5f}, engine::BlendMode::kTransparent), {0, 0, 2});
  EXPECT_TRUE(near_color(frame().pixel(32, 32), {0, 0, 1, 1}));
}

TEST_F(ScenePixels, AnOpaqueMeshOfLowOpacityShowsWhatIsBehindIt) {
  camera();
  shape(engine::make_box({4, 4, 0.1f}), unlit({0, 0, 1, 1}), {0, 0, 2});
  // The colour has alpha 1 and no blend mode is asked for, so the see-through half comes from the
  // renderer's own opacity.
  shape(engine::make_box({1.5f, 1.5f, 0.01f}), unlit({1, 0, 0, 1})).opacity = 0.5f;
  EXPECT_TRUE(near_color(frame().pixel(32, 32), {0.5f, 0, 0.5f, 1}));
}

TEST_F(ScenePixels, EmissionAddsAndTintMultiplies) {
  camera();
  auto material = unlit({0.2f, 0.2f, 0.2f, 1});
  material->set_color("_EmissionColor", {0.5f, 0, 0, 1});
  material->set_color("_TintColor", {1, 0.5f, 1, 1});
  shape(engine::make_box({3, 3, 1}), material);
  // Red is 0.2 * 1 + 0.5 = 0.7, green 0.2 * 0.5 = 0.1 and blue 0.2 * 1 = 0.2.
  EXPECT_TRUE(near_color(frame().pixel(32, 32), {0.7f, 0.1f, 0.2f, 1}));
}

struct FogCase {
  bool textured;
  engine::Vec4 seen;  // halfway into the fog
};

struct FogOver : test::OffscreenTest, ::testing::WithParamInterface<FogCase> {};

// The texture darkens the surface, then the glow adds, then the fog covers them both.
TEST_P(FogOver, TexturedOrNotTheSurfaceFadesIntoTheFog) {
  engine::Camera& eye = camera({0, 0, -5});
  // The fog runs from 0 to 10 and the surface is 5 from the eye, so surface and fog each count for
  // half.
  eye.fog = {{0, 0, 1, 1}, 0, 10, 1};
  auto material = unlit({0.8f, 0.8f, 0.8f, 1});
  material->set_color("_EmissionColor", {0.2f, 0, 0, 1});
  if (GetParam().textured)
    material->set_texture("_MainTex", std::make_shared<engine::Texture>(engine::Image(1, 1, 0xff808080)));
  shape(engine::make_box({0.5f, 0.5f, 0.01f}), material);
  EXPECT_TRUE(near_color(frame().pixel(32, 32), GetParam().seen, 0.03f));
}

// Untextured, 0.8 grey plus 0.2 of red glow is (1, 0.8, 0.8), and half of that with half of the
// blue fog is (0.5, 0.4, 0.9). The texel's 0x80 is about 0.5 and brings the grey to 0.4, so with
// the glow it is (0.6, 0.4, 0.4) and in the fog (0.3, 0.2, 0.7). Had the texture dimmed the glow
// too, red would be 0.25.
INSTANTIATE_TEST_SUITE_P(Surfaces, FogOver,
                         ::testing::Values(FogCase{false, {0.5f, 0.4f, 0.9f, 1}},
                                           FogCase{true, {0.3f, 0.2f, 0.7f, 1}}));

struct LayerCase {
  // Zero sets no limit: the far cube is still drawn with it.
  float layer_distance;
  bool far_cube_drawn;
};

struct LayerDistance : test::OffscreenTest, ::testing::WithParamInterface<LayerCase> {};

TEST_P(LayerDistance, ObjectsOfALayerBeyondItsDistanceAreNotDrawn) {
  engine::Camera& c = camera({0, 0, 0});
  c.layer_cull_distances[9] = GetParam().layer_distance;
  engine::MeshRenderer& near = shape(engine::make_box({1, 1, 1}), unlit({0, 1, 0, 1}), {-1.5f, 0, 10});
  // This cube is 40 ahead, past the limit of 30 and within that of 45, while the near one at 10 is
  // inside both.
  engine::MeshRenderer& far = shape(engine::make_box({8, 8, 8}), unlit({1, 0, 0, 1}), {8, 0, 40});
  near.object().set_layer(9);
  far.object().set_layer(9);
  const engine::Image image = frame();
  EXPECT_TRUE(near_color(image.pixel(24, 32), {0, 1, 0, 1})) << "the near cube always shows";
  EXPECT_EQ(near_color(image.pixel(40, 32), {1, 0, 0, 1}), GetParam().far_cube_drawn);
}

INSTANTIATE_TEST_SUITE_P(Distances, LayerDistance,
                         ::testing::Values(LayerCase{0, true}, LayerCase{30, false}, LayerCase{45, true}));

TEST_F(ScenePixels, RenderersOutsideTheViewAreNotDrawn) {
  camera();
  shape(engine::make_box({1, 1, 1}), unlit({1, 1, 1, 1}), {0, 0, -10});  // behind the camera
  shape(engine::make_box({1, 1, 1}), unlit({1, 1, 1, 1}), {40, 0, 0});   // far to the right
  shape(engine::make_box({1, 1, 1}), unlit({1, 1, 1, 1}), {0, 0, 0});
  frame();
  EXPECT_EQ(system->stats().draw_calls, 1);
}

TEST_F(ScenePixels, CameraLooksAlongItsForwardWithXToTheRight) {
  camera();
  shape(engine::make_box({1, 1, 1}), unlit({1, 0, 0, 1}), {1.5f, 0, 0});
  shape(engine::make_box({1, 1, 1}), unlit({0, 1, 0, 1}), {0, 1.5f, 0});
  const engine::Image image = frame();
  // Both cubes are 1.5 off the axis, about 16 pixels from the centre at (32, 32); rows count
  // downwards, so up is row 16.
  EXPECT_TRUE(near_color(image.pixel(48, 32), {1, 0, 0, 1})) << "+x on the right";
  EXPECT_TRUE(near_color(image.pixel(32, 16), {0, 1, 0, 1})) << "+y at the top";
}

TEST_F(ScenePixels, DisabledRendererIsNotDrawnAndComesBackWhenEnabled) {
  camera();
  engine::MeshRenderer& r = shape(engine::make_box({2, 2, 2}), unlit({1, 1, 0, 1}));
  r.set_enabled(false);
  EXPECT_TRUE(near_color(frame().pixel(32, 32), {0, 0, 0, 1}));
  r.set_enabled(true);
  EXPECT_TRUE(near_color(frame().pixel(32, 32), {1, 1, 0, 1}));
}

TEST_F(ScenePixels, AtHalfScaleTheWorldStillFillsTheSurfaceAndTheOverlayKeepsWholePixels) {
  camera();
  shape(engine::make_box({2, 2, 2}), unlit({1, 1, 0, 1}));
  system->set_render_scale(engine::RenderScale::fixed(0.5f));
  // The quad is one surface pixel. Drawn at half scale and stretched with the world, it could
  // spill into a pixel beside it, hence the checks on columns 4 and 6.
  system->overlay().quad({5, 5, 1, 1}, {1, 1, 1, 1});
  const engine::Image image = frame();
  EXPECT_TRUE(near_color(image.pixel(32, 32), {1, 1, 0, 1})) << "the world, stretched";
  EXPECT_TRUE(near_color(image.pixel(kSize - 1, kSize - 1), {0, 0, 0, 1})) << "the background to the corner";
  EXPECT_TRUE(near_color(image.pixel(5, 5), {1, 1, 1, 1})) << "the overlay's pixel";
  EXPECT_TRUE(near_color(image.pixel(6, 5), {0, 0, 0, 1})) << "and not its neighbour";
  EXPECT_TRUE(near_color(image.pixel(4, 5), {0, 0, 0, 1}));
}

TEST_F(ScenePixels, TheWorldUnderAWhollyOpaqueOverlayIsNotDrawnAndComesBackWithoutIt) {
  camera();
  shape(engine::make_box({2, 2, 2}), unlit({1, 1, 0, 1}));
  system->overlay().quad({0, 0, kSize, kSize}, {0, 0, 1, 1});
  EXPECT_TRUE(near_color(frame().pixel(32, 32), {0, 0, 1, 1}));
  EXPECT_EQ(system->stats().draw_calls, 1) << "the overlay alone";
  // The first quad went with the frame before, so this one is alone. Its alpha of 0.5 lets the
  // world through, which has to be drawn again: half of yellow (1, 1, 0) and half of blue (0, 0,
  // 1) make 0.5 in each channel.
  system->overlay().quad({0, 0, kSize, kSize}, {0, 0, 1, 0.5f});
  EXPECT_TRUE(near_color(frame().pixel(32, 32), {0.5f, 0.5f, 0.5f, 1}));
}

// The parameter is the render scale of the world; quads and probes are in full surface pixels at
// either scale.
struct OverlayOverTheWorld : test::OffscreenTest, ::testing::WithParamInterface<float> {};

// Opaque quads go down before the world and the rest after it: what shows must still be what
// painting the world and then each quad in turn would show.
TEST_P(OverlayOverTheWorld, LayersInTheBatchsOrder) {
  camera();
  shape(engine::make_box({4, 4, 4}), unlit({1, 1, 0, 1}));  // yellow over the whole view
  system->set_render_scale(engine::RenderScale::fixed(GetParam()));
  engine::QuadBatch& overlay = system->overlay();
  overlay.quad({0, 0, 32, 64}, {0, 0, 1, 0.5f});   // half-clear blue over the left half
  // Red covers the blue in columns 16 to 31. Blue is earlier in the batch but, being half-clear,
  // is drawn after red, so it must be held back where red already lies.
  overlay.quad({16, 0, 32, 64}, {1, 0, 0, 1});     // opaque red over the middle
  overlay.quad({24, 0, 40, 32}, {1, 1, 1, 0.5f});  // half-clear white over the top right
  overlay.quad({40, 40, 8, 8}, {0, 1, 0, 1});      // and a small opaque green square
  const engine::Image image = frame();
  struct Probe {
    int x, y;
    engine::Vec4 want;
    const char* what;
  };
  // A half-clear quad gives the mean of its colour and what is below it: blue on yellow is 0.5 in
  // each channel, white on red (1, 0.5, 0.5), white on yellow (1, 1, 0.5). Each probe is at least
  // 4 pixels from the nearest quad edge.
  for (const Probe& p : {
           Probe{8, 48, {0.5f, 0.5f, 0.5f, 1}, "blue over the world"},
           Probe{20, 48, {1, 0, 0, 1}, "red over blue"},
           Probe{28, 16, {1, 0.5f, 0.5f, 1}, "white over red"},
           Probe{56, 16, {1, 1, 0.5f, 1}, "white over the world"},
           Probe{44, 44, {0, 1, 0, 1}, "green over red"},
           Probe{56, 56, {1, 1, 0, 1}, "the world alone"},
       })
    EXPECT_TRUE(near_color(image.pixel(p.x, p.y), p.want)) << p.what;
}

INSTANTIATE_TEST_SUITE_P(FullAndHalfScale, OverlayOverTheWorld, ::testing::Values(1.0f, 0.5f));

TEST_F(ScenePixels, CameraWithATargetDrawsIntoItsTexture) {
  camera();
  engine::Camera& icon = camera({0, 0, -5});
  icon.object().set_tag("Untagged");
  icon.background = {0, 0, 1, 1};
  icon.target = std::make_shared<engine::RenderTarget>(16, 16);
  shape(engine::make_box({2, 2, 2}), unlit({1, 1, 0, 1}));
  frame();
  // The icon camera's picture is read from its own 16 by 16 surface: (8, 8) is the middle, on the
  // cube, and (0, 0) a corner, on the blue background.
  const engine::Image drawn = renderer->read_pixels(renderer->surface_of(*icon.target));
  EXPECT_TRUE(near_color(drawn.pixel(8, 8), {1, 1, 0, 1}));
  EXPECT_TRUE(near_color(drawn.pixel(0, 0), {0, 0, 1, 1}));
}

TEST_F(ScenePixels, StaticBatchDrawsTheSameInFewerCalls) {
  camera({3, 0, -8});
  auto material = unlit({0, 1, 1, 1});
  engine::Object& level = tw.world.create("Level");
  for (int i = 0; i < 6; ++i) {
    engine::Object& o = tw.world.create("Box", &level);
    o.transform().set_position({float(i) + 0.5f, 0, 0});  // all in one batching cell
    // Big enough that the renderer would not merge them by itself each frame.
    auto& r = o.add<engine::MeshRenderer>(
        std::make_shared<engine::Mesh>(engine::make_rounded_box({0.8f, 0.8f, 0.8f}, 0.1f, 12)), material);
    // Being static merges nothing by itself: the frame drawn before batch_static() still takes six
    // calls.
    r.is_static = true;
  }
  const engine::Image before = frame();
  EXPECT_EQ(system->stats().draw_calls, 6);
  EXPECT_EQ(system->batch_static(level), 1);
  const engine::Image after = frame();
  EXPECT_EQ(system->stats().draw_calls, 1);
  EXPECT_EQ(before.rgba, after.rgba);
}

// Under a sun, a batch's faces turned from it are drawn apart, without shadow lookups: nothing
// they show changes, shadows on them included.
TEST_F(ScenePixels, StaticBatchUnderASunDrawsTheFacesTurnedFromItApartAndLooksTheSame) {
  engine::Camera& eye = camera({3, -1.5f, -8});  // from below: the undersides are in view
  engine::Object& light = tw.world.create("Sun");
  light.transform().look_along({1, -1, 1});
  light.add<engine::Sun>().shadow_strength = 1;
  const auto material = std::make_shared<engine::Material>();
  engine::Object& level = tw.world.create("Level");
  for (int i = 0; i < 6; ++i) {
    engine::Object& o = tw.world.create("Box", &level);
    o.transform().set_position({float(i) + 0.5f, float(i % 2) * 0.5f, float(i % 3) * 0.4f});
    o.add<engine::MeshRenderer>(std::make_shared<engine::Mesh>(engine::make_box({0.8f, 0.8f, 0.8f})), material)
        .is_static = true;
  }
  const engine::Image before = frame();
  // The six boxes share one material, so the second batch comes from the split: one for the faces
  // turned to the sun and one for those turned from it. Only the latter is marked sunless in the
  // lists.
  EXPECT_EQ(system->batch_static(level), 2);
  const engine::Image after = frame();
  const engine::DrawLists& lists = system->gather_for(eye, system->surface());
  EXPECT_EQ(std::count_if(lists.opaque.begin(), lists.opaque.end(), [](const engine::DrawItem& i) { return i.sunless; }), 1);
  int differ = 0;
  // Counts the channels that differ by more than 2 of 255: 100 against 102 passes, 100 against 103
  // is counted. The two ways of drawing may round differently, so a few are allowed.
  for (std::size_t i = 0; i < before.rgba.size(); ++i) differ += std::abs(int(before.rgba[i]) - int(after.rgba[i])) > 2;
  EXPECT_LE(differ, 8) << "of " << before.rgba.size() << " channels";
}

// Small meshes whose materials differ only in colour are merged into one call with the colour in
// their vertices; a glowing one needs a call of its own.
TEST_F(ScenePixels, SmallMeshesOfManyColoursShareACallAndKeepTheirColours) {
  camera({0, 0, -6});
  const Vec4 colours[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0.2f, 0.4f, 1, 1}, {0.2f, 0.2f, 0.2f, 1}};
  for (int i = 0; i < 4; ++i) {
    auto material = unlit(colours[i]);
    if (i == 3) material->set_color("_EmissionColor", {0.6f, 0, 0, 1});
    shape(engine::make_box({0.8f, 0.8f, 0.8f}), material, {float(i) * 1.2f - 1.8f, 0, 0});  // 1.2 m apart
  }
  const engine::Image image = frame();
  EXPECT_EQ(system->stats().draw_calls, 2);
  const Vec4 seen[] = {colours[0], colours[1], colours[2], {0.8f, 0.2f, 0.2f, 1}};
  const float pixels_per_metre = 9.2f;  // at 6 m, 60 degrees over 64 pixels
  for (int i = 0; i < 4; ++i) {
    // The columns come out as 15, 26, 37 and 48, cut down to whole pixels; a box is about 7 pixels
    // wide here, so each stays inside its box.
    const int x = int(32 + (float(i) * 1.2f - 1.8f) * pixels_per_metre);
    EXPECT_TRUE(near_color(image.pixel(x, 32), seen[i])) << i;
  }
}

TEST_F(ScenePixels, FlatLineLightsThePixelsAlongItsPath) {
  // From 3 up and 3 back, a pitch of 45 degrees points straight at the origin, so the middle pixel
  // looks at the middle of the path. Row 4 looks at ground well beyond the line, which reaches
  // 0.25 to each side.
  camera({0, 3, -3}).transform().set_euler_angles({45, 0, 0});
  engine::Object& o = tw.world.create("Path");
  auto& line = o.add<engine::LineRenderer>();
  line.flat = true;
  line.width = 0.5f;
  line.set_points(std::vector<Vec3>{{-2, 0, 0}, {0, 0, 0}, {2, 0, 0}});
  line.color_start = line.color_end = {1, 0.5f, 0, 1};
  const engine::Image image = frame();
  EXPECT_TRUE(near_color(image.pixel(32, 32), {1, 0.5f, 0, 1}));
  EXPECT_TRUE(near_color(image.pixel(32, 4), {0, 0, 0, 1}));
}

TEST_F(ScenePixels, BurstOfAdditiveParticlesBrightensWhereItIs) {
  camera();
  engine::ParticleSettings settings;
  // Forty particles start at time 0, so the first frame after play() has them. They move at 0.2 at
  // most and live for 5, which keeps them near the middle and the corner black.
  settings.bursts = {{0, 40}};
  settings.speed = {0, 0.2f};
  settings.size = {1, 1};
  settings.lifetime = {5, 5};
  settings.color_start = settings.color_end = {1, 0.6f, 0.2f, 1};
  auto& p = tw.world.create("Sparks").add<engine::ParticleSystem>(settings);
  p.play();
  const engine::Image image = frame();
  EXPECT_GT(image.pixel(32, 32).r, 0.9f);
  EXPECT_TRUE(near_color(image.pixel(2, 2), {0, 0, 0, 1}));
}

}  // namespace

namespace {

// What casts: a box, and a one-sided plane turned up to the sun.
struct Shadows : test::OffscreenTest, ::testing::WithParamInterface<bool> {};

TEST_P(Shadows, SunCastsAShadowOntoTheFloorBelowTheCaster) {
  camera({0, 6, -0.01f}).transform().set_euler_angles({90, 0, 0});  // straight down
  engine::Object& light = tw.world.create("Sun");
  light.transform().look_along({1, -1, 0});  // from the upper left
  light.add<engine::Sun>().shadow_strength = 1;
  auto floor = std::make_shared<engine::Material>();
  shape(engine::make_box({20, 0.1f, 20}), floor, {0, -0.05f, 0});
  // The plane has only faces turned to the sun, so it would cast nothing if the shadow pass drew
  // back faces alone.
  if (GetParam()) shape(engine::make_box({1, 1, 1}), unlit({1, 0, 0, 1}), {0.5f, 1, 0});
  else shape(engine::make_plane({1, 1}), unlit({1, 0, 0, 1}), {0.5f, 1.5f, 0});
  // Frame after frame: each draws its shadows into a map of its own, in turn.
  for (int f = 0; f <= engine::Renderer::kShadowMaps; ++f) {
    const engine::Image image = frame();
    // The caster floats over x = 0.5; its shadow falls about x = 1.5, to the right of it.
    const float lit_floor = brightness(image.pixel(12, 32));
    // The light falls at 45 degrees, so a point's shadow lands as far to the right as the point is
    // high. The box's shadow covers x 0.5 to 2.5, the plane's 1.5 to 2.5. Pixel 48 sees the floor
    // near x 1.75, inside both and clear of the casters themselves.
    const float shadowed = brightness(image.pixel(48, 32));
    EXPECT_GT(lit_floor, shadowed + 0.3f) << lit_floor << " vs " << shadowed << ", frame " << f;
  }
}

INSTANTIATE_TEST_SUITE_P(BoxOrPlane, Shadows, ::testing::Bool());

// Something out of view still casts where its shadow falls into view; what casts only out of
// view is left out of the shadow pass.
TEST_F(ScenePixels, WhatIsOutOfViewCastsOnlyWhereItsShadowFallsIntoView) {
  engine::Camera& eye = camera({0, 6, -0.01f});
  eye.transform().set_euler_angles({90, 0, 0});  // straight down
  engine::Object& light = tw.world.create("Sun");
  light.transform().look_along({1, -1, 0});  // towards +x
  light.add<engine::Sun>().shadow_strength = 1;
  shape(engine::make_box({40, 0.1f, 40}), std::make_shared<engine::Material>(), {0, -0.05f, 0});
  // High up and to the side of the view: their shadows fall 5 m on, one into the middle of the view.
  const engine::MeshRenderer& into_view = shape(engine::make_box({1, 1, 1}), unlit({1, 0, 0, 1}), {-5, 5, 0});
  // This shadow lands near x 10 and that of the last box near x -7, while at floor level the view
  // reaches about 3.5 to each side.
  const engine::MeshRenderer& away = shape(engine::make_box({1, 1, 1}), unlit({1, 0, 0, 1}), {5, 5, 0});
  // Its shadow reaches the floor before the view: the sun's box is far deeper than that.
  const engine::MeshRenderer& short_of_view = shape(engine::make_box({1, 1, 1}), unlit({1, 0, 0, 1}), {-12, 5, 0});

  const engine::Image image = frame();
  EXPECT_GT(brightness(image.pixel(4, 4)), brightness(image.pixel(32, 32)) + 0.3f);
  const engine::DrawLists& lists = system->gather_for(eye, system->surface());
  const auto casts = [&](const engine::MeshRenderer& r) {
    // Finds a renderer by the address of its shadow mesh, which tells them apart only while no two
    // share a mesh.
    return std::any_of(lists.casters.begin(), lists.casters.end(),
                       [&](const engine::DrawItem& i) { return i.mesh == &r.shadow_caster(); });
  };
  EXPECT_TRUE(casts(into_view));
  EXPECT_FALSE(casts(away));
  EXPECT_FALSE(casts(short_of_view));
}

// The shadows of what never moves are kept while the sun's box stays put, and used once they have
// settled: after each change, the picture is the one drawn with every shadow drawn afresh.
TEST_F(ScenePixels, KeptShadowsOfWhatNeverMovesMatchShadowsDrawnAfresh) {
  engine::Camera& eye = camera({0, 7, -0.01f});
  eye.transform().set_euler_angles({90, 0, 0});
  engine::Object& light = tw.world.create("Sun");
  light.transform().look_along({1, -1, 0.3f});
  light.add<engine::Sun>().shadow_strength = 1;
  const auto material = std::make_shared<engine::Material>();
  // Index 0 is the floor and 1 to 3 are the posts; the changes below pick posts by index.
  std::vector<engine::MeshRenderer*> still{&shape(engine::make_box({20, 0.1f, 20}), material, {0, -0.05f, 0})};
  for (int i = 0; i < 3; ++i)
    still.push_back(&shape(engine::make_box({0.6f, 1, 0.6f}), material, {float(i) - 1.5f, 0.5f, 1}));
  engine::MeshRenderer& walker = shape(engine::make_box({0.5f, 1.5f, 0.5f}), material, {0, 0.75f, -1});
  const auto set_still = [&](bool on) {
    for (engine::MeshRenderer* r : still) r->is_static = on;
  };
  set_still(true);
  // Enough frames for the kept shadows to be drawn and then used.
  const auto settled_frame = [&] {
    engine::Image image;
    for (int f = 0; f < engine::Renderer::kShadowMaps + 2; ++f) image = frame();
    return image;
  };
  settled_frame();

  // The changes build on each other in this order: the walker and the camera stay where an earlier
  // entry put them, and the post at index 1 is moved before the one at index 2 is removed.
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"nothing", [] {}},
      {"what moves moves", [&] { walker.transform().set_position({1, 0.75f, -1.5f}); }},
      {"the camera moves a little", [&] { eye.transform().set_position({0.05f, 7, 0}); }},
      {"the camera moves far", [&] { eye.transform().set_position({4, 7, 3}); }},
      {"something said never to move moves", [&] { still[1]->transform().set_position({0, 0.5f, 2}); }},
      {"something that never moved is gone", [&] {
         tw.world.destroy(still[2]->object());
         // The pointer has to leave the list here, as set_still() writes through every entry after
         // the change. Taking out index 2 shifts only the last post.
         still.erase(still.begin() + 2);
       }},
  };
  for (const auto& [name, change] : changes) {
    SCOPED_TRACE(name);
    change();
    const engine::Image kept = settled_frame();
    // With nothing static no shadow is kept, so one frame is enough for the fresh picture.
    set_still(false);
    const engine::Image afresh = frame();
    // The flags go back on before the next change, since its settled frames are to use kept
    // shadows again.
    set_still(true);
    EXPECT_EQ(kept.rgba, afresh.rgba);
  }
}

}  // namespace

namespace {

struct Axes : test::OffscreenTest {};

TEST_F(Axes, CameraAnchorInFrontOfAHumanoidLooksBackAtItsFace) {
  // The humanoid stands at the origin facing +z; its face is a red box at head height.
  shape(engine::make_box({0.3f, 0.3f, 0.1f}), unlit({1, 0, 0, 1}), {0, 1.2f, 0.2f});
  engine::Camera& anchor = camera({0, 1.16f, 0.63f});
  // The face's front is at z 0.25, only 0.38 from the anchor, so the near plane has to lie closer
  // than that.
  anchor.near_clip = 0.05f;
  // A yaw of 178 turns the view from +z back to almost -z, and the negative pitch tips it up a
  // little: over 0.38 it rises by about 0.03, from 1.16 to 1.19, close to the face's middle at
  // 1.2.
  anchor.transform().set_euler_angles({-4, 178, 0});
  EXPECT_TRUE(near_color(frame().pixel(32, 32), {1, 0, 0, 1}));
}

struct Joining : test::OffscreenTest {};

TEST_F(Joining, ComponentsMadeBeforeTheRenderSystemAreDrawnToo) {
  system.reset();
  camera();
  shape(engine::make_box({2, 2, 2}), unlit({0, 1, 0, 1}));
  tw.frames(1);  // no system: nothing drawn, nothing breaks
  // The camera and the box were added while no system existed, so the new one has to find what is
  // already in the world. It also needs its surface set anew.
  system = std::make_unique<engine::RenderSystem>(tw.world, *renderer);
  system->set_surface(renderer->surface_of(*target));
  EXPECT_TRUE(near_color(frame().pixel(32, 32), {0, 1, 0, 1}));
}

TEST_F(Joining, EveryKindOutlivesTheRenderSystem) {
  std::vector<engine::Object*> drawn{&camera().object(), &shape(engine::make_box({1, 1, 1}), unlit({0, 1, 0, 1})).object()};
  for (engine::Object* o : {&tw.world.create("Sun"), &tw.world.create("Building")}) drawn.push_back(o);
  drawn[2]->add<engine::Sun>();
  drawn[3]->add<engine::Cells>();
  // A frame with the system alive comes first, so that it has drawn these components before it
  // goes.
  tw.frames(1);
  system.reset();
  // Each leaves a system that is gone: none may reach back into it.
  for (engine::Object* o : drawn) o->set_active(false);
  tw.frames(1);
}

TEST_F(Joining, DestroyedRendererLeavesTheFrame) {
  camera();
  engine::MeshRenderer& r = shape(engine::make_box({2, 2, 2}), unlit({0, 1, 0, 1}));
  frame();
  r.object().destroy();
  EXPECT_TRUE(near_color(frame().pixel(32, 32), {0, 0, 0, 1}));
  // A black pixel alone could hide a mesh that is drawn but not seen; zero calls rules that out.
  EXPECT_EQ(system->stats().draw_calls, 0);
}

TEST(Es30, RendererDrawsOnAnOpenGlEsContextToo) {
  std::string why;
  auto context = engine::OffscreenContext::create(engine::OffscreenContext::Api::kEs30, why);
  if (!context) GTEST_SKIP() << "no OpenGL ES context here: " << why;
  // Locals go in reverse order, so the target, the system, the world and the renderer are all gone
  // before the context they were made under.
  engine::Renderer renderer;
  // The renderer is not told which API it runs on; it has to find the dialect from the context.
  EXPECT_EQ(renderer.dialect(), engine::ShaderDialect::kEs30);
  test::TestWorld tw;
  engine::RenderSystem system(tw.world, renderer);
  engine::RenderTarget target(32, 32);
  system.set_surface(renderer.surface_of(target));
  engine::Object& eye = tw.world.create("Camera");
  eye.transform().set_position({0, 0, -5});
  // Fog is switched off so that the colour read back is the material's own.
  eye.add<engine::Camera>().fog.strength = 0;
  auto material = std::make_shared<engine::Material>(engine::Shading::kUnlit);
  material->set_color("_Color", {1, 0.5f, 0, 1});
  tw.world.create("Box").add<engine::MeshRenderer>(std::make_shared<engine::Mesh>(engine::make_box({2, 2, 2})),
                                                    material);
  system.overlay().quad({0, 0, 4, 4}, {0, 0, 1, 1});
  tw.frames(1);
  const engine::Image image = renderer.read_pixels(system.surface());
  EXPECT_TRUE(near_color(image.pixel(16, 16), {1, 0.5f, 0, 1}));
  EXPECT_TRUE(near_color(image.pixel(1, 1), {0, 0, 1, 1})) << "an opaque overlay quad";
}

}  // namespace
