/*
 * Keeps parameters in two parallel lists, slots_ and names_. Entries are appended or overwritten
 * but not removed, so an index stays valid and compiled transitions can hold it.
 */
#include "engine/anim/animator_parameters.h"

namespace engine {

int AnimatorParameters::define(std::string_view name, Kind kind, float value) {
  const int id = parameter_id(name);
  int index = index_of(id);
  if (index < 0) {
    index = size();
    slots_.push_back({id, kind, value});
    names_.emplace_back(name);
  } else {
    slots_[index] = {id, kind, value};
    names_[index] = std::string(name);
  }
  return index;
}

int AnimatorParameters::index_of(int id) const {
  for (int i = 0; i < size(); ++i)
    if (slots_[i].id == id) return i;
  return -1;
}

void AnimatorParameters::set(int id, Kind kind, float value) {
  if (const int i = index_of(id); i >= 0) {
    slots_[i].kind = kind;
    slots_[i].value = value;
    return;
  }
  slots_.push_back({id, kind, value});
  // The empty name keeps names_ in step with slots_, so name_at() works for this index too.
  names_.emplace_back();
}

float AnimatorParameters::value(int id) const {
  const int i = index_of(id);
  return i < 0 ? 0.0f : slots_[i].value;
}

bool AnimatorParameters::consume_trigger(int id) {
  const int i = index_of(id);
  if (i < 0 || slots_[i].value == 0.0f) return false;
  slots_[i].value = 0.0f;
  return true;
}

}  // namespace engine
