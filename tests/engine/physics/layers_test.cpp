/*
 * Checks layer names, LayerMask bit sets and the collision matrix as plain values, with no world
 * to step. An unknown name gives -1 from the index lookup but throws when a mask is built from it.
 */
#include "engine/physics/layers.h"

#include <gtest/gtest.h>

#include "engine/core/data_error.h"

namespace {

using engine::LayerMask;

TEST(Layers, NamesAndIndicesMatchBothWays) {
  for (const char* name :
       {"Default", "Ground", "Walls", "Trigger", "Player", "Enemy", "Ally", "Neutral", "Objects"}) {
    const int index = engine::layer_index(name);
    ASSERT_GE(index, 0) << name;
    EXPECT_EQ(engine::layer_name(index), name);
  }
  EXPECT_EQ(engine::layer_index("Default"), 0);
  EXPECT_EQ(engine::layer_index("enemy"), -1) << "names are exact";
  EXPECT_EQ(engine::layer_index(""), -1);
  // An index without a name gives an empty string instead of an error.
  EXPECT_EQ(engine::layer_name(31), "");
  EXPECT_EQ(engine::layer_name(32), "");
}

TEST(Layers, AMaskOfNamesHoldsExactlyThoseLayers) {
  const LayerMask mask = LayerMask::of({"Player", "Ally"});
  EXPECT_TRUE(mask.contains(engine::kLayerPlayer));
  EXPECT_TRUE(mask.contains(engine::kLayerAlly));
  EXPECT_FALSE(mask.contains(engine::kLayerEnemy));
  // -1 is what a failed name lookup returns, so a mask has to answer false for it.
  EXPECT_FALSE(mask.contains(-1));
  EXPECT_EQ(mask.bits(), (1u << engine::kLayerPlayer) | (1u << engine::kLayerAlly));
  EXPECT_THROW(LayerMask::of({"Nobody"}), engine::DataError);
}

TEST(Layers, TheMatrixIsSymmetricAndStartsWithEveryPairColliding) {
  engine::LayerMatrix matrix;
  EXPECT_TRUE(matrix.collide(3, 17));
  matrix.set_collide(engine::kLayerEnemy, engine::kLayerAlly, false);
  // Asked in the opposite order to the one it was set in; the row has to agree as well.
  EXPECT_FALSE(matrix.collide(engine::kLayerAlly, engine::kLayerEnemy));
  EXPECT_FALSE(matrix.row(engine::kLayerEnemy).contains(engine::kLayerAlly));
  EXPECT_TRUE(matrix.collide(engine::kLayerEnemy, engine::kLayerEnemy));
}

}  // namespace
