#pragma once
// The software mixer: a fixed set of voices, each playing one clip with its own volume, pitch
// and loop flag on one of two buses (effects, music). Output is interleaved stereo float: the
// voices are summed, scaled by their bus and the master gain, and clamped to [-1, 1].
//
// Threads: a device pulls mix() from its own thread while the game calls the rest from the main
// thread; one mutex guards the voices, held for one block at a time.
// Costs: mix() and advance() allocate nothing; a block costs O(frames x playing voices) with
// linear interpolation for the pitch. Clips must outlive the voices that play them.

#include <array>
#include <cstdint>
#include <mutex>

#include "engine/audio/clip.h"

namespace engine {

enum class Bus : std::uint8_t { kEffects, kMusic };
inline constexpr int kBusCount = 2;

// [Units: dB] Levels at or below this are silence.
inline constexpr float kSilentDecibels = -80;
// The linear gain of a level in decibels (0 dB = 1; kSilentDecibels or lower = 0).
float gain_from_decibels(float decibels);
// The level of a linear gain; kSilentDecibels for 0 and below.
float decibels_from_gain(float gain);

// Names one voice; reads as not playing once the voice has ended or been reused.
struct VoiceId {
  std::uint32_t value = 0;  // 0: none
  explicit operator bool() const { return value != 0; }
  bool operator==(const VoiceId&) const = default;
};

struct PlaySettings {
  float volume = 1;  // [Limit: 0 to 1]
  float pitch = 1;   // [Limit: kMinPitch to kMaxPitch] playback speed; 2 = an octave up
  bool loop = false;
  Bus bus = Bus::kEffects;
};

class Mixer {
 public:
  static constexpr int kMaxVoices = 48;
  static constexpr int kChannels = 2;
  static constexpr float kMinPitch = 0.05f;
  static constexpr float kMaxPitch = 8;

  // [Units: frames/s] [Limit: > 0]
  explicit Mixer(int sample_rate = 48000);

  int sample_rate() const { return sample_rate_; }

  // Starts `clip`. When every voice is busy the non-looping voice nearest its end makes room;
  // with none, nothing plays and the id is empty.
  VoiceId play(const AudioClip& clip, const PlaySettings& settings);
  void stop(VoiceId id);
  void stop_all();
  bool playing(VoiceId id) const;
  int playing_count() const;

  void set_volume(VoiceId id, float volume);
  void set_pitch(VoiceId id, float pitch);
  void set_loop(VoiceId id, bool loop);
  // [Limit: >= 0] linear gain of a bus, 1 by default.
  void set_bus_gain(Bus bus, float gain);
  float bus_gain(Bus bus) const;
  // [Limit: >= 0] linear gain over everything, 1 by default.
  void set_master_gain(float gain);

  // Writes `frames` interleaved stereo frames into `out` (2 x frames floats).
  void mix(float* out, int frames);
  // Moves every voice on by `frames` without making sound: the headless way keeps the same
  // playing and ending as with a device.
  void advance(int frames);

 private:
  struct Voice {
    const AudioClip* clip = nullptr;  // null: free
    double position = 0;              // [Units: clip samples]
    float volume = 1;
    float pitch = 1;
    float applied_gain = -1;  // gain at the end of the last block; < 0 before the first
    bool loop = false;
    Bus bus = Bus::kEffects;
    std::uint32_t generation = 0;
  };

  Voice* find(VoiceId id);
  const Voice* find(VoiceId id) const;
  int free_slot() const;
  double step_of(const Voice& v) const;
  float target_gain(const Voice& v) const;
  bool move_on(Voice& v, double samples);  // false when the voice ended
  void mix_voice(Voice& v, float* out, int frames);

  mutable std::mutex mutex_;
  int sample_rate_;
  std::array<Voice, kMaxVoices> voices_{};
  std::array<float, kBusCount> bus_gain_{1, 1};
  float master_gain_ = 1;
};

}  // namespace engine
