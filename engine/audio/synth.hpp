// A small synthesiser: sound clips from short descriptions (tones, noise, envelopes, chords,
// note sequences, looping ambient tracks), so the game's clicks, jingles and music are made
// here and nothing is downloaded.
//
// A description is a list of layers mixed together. A layer plays a waveform; its notes are a
// list of chords (each chord one or more pitches played together) that follow one another
// every `step` seconds, each shaped by the layer's envelope. One chord of one note is a tone.
// Noise layers ignore pitch and can be darkened with a low-pass filter. A looping description
// rounds every pitch and modulation rate to whole cycles over the clip's length and blends its
// tail into its head, so it repeats without a click.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/sound_clip.hpp"

namespace orca {

enum class Wave { Sine, Square, Triangle, Saw, Noise };

struct Envelope {
  float attack = 0.005f;  // seconds to full level
  float decay = 0.0f;     // seconds from full level down to `sustain`
  float sustain = 1.0f;   // level held until the release
  float release = 0.05f;  // seconds down to silence at the end of the note
};

struct SynthLayer {
  Wave wave = Wave::Sine;
  std::vector<std::vector<float>> notes;  // chords of pitches in Hz, one after another
  float step = 0.0f;       // seconds per chord; 0 = the layer's whole duration
  float start = 0.0f;      // seconds into the clip
  float duration = 0.0f;   // seconds; 0 = to the end of the clip
  float slide = 1.0f;      // pitch multiplier reached at the end of each note (1 = steady)
  float volume = 1.0f;
  Envelope envelope;
  float vibratoHz = 0.0f, vibratoDepth = 0.0f;  // depth in semitones
  float tremoloHz = 0.0f, tremoloDepth = 0.0f;  // depth 0..1
  float lowpassHz = 0.0f;  // 0 = no filter
  float detune = 0.0f;     // cents between two copies of each pitch (0 = one copy)
};

struct SynthDesc {
  float length = 1.0f;  // seconds
  int rate = 22050;     // samples per second
  bool loop = false;
  float volume = 0.8f;  // the mix is scaled so its peak is this (0 = left as mixed)
  std::vector<SynthLayer> layers;
};

// Renders the description. Throws std::invalid_argument naming the clip and the bad value for
// a length outside 0..600 s, a rate outside 8000..96000, a layer without notes (unless noise)
// or a negative time.
AssetPtr<SoundClip> synthesize(const std::string& name, const SynthDesc& desc);

// The pitch of a note name in Hz ("A4" = 440, "C#5", "Eb3", "c4") or of a plain number ("220");
// none when it is neither.
std::optional<float> noteFrequency(std::string_view note);
std::optional<Wave> waveFromName(std::string_view name);  // "sine", "square", "triangle", "saw", "noise"

}  // namespace orca
