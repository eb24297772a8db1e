/*
 * Plays synthetic clips through a mixer without a device and checks the samples that come out.
 * Each block sums the voices, scaled by volume, bus and master, into two interleaved channels and
 * moves the voices on, ending clips that run out. A voice is addressed by the id that play
 * returned.
 */
#include "engine/audio/mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using engine::AudioClip;
using engine::Mixer;

// At this rate and pitch 1, one output frame reads one sample of a clip made at the same rate, so
// frame and sample counts can be compared directly.
constexpr int kRate = 1000;

AudioClip constant(float value, int samples, int rate = kRate) {
  return AudioClip{"constant", rate, std::vector<float>(static_cast<std::size_t>(samples), value)};
}

AudioClip ramp(int samples) {
  AudioClip clip{"ramp", kRate, {}};
  for (int i = 0; i < samples; ++i) clip.samples.push_back(static_cast<float>(i) / samples);
  return clip;
}

// Mixing is also what moves time on, so some tests call this only to advance and drop the result.
// The samples are interleaved: out[2 * i] is the first channel of frame i.
std::vector<float> mix(Mixer& mixer, int frames) {
  std::vector<float> out(static_cast<std::size_t>(frames) * Mixer::kChannels);
  mixer.mix(out.data(), frames);
  return out;
}

TEST(Mixer, SumsVoicesIntoBothChannels) {
  Mixer mixer(kRate);
  const AudioClip a = constant(0.25f, 100), b = constant(0.5f, 100);
  mixer.play(a, {});
  mixer.play(b, {});
  const auto out = mix(mixer, 10);
  for (float s : out) EXPECT_FLOAT_EQ(s, 0.75f);
}

TEST(Mixer, ClampsTheSumToFullScale) {
  Mixer mixer(kRate);
  const AudioClip loud = constant(0.8f, 100), negative = constant(-0.9f, 100);
  mixer.play(loud, {});
  mixer.play(loud, {});
  auto out = mix(mixer, 4);
  for (float s : out) EXPECT_FLOAT_EQ(s, 1.0f);
  // Without this the two loud voices would still sound and cancel most of the negative ones: 1.6 -
  // 1.8 = -0.2.
  mixer.stop_all();
  mixer.play(negative, {});
  mixer.play(negative, {});
  out = mix(mixer, 4);
  for (float s : out) EXPECT_FLOAT_EQ(s, -1.0f);
}

TEST(Mixer, IsSilentWithNothingPlaying) {
  Mixer mixer(kRate);
  const auto out = mix(mixer, 16);
  EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float s) { return s == 0; }));
}

TEST(Mixer, VolumeAndBusAndMasterScaleTheOutput) {
  struct Case {
    float volume, bus, master, expected;
  };
  const Case cases[] = {{1, 1, 1, 0.5f},
                        {0.5f, 1, 1, 0.25f},
                        {1, 0.5f, 1, 0.25f},
                        {0.5f, 0.5f, 0.5f, 0.0625f},
                        {0, 1, 1, 0}};
  const AudioClip clip = constant(0.5f, 1000);
  for (const Case& c : cases) {
    Mixer mixer(kRate);
    mixer.set_bus_gain(engine::Bus::kMusic, c.bus);
    mixer.set_master_gain(c.master);
    mixer.play(clip, {.volume = c.volume, .bus = engine::Bus::kMusic});
    EXPECT_FLOAT_EQ(mix(mixer, 8)[0], c.expected) << c.volume << " " << c.bus << " " << c.master;
  }
}

TEST(Mixer, AVolumeChangeGlidesOverOneBlockWithoutAJump) {
  Mixer mixer(kRate);
  const AudioClip clip = constant(1, 1000);
  const auto id = mixer.play(clip, {});
  // The voice needs a block at full volume first: a volume changed before any mixing has nothing
  // to glide from.
  mix(mixer, 8);
  mixer.set_volume(id, 0);
  const auto out = mix(mixer, 8);
  EXPECT_FLOAT_EQ(out[0], 1.0f);
  for (int i = 1; i < 8; ++i) EXPECT_LT(out[2 * i], out[2 * i - 2]);
  EXPECT_FLOAT_EQ(mix(mixer, 4)[0], 0.0f);
}

TEST(Mixer, PitchChangesHowFastTheClipIsRead) {
  // A ramp read at pitch 2 rises twice as fast and ends in half the frames.
  const AudioClip clip = ramp(100);
  Mixer normal(kRate), doubled(kRate);
  const auto a = normal.play(clip, {});
  const auto b = doubled.play(clip, {.pitch = 2});
  const auto out_a = mix(normal, 40), out_b = mix(doubled, 40);
  EXPECT_NEAR(out_a[2 * 20], 0.20f, 1e-5f);
  EXPECT_NEAR(out_b[2 * 20], 0.40f, 1e-5f);
  mix(normal, 20);
  mix(doubled, 20);  // 60 frames: 120 clip samples at pitch 2
  EXPECT_TRUE(normal.playing(a));
  EXPECT_FALSE(doubled.playing(b));
}

