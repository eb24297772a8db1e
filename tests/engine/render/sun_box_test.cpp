// The sun's box round the camera moves in whole shadow-map texels, and stays put until the camera
// has gone about a step.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/frustum.h"

namespace {

using engine::Mat4;
using engine::Vec3;
using engine::Vec4;

constexpr Vec3 kSun{0.4f, -1, 0.3f};
constexpr float kRadius = 18;
constexpr int kTexels = 510;
constexpr float kStep = 3;

// Where a world point lands in the map, in texels.
Vec3 texel_of(const Mat4& box, Vec3 world) {
  const Vec4 clip = box * Vec4(world, 1);
  return {(clip.x * 0.5f + 0.5f) * kTexels, (clip.y * 0.5f + 0.5f) * kTexels, clip.z};
}

TEST(SunBox, StaysPutForSmallMovesAndOtherwiseMovesByWholeTexels) {
  const Mat4 at_rest = engine::sun_view_projection(kSun, {0, 0, 0}, kRadius, kTexels, kStep);
  EXPECT_EQ(at_rest, engine::sun_view_projection(kSun, {0.4f, 0.2f, -0.3f}, kRadius, kTexels, kStep));
  for (const Vec3 centre : {Vec3(2.5f, 0, 0), Vec3(0, 0, 7), Vec3(-11, 1, 4)}) {
    SCOPED_TRACE(centre.x + centre.z);
    const Mat4 moved = engine::sun_view_projection(kSun, centre, kRadius, kTexels, kStep);
    EXPECT_NE(moved, at_rest);
    // A fixed point of the world shifts by whole texels, so shadows keep their edges in place.
    const Vec3 shift = texel_of(moved, {1, 2, 3}) - texel_of(at_rest, {1, 2, 3});
    EXPECT_NEAR(shift.x, std::round(shift.x), 0.01f);
    EXPECT_NEAR(shift.y, std::round(shift.y), 0.01f);
    // The box never strays more than half a step from where it was asked to be.
    const float half_step = kStep / 2 / (2 * kRadius) * kTexels + 1;  // in texels, rounding allowed
    const Vec3 middle = texel_of(moved, centre);
    EXPECT_LE(std::abs(middle.x - kTexels / 2.0f), half_step);
    EXPECT_LE(std::abs(middle.y - kTexels / 2.0f), half_step);
  }
}

}  // namespace
