/*
 * Mixes a fixed set of voices into interleaved stereo, or moves them on silently. play() claims a
 * slot and returns an id made of slot and generation; the other calls resolve that id through
 * find(), which rejects ids of ended or replaced voices. mix() and advance() share step_of() and
 * move_on(), so a voice ends after the same length of time either way. Public calls that touch
 * voices or gains take the mutex, while the private helpers expect it to be held already.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr std::uint32_t kSlotBits = 8;
// slot + 1 must fit into the low bits, or it would spill into the generation.
static_assert(Mixer::kMaxVoices < (1 << kSlotBits));

VoiceId make_id(int slot, std::uint32_t generation) {
  // Slot 2 in generation 5 gives 5 * 256 + 3 = 1283. Adding 1 to the slot keeps 0 free to mean no
  // voice.
  return VoiceId{(generation << kSlotBits) | static_cast<std::uint32_t>(slot + 1)};
}

}  // namespace

float gain_from_decibels(float decibels) {
  // At the floor the gain becomes exactly 0, true silence rather than a tiny remainder; -20 dB
  // gives 0.1.
  if (decibels <= kSilentDecibels) return 0;
  return std::pow(10.0f, decibels / 20.0f);
}

float decibels_from_gain(float gain) {
  if (gain <= 0) return kSilentDecibels;
  return std::max(kSilentDecibels, 20.0f * std::log10(gain));
}

// At least 1, because step_of() divides by it.
Mixer::Mixer(int sample_rate) : sample_rate_(std::max(1, sample_rate)) {}

Mixer::Voice* Mixer::find(VoiceId id) {
  const int slot = static_cast<int>(id.value & ((1u << kSlotBits) - 1)) - 1;
  if (slot < 0 || slot >= kMaxVoices) return nullptr;
  Voice& v = voices_[slot];
  // Stopping clears only the clip and leaves the generation, so both must be checked.
  if (!v.clip || make_id(slot, v.generation) != id) return nullptr;
  return &v;
}

const Mixer::Voice* Mixer::find(VoiceId id) const {
  return const_cast<Mixer*>(this)->find(id);
}

// Takes the first free slot, otherwise the one-shot with the fewest samples left. Looping voices
// are never displaced, so the result is -1 when they fill all slots.
int Mixer::free_slot() const {
  int best = -1;
  double best_left = 0;
  for (int i = 0; i < kMaxVoices; ++i) {
    const Voice& v = voices_[i];
    if (!v.clip) return i;
    if (v.loop) continue;
    const double left = static_cast<double>(v.clip->samples.size()) - v.position;
    if (best < 0 || left < best_left) best = i, best_left = left;
  }
  return best;
}

VoiceId Mixer::play(const AudioClip& clip, const PlaySettings& settings) {
  // An empty clip has no sample to read and would make the loop wrap divide by a length of 0.
  if (clip.samples.empty()) return {};
  std::lock_guard lock(mutex_);
  const int slot = free_slot();
  if (slot < 0) return {};
  Voice& v = voices_[slot];
  // Saved before the reset below wipes it. Counting on makes the id of the slot's previous voice
  // stale.
  const std::uint32_t generation = v.generation + 1;
  v = Voice{};
  // Only the pointer is kept, so the clip must outlive the voice.
  v.clip = &clip;
  v.volume = std::clamp(settings.volume, 0.0f, 1.0f);
  v.pitch = std::clamp(settings.pitch, kMinPitch, kMaxPitch);
  v.loop = settings.loop;
  v.bus = settings.bus;
  v.generation = generation;
  return make_id(slot, generation);
}

void Mixer::stop(VoiceId id) {
  std::lock_guard lock(mutex_);
  if (Voice* v = find(id)) v->clip = nullptr;
}

void Mixer::stop_all() {
  std::lock_guard lock(mutex_);
  for (Voice& v : voices_) v.clip = nullptr;
}

bool Mixer::playing(VoiceId id) const {
  std::lock_guard lock(mutex_);
  return find(id) != nullptr;
}

int Mixer::playing_count() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(std::count_if(voices_.begin(), voices_.end(),
                                        [](const Voice& v) { return v.clip != nullptr; }));
}

void Mixer::set_volume(VoiceId id, float volume) {
  std::lock_guard lock(mutex_);
  if (Voice* v = find(id)) v->volume = std::clamp(volume, 0.0f, 1.0f);
}

void Mixer::set_pitch(VoiceId id, float pitch) {
  std::lock_guard lock(mutex_);
  if (Voice* v = find(id)) v->pitch = std::clamp(pitch, kMinPitch, kMaxPitch);
}

void Mixer::set_loop(VoiceId id, bool loop) {
  std::lock_guard lock(mutex_);
  if (Voice* v = find(id)) v->loop = loop;
}

void Mixer::set_bus_gain(Bus bus, float gain) {
  std::lock_guard lock(mutex_);
  bus_gain_[static_cast<int>(bus)] = std::max(0.0f, gain);
}

float Mixer::bus_gain(Bus bus) const {
  std::lock_guard lock(mutex_);
  return bus_gain_[static_cast<int>(bus)];
}

void Mixer::set_master_gain(float gain) {
  std::lock_guard lock(mutex_);
  master_gain_ = std::max(0.0f, gain);
}

double Mixer::step_of(const Voice& v) const {
  // A 44100 samples/s clip at pitch 1 in a 48000 frames/s mixer advances 0.91875 samples per
  // frame.
  return static_cast<double>(v.pitch) * v.clip->sample_rate / sample_rate_;
}

float Mixer::target_gain(const Voice& v) const {
  return v.volume * bus_gain_[static_cast<int>(v.bus)] * master_gain_;
}

// Returns false once the voice has ended; its clip is then null and must not be read again.
bool Mixer::move_on(Voice& v, double samples) {
  const auto length = static_cast<double>(v.clip->samples.size());
  v.position += samples;
  if (v.position < length) return true;
  if (!v.loop) {
    v.clip = nullptr;
    return false;
  }
  // fmod copes with a step longer than the clip: position 250 in a loop of 100 samples becomes 50.
  v.position = std::fmod(v.position, length);
  return true;
}

void Mixer::mix_voice(Voice& v, float* out, int frames) {
  const float* samples = v.clip->samples.data();
  const std::size_t count = v.clip->samples.size();
  const double step = step_of(v);
  // A change of gain is spread over the block, so that volume moves never click.
  const float target = target_gain(v);
  // A negative applied gain means that no block was mixed yet; the voice then starts at its target
  // instead of gliding there.
  const float from = v.applied_gain < 0 ? target : v.applied_gain;
  const float slope = (target - from) / static_cast<float>(frames);
  v.applied_gain = target;
  for (int i = 0; i < frames; ++i) {
    const auto index = static_cast<std::size_t>(v.position);
    const auto fraction = static_cast<float>(v.position - static_cast<double>(index));
    const std::size_t next = index + 1 < count ? index + 1 : 0;
    // Past the last sample a loop blends into its first sample, and a one-shot fades towards 0.
    const float b = index + 1 < count || v.loop ? samples[next] : 0.0f;
    const float value = samples[index] + (b - samples[index]) * fraction;
    const float sample = value * (from + slope * static_cast<float>(i));
    out[2 * i] += sample;
    out[2 * i + 1] += sample;
    if (!move_on(v, step)) return;
  }
}

void Mixer::mix(float* out, int frames) {
  std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * kChannels, 0.0f);
  if (frames <= 0) return;
  std::lock_guard lock(mutex_);
  for (Voice& v : voices_)
    if (v.clip) mix_voice(v, out, frames);
  // Clamped after summing, so loud voices of opposite sign may still cancel out first.
  for (int i = 0; i < frames * kChannels; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void Mixer::advance(int frames) {
  if (frames <= 0) return;
  std::lock_guard lock(mutex_);
  for (Voice& v : voices_)
    if (v.clip) move_on(v, step_of(v) * frames);
}

}  // namespace engine
