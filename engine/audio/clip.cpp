/*
 * Gives each clip its own heap allocation, so pointers survive growth of the list, and searches
 * from the newest clip back.
 */
#include "engine/audio/clip.h"

namespace engine {

const AudioClip& ClipLibrary::add(AudioClip clip) {
  clips_.push_back(std::make_unique<const AudioClip>(std::move(clip)));
  return *clips_.back();
}

const AudioClip* ClipLibrary::find(std::string_view name) const {
  for (auto it = clips_.rbegin(); it != clips_.rend(); ++it)
    if ((*it)->name == name) return it->get();
  return nullptr;
}

}  // namespace engine
