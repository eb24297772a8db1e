#include "engine/anim/animator_parameters.h"

namespace engine {

float AnimatorParameters::value(int id) const {
  const auto it = values_.find(id);
  return it == values_.end() ? 0.0f : it->second.value;
}

bool AnimatorParameters::consume_trigger(int id) {
  const auto it = values_.find(id);
  if (it == values_.end() || it->second.value == 0.0f) return false;
  it->second.value = 0.0f;
  return true;
}

}  // namespace engine
