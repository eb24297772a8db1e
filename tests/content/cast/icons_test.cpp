/*
 * Draws the portrait behind each icon name and checks its size, its alpha at two sample points and
 * that no other portrait has the same pixels, then checks that a name without a portrait throws.
 */
#include <gtest/gtest.h>

#include <vector>

#include "content/icons/icons.h"
#include "engine/core/data_error.h"

namespace {

using content::icons::draw_portrait;

TEST(Icons, EachPortraitIsOpaqueInTheMiddleAndClearInTheCorners) {
  for (std::string_view name : content::icons::icon_names()) {
    SCOPED_TRACE(name);
    const engine::Image image = draw_portrait(name);
    // Asserted, not just expected, so a portrait of the wrong width ends the test before its
    // pixels are read.
    ASSERT_EQ(image.width, content::icons::kPortraitSize);
    EXPECT_GT(image.pixel(64, 64).w, 0.99f);
    EXPECT_LT(image.pixel(1, 1).w, 0.01f);
  }
}

TEST(Icons, NoTwoPortraitsLookTheSame) {
  const auto names = content::icons::icon_names();
  std::vector<engine::Image> drawn;
  for (std::string_view name : names) drawn.push_back(draw_portrait(name));
  for (std::size_t i = 0; i < names.size(); ++i)
    for (std::size_t j = i + 1; j < names.size(); ++j)
      EXPECT_NE(drawn[i].rgba, drawn[j].rgba) << names[i] << " " << names[j];
}

TEST(Icons, ANameWithoutAPortraitIsADataError) {
  EXPECT_THROW(draw_portrait("Nobody"), engine::DataError);
}

}  // namespace
