#include "engine/audio/audio_source.h"

#include <algorithm>

namespace engine {

void AudioSource::set_volume(float volume) { volume_ = std::clamp(volume, 0.0f, 1.0f); }

}  // namespace engine
