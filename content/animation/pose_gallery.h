#pragma once
// Every clip of the cast with the rig family it plays on: what a gallery of poses shows (the
// humanoids' clips on both families, the heroine's on students).

#include <vector>

#include "content/animation/humanoid_clips.h"
#include "content/animation/rigs.h"

namespace content {

struct GalleryPose {
  ClipPtr clip;
  RigFamily family;
};

std::vector<GalleryPose> pose_gallery();

}  // namespace content
