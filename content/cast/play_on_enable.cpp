/*
 * Plays the object's particle system on enabling, unless on_start has yet to run or there is none.
 */
#include "content/cast/play_on_enable.h"

#include "engine/render/particle_system.h"
#include "engine/scene/object.h"

namespace content::cast {

void PlayOnEnable::on_enable() {
  if (!started_) return;
  if (auto* particles = object().get<engine::ParticleSystem>()) particles->play();
}

}  // namespace content::cast
