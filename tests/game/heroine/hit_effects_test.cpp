/*
 * Checks the colours and timed material effects of a fight: the palette by grade, the curve behind
 * a flash, the dissolve and damage flash of a character, and the tint of a sword. The palette and
 * the curve are pure functions and are compared with worked values. The effects write to shared
 * materials, so the tests keep a pointer to the material, start an effect, run frames of 0.02 s
 * and read the material's parameters back.
 */
#include <gtest/gtest.h>

#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "game/characters/color_palette.h"
#include "game/characters/effect_curve.h"
#include "game/characters/enemy_effect_controller.h"
#include "game/characters/sword_effect.h"
#include "tests/support/test_world.h"

namespace {

struct Grade {
  int star;
  Color32 colour;
};

class PaletteGrade : public ::testing::TestWithParam<Grade> {};

// The comparison is exact in bytes, so rounding counts. Grade 10 has alpha 0.02 x 10 = 0.2, which
// is 51 of 255; grades of 0 and below give a fully clear colour.
TEST_P(PaletteGrade, GivesTheBandColourAndAlpha) {
  EXPECT_EQ(ColorPalette::CalculateColor(GetParam().star), GetParam().colour);
}

// 5: halfway from 0x284E63 to 0x1600FF (31, 39, 177); its alpha 0.02 x 5 is just below 0.1 in
// single precision, so 25.49... gives 25.
INSTANTIATE_TEST_SUITE_P(Bands, PaletteGrade,
                         ::testing::Values(Grade{5, {31, 39, 177, 25}},
                                           Grade{10, {0x16, 0x00, 0xFF, 51}},
                                           Grade{51, {0x37, 0xB1, 0xCD, 51}},
                                           Grade{0, {0, 0, 0, 0}}, Grade{-4, {0, 0, 0, 0}},
                                           Grade{20, {0xC7, 0x00, 0xFF, 51}}));

TEST(ColorPalette, ToColorGivesFullAlpha) {
  // The number holds three bytes, red first, and no alpha, so 255 is filled in.
  EXPECT_EQ(ColorPalette::ToColor(0x37B1CD), (Color32{0x37, 0xB1, 0xCD, 255}));
}

TEST(EffectCurve, PingPongGoesBackAndForth) {
  const EffectCurve flash({{0, 1}, {0.3f, 0}}, EffectCurve::Wrap::kPingPong);
  EXPECT_FLOAT_EQ(flash.Evaluate(0), 1);
  EXPECT_NEAR(flash.Evaluate(0.15f), 0.5f, 1e-5f);
  EXPECT_NEAR(flash.Evaluate(0.3f), 0, 1e-6f);
  EXPECT_NEAR(flash.Evaluate(0.6f), 1, 1e-5f);
  // 0.45 lies 0.15 past the last key and is read on the way back, at 0.3 - 0.15 = 0.15, where the
  // curve is halfway down.
  EXPECT_NEAR(flash.Evaluate(0.45f), 0.5f, 1e-5f);
}

// A character with two materials: `a` on the active root and `b` on an inactive child. The child
// is switched off before the controller is added, so `b` is reached only if inactive children are
// searched too.
struct Carrier {
  test::TestWorld tw;
  std::shared_ptr<engine::Material> a = std::make_shared<engine::Material>();
  std::shared_ptr<engine::Material> b = std::make_shared<engine::Material>();
  EnemyEffectController* effects;
  Carrier() {
    auto mesh = std::make_shared<const engine::Mesh>(engine::make_box({1, 1, 1}));
    engine::Object& root = tw.world.create("Character");
    root.add<engine::MeshRenderer>(mesh, a);
    engine::Object& hidden = tw.world.create("Hidden", &root);
    hidden.add<engine::MeshRenderer>(mesh, b);
    hidden.set_active(false);
    effects = &root.add<EnemyEffectController>();
    tw.frames(1);
  }
};

TEST(EnemyEffectController, StartsFullyDissolvedOnEveryMaterialInactiveOnesToo) {
  Carrier c;
  EXPECT_FLOAT_EQ(c.a->get_float("_Amount"), 1);
  EXPECT_FLOAT_EQ(c.b->get_float("_Amount"), 1);
  EXPECT_FLOAT_EQ(c.b->get_float("_StartAmount"), 0.05f);
}

TEST(EnemyEffectController, ASecondDeathDissolveWithinTwoSecondsIsIgnored) {
  Carrier c;
  c.effects->StartDeathDisolve();
  c.tw.frames(50);
  // This comes 1 s into the first dissolve. The 60 frames after it bring the first to 2.2 s, past
  // its end, whereas a restarted one would stand at 1.2 s and still be running.
  c.effects->StartDeathDisolve();
  c.tw.frames(60);
  EXPECT_FALSE(c.effects->doDisolve);
  EXPECT_NEAR(c.a->get_float("_Amount"), 1, 1e-3f);
  EXPECT_FLOAT_EQ(c.effects->deltaDeathDisolve, 0);
}

TEST(EnemyEffectController, SpawnRunsFromDissolvedToWhole) {
  Carrier c;
  c.effects->StartSpawnDisolve();
  c.tw.frames(50);
  // An _Amount of 1 is fully dissolved and 0 is whole. After 1 s the character is still partly
  // dissolved, and after 2.2 s it is whole.
  EXPECT_GT(c.a->get_float("_Amount"), 0.3f);
  c.tw.frames(60);
  EXPECT_NEAR(c.a->get_float("_Amount"), 0, 1e-3f);
}

TEST(EnemyEffectController, TheDamageFlashDipsTheGreenAndBringsItBack) {
  Carrier c;
  c.effects->StartDamageDisolve();
  c.tw.frames(15);  // 0.3 s
  // The flash is at its deepest around 0.3 s, with the green nearly gone; by 1.1 s it has ended
  // and the green is back.
  EXPECT_LT(c.a->get_color("_Color").g, 0.1f);
  c.tw.frames(40);
  EXPECT_FALSE(c.effects->doDamageHighLight);
  EXPECT_GT(c.a->get_color("_Color").g, 0.9f);
}

TEST(SwordEffect, TintsItsMaterialByGrade) {
  test::TestWorld tw;
  auto material = std::make_shared<engine::Material>();
  engine::Object& sword = tw.world.create("Sword");
  sword.add<engine::MeshRenderer>(std::make_shared<const engine::Mesh>(engine::make_box({1, 1, 1})),
                                  material);
  // No frame is run, so the tint must reach the material within the call. Grade 10 is 0x1600FF
  // with alpha 51, and 51 / 255 = 0.2.
  sword.add<SwordEffect>().SetColor(10);
  const engine::Vec4 tint = material->get_color("_TintColor");
  EXPECT_NEAR(tint.r, 0x16 / 255.0f, 1e-6f);
  EXPECT_NEAR(tint.b, 1, 1e-6f);
  EXPECT_NEAR(tint.a, 0.2f, 1e-6f);
}

}  // namespace
