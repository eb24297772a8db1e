#pragma once
// Sound: a software mixer independent of any device, clips synthesized at start, and the
// component that plays them. The sound card itself is the platform's (AudioDevice); without
// one, the AudioSystem moves the voices on by time, so sound behaves alike in every way.
//
//   AudioSystem  (audio_system.h) the world's mixer and clip library; bus levels in dB
//   AudioSource  (audio_source.h) a component playing clips with volume, pitch and loop
//   Mixer        (mixer.h)        voices summed in float and clamped; thread-safe against a device
//   AudioClip    (clip.h)         mono float samples; ClipLibrary keeps them by name
//   stock sounds (sound_set.h)    the game's effects and music, made by recipes
//   synth, sequencer, instruments the building blocks of the recipes

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/clip.h"
#include "engine/audio/mixer.h"
#include "engine/audio/sound_set.h"
