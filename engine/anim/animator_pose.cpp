// Blending the layers' poses (see animator_controller.h for the layer modes).

#include <algorithm>
#include <cmath>

#include "engine/anim/animator.h"

namespace engine {

void Animator::build_pose() {
  pose_.clear();
  for (int l = 0; l < static_cast<int>(layers_.size()); ++l) add_layer_pose(l);
}

void Animator::sample(int layer, const Playing& p, float weight, Pose& out) const {
  const bool loop = controller_->layer(layer).states[p.state].loop;
  // A looping state wraps; one that does not holds its last pose.
  const double t = loop ? p.time - std::floor(p.time) : std::min(p.time, 1.0);
  for (int i = 0; i < p.leaf_count; ++i) {
    const Leaf& leaf = p.leaves[i];
    leaf.clip->sample(static_cast<float>(t) * leaf.clip->length(), weight * leaf.weight, out);
  }
}

void Animator::add_layer_pose(int layer) {
  const Layer& l = controller_->layer(layer);
  const LayerRun& run = layers_[layer];
  const float w = fade_weight(run);
  layer_pose_.clear();
  float shown = 0;  // how much of this layer has a motion; the rest lets the layers below show
  if (run.current.leaf_count > 0) {
    sample(layer, run.current, w, layer_pose_);
    shown += w;
  }
  if (run.fading.state >= 0 && run.fading.leaf_count > 0) {
    sample(layer, run.fading, 1 - w, layer_pose_);
    shown += 1 - w;
  }
  if (shown <= 0) return;
  const float weight = l.def.weight;
  const float keep = 1 - weight * shown;
  for (int b = 0; b < kMaxBones; ++b) {
    if (!(l.def.mask & (1u << b))) continue;
    if (l.def.additive) {
      pose_.rotation[b] += weight * layer_pose_.rotation[b];
      pose_.position[b] += weight * layer_pose_.position[b];
    } else {
      pose_.rotation[b] = pose_.rotation[b] * keep + weight * layer_pose_.rotation[b];
      pose_.position[b] = pose_.position[b] * keep + weight * layer_pose_.position[b];
    }
  }
}

}  // namespace engine