// The 50 samples at 500 a second are read half a sample per frame, which takes 100 frames.
TEST(Mixer, ResamplesAClipMadeAtAnotherRate) {
  const AudioClip slow = constant(0.5f, 50, kRate / 2);  // 0.1 s of sound
  Mixer mixer(kRate);
  const auto id = mixer.play(slow, {});
  mix(mixer, 99);
  EXPECT_TRUE(mixer.playing(id));
  mix(mixer, 1);
  EXPECT_FALSE(mixer.playing(id));
}

TEST(Mixer, AClipEndsUnlessItLoops) {
  const AudioClip clip = constant(0.5f, 10);
  Mixer mixer(kRate);
  const auto once = mixer.play(clip, {});
  const auto looped = mixer.play(clip, {.loop = true});
  const auto out = mix(mixer, 25);
  EXPECT_FLOAT_EQ(out[2 * 5], 1.0f);
  EXPECT_FLOAT_EQ(out[2 * 15], 0.5f);  // only the loop is left
  EXPECT_FALSE(mixer.playing(once));
  EXPECT_TRUE(mixer.playing(looped));
  // After 25 frames the loop is 5 samples into its third pass. Once it no longer loops, the
  // remaining 5 end it within the next 10 frames.
  mixer.set_loop(looped, false);
  mix(mixer, 10);
  EXPECT_FALSE(mixer.playing(looped));
}

TEST(Mixer, StopEndsOnlyThatVoiceAndAStaleIdStaysStopped) {
  const AudioClip clip = constant(0.25f, 1000);
  Mixer mixer(kRate);
  const auto first = mixer.play(clip, {});
  const auto second = mixer.play(clip, {});
  mixer.stop(first);
  EXPECT_FALSE(mixer.playing(first));
  EXPECT_TRUE(mixer.playing(second));
  // The freed voice is reused; the old id must not reach the new sound.
  const auto third = mixer.play(clip, {});
  EXPECT_FALSE(mixer.playing(first));
  mixer.stop(first);
  EXPECT_TRUE(mixer.playing(third));
  EXPECT_EQ(mixer.playing_count(), 2);
}

// The first voice has been read furthest, so it is the one given up. Looping voices are not
// evicted: a mixer full of them refuses the new shot, and play returns an id that tests false.
TEST(Mixer, AFullMixerMakesRoomByEndingTheShotNearestItsEnd) {
  const AudioClip clip = constant(0.01f, 1000), music = constant(0.01f, 10, kRate);
  Mixer mixer(kRate);
  std::vector<engine::VoiceId> ids;
  for (int i = 0; i < Mixer::kMaxVoices; ++i) {
    ids.push_back(mixer.play(clip, {}));
    mix(mixer, 1);  // each earlier voice is one frame further on
  }
  const auto newest = mixer.play(clip, {});
  EXPECT_TRUE(newest);
  EXPECT_FALSE(mixer.playing(ids.front()));
  EXPECT_TRUE(mixer.playing(ids.back()));
  Mixer looping(kRate);
  for (int i = 0; i < Mixer::kMaxVoices; ++i) looping.play(music, {.loop = true});
  EXPECT_FALSE(looping.play(clip, {}));
}

// At pitch 0.5 the 100 samples take 200 frames; after 199 the voice stands at 99.5 and still
// plays.
TEST(Mixer, AdvanceEndsClipsLikeMixingWould) {
  const AudioClip clip = constant(0.5f, 100);
  Mixer mixer(kRate);
  const auto id = mixer.play(clip, {.pitch = 0.5f});
  mixer.advance(199);
  EXPECT_TRUE(mixer.playing(id));
  mixer.advance(1);
  EXPECT_FALSE(mixer.playing(id));
}

TEST(Decibels, MapToGainAndBack) {
  EXPECT_FLOAT_EQ(engine::gain_from_decibels(0), 1.0f);
  EXPECT_NEAR(engine::gain_from_decibels(-20), 0.1f, 1e-6f);
  // The plain formula would give 0.0001 here, but the bottom of the scale is cut to a true zero.
  // In return a gain of 0 maps to kSilentDecibels instead of minus infinity.
  EXPECT_FLOAT_EQ(engine::gain_from_decibels(-80), 0.0f);
  EXPECT_NEAR(engine::decibels_from_gain(0.1f), -20.0f, 1e-4f);
  EXPECT_FLOAT_EQ(engine::decibels_from_gain(0), engine::kSilentDecibels);
}

}  // namespace
