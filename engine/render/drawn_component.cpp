/*
 * Leaving goes through joined_ rather than the world, so a component that never joined has nothing
 * to undo.
 */
#include "engine/render/drawn_component.h"

#include "engine/render/render_system.h"
#include "engine/scene/world.h"

namespace engine {

void DrawnComponent::on_enable() {
  if (RenderSystem* system = world().system<RenderSystem>()) system->join(*this);
}

void DrawnComponent::on_disable() {
  if (joined_) joined_->leave(*this);
}

}  // namespace engine
