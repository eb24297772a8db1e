/*
 * Pairs clips with the rig families they are shown on: the humanoid list goes in twice, first for
 * mutants and then for students, and the heroine's clips follow for students alone.
 */
#include "content/animation/pose_gallery.h"

#include "content/animation/heroine_clips.h"

namespace content {

namespace {

std::vector<ClipPtr> humanoid_list() {
  const HumanoidClips& h = humanoid_clips();
  std::vector<ClipPtr> all(h.idle.begin(), h.idle.end());
  all.insert(all.end(), {h.walk, h.run, h.walk_scared, h.run_scared});
  all.insert(all.end(), h.attack.begin(), h.attack.end());
  all.push_back(h.die);
  all.insert(all.end(), h.emotion.begin(), h.emotion.end());
  all.push_back(h.kiss);
  all.insert(all.end(), h.sit.begin(), h.sit.end());
  all.insert(all.end(), {h.talk_calm, h.talk_lively, h.talk_angry, h.aggressive});
  return all;
}

}  // namespace

std::vector<GalleryPose> pose_gallery() {
  std::vector<GalleryPose> gallery;
  for (RigFamily family : {RigFamily::kMutant, RigFamily::kStudent})
    for (const ClipPtr& clip : humanoid_list()) gallery.push_back({clip, family});
  const HeroineClips& g = heroine_clips();
  // Attacks and spells are listed by index, so one added to the heroine's arrays must be added
  // here too; the humanoids' arrays are copied whole.
  for (const ClipPtr& clip : {g.idle, g.jog, g.sprint, g.attack[0], g.attack[1], g.attack[2],
                              g.spell[0], g.spell[1], g.push})
    gallery.push_back({clip, RigFamily::kStudent});
  return gallery;
}

}  // namespace content
