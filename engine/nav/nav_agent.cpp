#include "engine/nav/nav_agent.h"

#include "engine/nav/navigation_system.h"
#include "engine/scene/world.h"

namespace engine {

NavAgent::NavAgent(NavAgentSettings initial, bool start_enabled)
    : settings(initial), start_enabled_(start_enabled) {}

void NavAgent::on_create() {
  // Before the first on_enable, so an agent made disabled never touches the crowd.
  if (!start_enabled_) set_enabled(false);
}

void NavAgent::on_enable() {
  if (auto* navigation = world().system<NavigationSystem>()) navigation->join(*this);
}

void NavAgent::on_disable() {
  if (system_) system_->leave(*this);
}

bool NavAgent::set_destination(Vec3 point) {
  return system_ && system_->steer(*this, point);
}

bool NavAgent::warp(Vec3 point) {
  return system_ && system_->place(*this, point);
}

}  // namespace engine
