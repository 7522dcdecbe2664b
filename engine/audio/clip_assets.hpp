// Sound clips from asset files: the "clip" generator turns an entry's parameters into a
// synthesiser description and renders it.
//
//   - kind: clip
//     name: Click
//     parameters:
//       length: 0.06          # seconds
//       rate: 22050           # optional
//       loop: false           # optional; see synth.hpp
//       volume: 0.8           # optional peak level; 0 leaves the mix as it is
//       layers:
//         - wave: square      # sine, square, triangle, saw, noise
//           notes: [A6]       # notes ("C4", "F#3", "Bb5") or Hz; a nested list is a chord
//           step: 0           # seconds per note (0 = the layer's span shared out)
//           start: 0          # the layer's start and length in seconds (0 = to the end)
//           duration: 0
//           slide: 0.5        # pitch multiplier reached at the end of each note
//           volume: 1
//           attack: 0.001     # envelope, seconds, and sustain level 0..1
//           decay: 0
//           sustain: 1
//           release: 0.04
//           vibratoHz: 0      # vibrato rate and depth in semitones
//           vibratoDepth: 0
//           tremoloHz: 0      # tremolo rate and depth 0..1
//           tremoloDepth: 0
//           lowpass: 0        # low-pass cut-off in Hz (0 = none)
//           detune: 0         # cents between two copies of each pitch
#pragma once
#include <memory>

#include "engine/audio/synth.hpp"
#include "engine/scene/assets.hpp"

namespace orca {

// Reads a description; problems are recorded on `spec` (with their place) and give none.
std::optional<SynthDesc> synthDescFrom(const AssetSpec& spec);
// The "clip" generator.
std::shared_ptr<Asset> generateClip(const AssetSpec& spec);

}  // namespace orca
