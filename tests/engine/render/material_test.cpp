// Named material properties, with no GPU.

#include <gtest/gtest.h>

#include "engine/render/material.h"

namespace {

using engine::Material;
using engine::Vec4;

// Sets and reads material properties by name and checks the values that surface() gives the
// shader. Shader properties have defaults before anything is set, while other names exist only
// once set. The last test converts colours between hex, float channels and packed bytes.
TEST(Material, ShaderPropertiesStartAtTheirDefaults) {
  const Material m;
  EXPECT_EQ(m.get_color("_Color"), Vec4(1));
  EXPECT_EQ(m.get_float("_Amount"), 0);
  EXPECT_FLOAT_EQ(m.get_float("_StartAmount"), 0.05f);
  EXPECT_EQ(m.get_color("_ColorAnimate"), Vec4(0, 1, 0, 0));
  EXPECT_EQ(m.get_color("_TintColor"), Vec4(1));
  EXPECT_EQ(m.get_color("_EmissionColor"), Vec4(0, 0, 0, 1));
  EXPECT_TRUE(m.has("_Amount"));
  EXPECT_FALSE(m.has("_Glossiness"));
}

TEST(Material, WhatIsSetReadsBackAndReachesTheShaderValues) {
  Material m;
  m.set_float("_Amount", 0.4f);
  m.set_color("_Color", {1, 0.2f, 1, 1});
  m.set_vector("_ColorAnimate", {0, 1, 0, 0});
  m.set_color("_TintColor", {0.1f, 0.2f, 0.3f, 0.2f});
  EXPECT_FLOAT_EQ(m.get_float("_Amount"), 0.4f);
  EXPECT_FLOAT_EQ(m.surface().amount, 0.4f);
  EXPECT_EQ(m.surface().color, Vec4(1, 0.2f, 1, 1));
  EXPECT_EQ(m.surface().tint, Vec4(0.1f, 0.2f, 0.3f, 0.2f));
}

TEST(Material, OtherNamesAreKeptButNotDrawn) {
  Material m;
  m.set_float("_Glossiness", 0.7f);
  m.set_color("_RimColor", {1, 0, 0, 1});
  auto texture = std::make_shared<engine::Texture>(engine::Image(2, 2));
  m.set_texture("_Detail", texture);
  EXPECT_TRUE(m.has("_Glossiness"));
  EXPECT_FLOAT_EQ(m.get_float("_Glossiness"), 0.7f);
  EXPECT_EQ(m.get_color("_RimColor"), Vec4(1, 0, 0, 1));
  EXPECT_EQ(m.get_texture("_Detail"), texture);
  // A name never set reads as zero in all four channels, unlike _Color, which starts at ones.
  EXPECT_EQ(m.get_color("_Unknown"), Vec4(0));
  EXPECT_EQ(m.get_texture("_MainTex"), nullptr);
}

TEST(HexColor, GivesChannelsAndPacksBack) {
  EXPECT_EQ(engine::hex_color(0xff0080), Vec4(1, 0, 128 / 255.0f, 1));
  // Alpha 0.5 becomes 0x80 in the top byte, and red 0x12 ends up lowest, so the colour bytes run
  // in reverse of the hex digits.
  EXPECT_EQ(engine::pack_color(engine::hex_color(0x123456, 0.5f)), 0x80563412u);
}

}  // namespace
