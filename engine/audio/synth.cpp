/*
 * Turns a description of layered notes into a mono clip, and note and wave names into values.
 * synthesize() checks the description at once, but only when the samples are first read does it
 * look in the disk cache or render. render() takes the layers in turn: each note gets a buffer,
 * filled by tone() or noise(), passed through shape() and added to the shared mix, which is scaled
 * to the wanted peak at the end.
 */
#include "engine/audio/synth.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <functional>
#include <stdexcept>

#include "engine/core/disk_cache.hpp"

namespace orca {
namespace {

constexpr double kTau = 6.283185307179586;

// Band-limiting correction for the jumps of square and saw waves (polynomial step).
double polyBlep(double t, double dt) {
  // dt is the phase advance per sample. The correction rises from -1 to 0 in the step after a jump
  // and from 0 to 1 in the step before it.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

double waveAt(Wave w, double phase, double dt) {
  switch (w) {
    case Wave::Sine: return std::sin(kTau * phase);
    case Wave::Square: {
      double v = phase < 0.5 ? 1.0 : -1.0;
      // The wave rises at phase 0 and falls at 0.5, hence a second, shifted correction of opposite
      // sign. At phase 0 this gives 1 - 1 = 0, halfway up the jump.
      return v + polyBlep(phase, dt) - polyBlep(std::fmod(phase + 0.5, 1.0), dt);
    }
    case Wave::Triangle: return 4.0 * std::fabs(phase - 0.5) - 1.0;
    case Wave::Saw: return 2.0 * phase - 1.0 - polyBlep(phase, dt);
    case Wave::Noise: return 0.0;
  }
  return 0.0;
}

// A small repeatable noise source, so a description always renders the same clip.
struct Noise {
  uint32_t state;
  double next() {
    state = state * 1664525u + 1013904223u;
    // The top 24 bits divided by 2 to the 23rd give 0 to just under 2, so the result runs from -1
    // to just under 1.
    return static_cast<double>(state >> 8) / 8388608.0 - 1.0;
  }
};

// Level of a note's envelope `t` seconds after it starts; the gate closes at `gate` seconds.
double envelopeAt(const Envelope& e, double t, double gate) {
  auto held = [&](double u) {
    // An attack or decay of 0 fails its own test, so neither division meets a zero.
    if (u < e.attack) return u / e.attack;
    if (u < e.attack + e.decay) return 1.0 - (1.0 - e.sustain) * (u - e.attack) / e.decay;
    return static_cast<double>(e.sustain);
  };
  if (t < gate) return held(t);
  if (e.release <= 0) return 0.0;
  // Releases from the level reached at the gate, even in mid-attack: attack 0.1, gate 0.05 and
  // release 0.2 give 0.5 * 0.5 = 0.25 at 0.15 s.
  return held(gate) * std::max(0.0, 1.0 - (t - gate) / e.release);
}

// In a loop every rate is a whole number of cycles over the clip.
double loopRate(double hz, double length, bool loop) {
  if (!loop || hz <= 0) return hz;
  // 2.3 Hz over 2 s is 4.6 cycles, rounded to 5, so 2.5 Hz. At least one cycle is kept: 0.1 Hz
  // becomes 0.5 Hz.
  return std::max(1.0, std::round(hz * length)) / length;
}

void check(const std::string& name, const SynthDesc& d) {
  auto bad = [&](const std::string& what) { throw std::invalid_argument("sound '" + name + "': " + what); };
  // Negated so that NaN, which fails every comparison, is refused too.
  if (!(d.length > 0 && d.length <= 600)) bad("length " + std::to_string(d.length) + " s is outside 0 to 600");
  if (d.rate < 8000 || d.rate > 96000) bad("rate " + std::to_string(d.rate) + " is outside 8000 to 96000");
  if (!(d.volume >= 0)) bad("volume must not be negative");
  for (size_t i = 0; i < d.layers.size(); ++i) {
    const SynthLayer& l = d.layers[i];
    std::string at = "layer " + std::to_string(i + 1) + ": ";
    if (l.wave != Wave::Noise && l.notes.empty()) bad(at + "has no notes");
    // Pitches must stay below half the rate, the limit of what samples can carry: 22050 Hz at
    // 44100. An empty chord passes, and is a rest in a pitched layer.
    for (auto& chord : l.notes)
      for (float f : chord)
        if (!(f > 0 && f < d.rate / 2.0f)) bad(at + "pitch " + std::to_string(f) + " Hz is not playable at this rate");
    for (float v : {l.step, l.start, l.duration, l.volume, l.envelope.attack, l.envelope.decay, l.envelope.release,
                    l.lowpassHz, l.vibratoHz, l.tremoloHz})
      if (!(v >= 0)) bad(at + "times, rates and volumes must not be negative");
    if (!(l.slide > 0)) bad(at + "slide must be above 0");
    if (l.envelope.sustain < 0 || l.envelope.sustain > 1) bad(at + "sustain must lie in 0 to 1");
    if (l.tremoloDepth < 0 || l.tremoloDepth > 1) bad(at + "tremolo depth must lie in 0 to 1");
  }
}

struct Render {
  const SynthDesc& desc;
  std::vector<double>& out;  // the clip, plus tails beyond its end
  size_t clipFrames;

  // In a loop of 1000 frames, index 1030 lands on 30.
  void add(size_t i, double v) {
    if (desc.loop) out[i % clipFrames] += v;  // tails wrap into the head
    else if (i < clipFrames) out[i] += v;
  }

  void layer(const SynthLayer& l, uint32_t seed) {
    const double rate = desc.rate, length = desc.length;
    double start = l.start, span = l.duration > 0 ? l.duration : std::max(0.0, length - l.start);
    size_t chords = std::max<size_t>(l.notes.size(), 1);
    // Without a step the chords share the span evenly: 4 over 2 s last 0.5 s each. With one,
    // chords starting past the span are skipped and gate cuts the last one short.
    double noteLen = l.step > 0 ? l.step : span / static_cast<double>(chords);
    std::vector<double> voice;
    for (size_t c = 0; c < chords; ++c) {
      double t0 = start + static_cast<double>(c) * noteLen;
      if (t0 >= start + span - 1e-9 || (!desc.loop && t0 >= length)) break;
      double gate = std::min(noteLen, start + span - t0);
      size_t n = static_cast<size_t>(std::ceil((gate + l.envelope.release) * rate));
      voice.assign(n, 0.0);
      // Adding the chord index gives each noise burst its own seed.
      if (l.wave == Wave::Noise) noise(l, voice, seed + static_cast<uint32_t>(c));
      else for (size_t p = 0; p < l.notes[c].size(); ++p) tone(l, l.notes[c][p], voice, gate, l.notes[c].size());
      shape(l, voice, t0, gate);
      size_t first = static_cast<size_t>(std::llround(t0 * rate));
      for (size_t i = 0; i < n; ++i) add(first + i, voice[i]);
    }
  }

  void tone(const SynthLayer& l, float pitch, std::vector<double>& v, double gate, size_t chordSize) {
    const double rate = desc.rate;
    double copies = l.detune != 0 ? 2.0 : 1.0;
    // Dividing by the root of the number of waves summed keeps chords about as loud as single
    // notes: three detuned notes are 6 waves, gain 0.41.
    double gain = 1.0 / std::sqrt(static_cast<double>(chordSize) * copies);
    double vibHz = loopRate(l.vibratoHz, desc.length, desc.loop);
    for (int copy = 0; copy < static_cast<int>(copies); ++copy) {
      double cents = copies > 1 ? (copy == 0 ? -0.5 : 0.5) * l.detune : 0.0;
      double f0 = loopRate(pitch * std::pow(2.0, cents / 1200.0), desc.length, desc.loop);
      double phase = 0.0;
      for (size_t i = 0; i < v.size(); ++i) {
        double t = static_cast<double>(i) / rate;
        // Reaches the full ratio as the gate closes and holds it through the release: slide 2
        // takes 220 Hz through 311 to 440.
        double f = f0 * std::pow(static_cast<double>(l.slide), std::min(t, gate) / std::max(gate, 1e-9));
        if (vibHz > 0) f *= std::pow(2.0, l.vibratoDepth * std::sin(kTau * vibHz * t) / 12.0);
        double dt = f / rate;
        v[i] += gain * waveAt(l.wave, phase, dt);
        // Phase is summed step by step, not computed as f * t, so a changing frequency causes no
        // jumps.
        phase += dt;
        phase -= std::floor(phase);
      }
    }
  }

  static void noise(const SynthLayer&, std::vector<double>& v, uint32_t seed) {
    Noise n{seed * 2654435761u + 12345u};
    for (double& s : v) s = n.next();
  }

  // Filter, envelope, tremolo and volume, applied to one rendered note.
  void shape(const SynthLayer& l, std::vector<double>& v, double t0, double gate) {
    const double rate = desc.rate;
    // One-pole low-pass: 1000 Hz at a rate of 44100 gives a = 0.133. Without a cutoff a is 1 and y
    // equals the input.
    double a = l.lowpassHz > 0 ? 1.0 - std::exp(-kTau * l.lowpassHz / rate) : 1.0, y = 0.0;
    double tremHz = loopRate(l.tremoloHz, desc.length, desc.loop);
    for (size_t i = 0; i < v.size(); ++i) {
      double t = static_cast<double>(i) / rate;
      y += a * (v[i] - y);
      double level = envelopeAt(l.envelope, t, gate) * l.volume;
      // Counts time from the clip's start, so the tremolo runs on across notes. Depth 0.5 swings
      // the level between 1 and 0.5.
      if (tremHz > 0) level *= 1.0 - l.tremoloDepth * 0.5 * (1.0 - std::cos(kTau * tremHz * (t0 + t)));
      v[i] = y * level;
    }
  }
};

uint32_t seedOf(const std::string& name) { return static_cast<uint32_t>(std::hash<std::string>{}(name)); }

constexpr uint32_t kSynthVersion = 1;  // raise when the rendering changes

// A field that affects rendering must be hashed here, or an edited description would bring back
// old samples. The name counts because it seeds the noise.
uint64_t keyOf(const std::string& name, const SynthDesc& d) {
  Fnv1a h;
  h.value(kSynthVersion), h.text(name), h.value(d.length), h.value(d.rate), h.value(d.loop), h.value(d.volume);
  for (const SynthLayer& l : d.layers) {
    h.value(l.wave), h.value(l.notes.size());
    // Sizes go in before pitches, so {a, b}, {c} and {a}, {b, c} feed the hash differently.
    for (auto& chord : l.notes) h.value(chord.size()), h.bytes(chord.data(), chord.size() * sizeof(float));
    h.value(l.step), h.value(l.start), h.value(l.duration), h.value(l.slide), h.value(l.volume);
    h.value(l.envelope.attack), h.value(l.envelope.decay), h.value(l.envelope.sustain), h.value(l.envelope.release);
    h.value(l.vibratoHz), h.value(l.vibratoDepth), h.value(l.tremoloHz), h.value(l.tremoloDepth);
    h.value(l.lowpassHz), h.value(l.detune);
  }
  return h.h;
}

std::vector<float> render(const std::string& name, const SynthDesc& desc, size_t frames) {
  std::vector<double> mix(frames, 0.0);
  Render r{desc, mix, frames};
  for (size_t i = 0; i < desc.layers.size(); ++i) r.layer(desc.layers[i], seedOf(name) + static_cast<uint32_t>(i) * 7919u);
  double peak = 0.0;
  for (double s : mix) peak = std::max(peak, std::fabs(s));
  // With a volume above 0, layer volumes only set the balance: peak 2.5 and volume 0.5 give gain
  // 0.2. The peak test avoids dividing by zero on a silent mix.
  double gain = desc.volume > 0 && peak > 0 ? desc.volume / peak : 1.0;
  std::vector<float> out(frames);
  for (size_t i = 0; i < frames; ++i) out[i] = static_cast<float>(mix[i] * gain);
  return out;
}

}  // namespace

// Clips are rendered once and kept in the cache folder (the same samples come back).
AssetPtr<SoundClip> synthesize(const std::string& name, const SynthDesc& desc) {
  check(name, desc);
  size_t frames = static_cast<size_t>(std::llround(static_cast<double>(desc.length) * desc.rate));
  // add() takes indexes modulo this count, so it must not be 0.
  frames = std::max<size_t>(frames, 1);
  // Made when first played (never, in a run without sound), from the cache folder when kept.
  return SoundClip::madeOnUse(name, frames, 1, desc.rate, [name, desc, frames] {
    const uint64_t key = keyOf(name, desc);
    std::vector<float> out;
    // An entry of the wrong size is ignored, rendered again and written back.
    if (auto kept = DiskCache::read("sound", key); kept && kept->size() == frames * sizeof(float)) {
      out.resize(frames);
      std::memcpy(out.data(), kept->data(), kept->size());
    } else {
      out = render(name, desc, frames);
      DiskCache::write("sound", key, {reinterpret_cast<const uint8_t*>(out.data()), out.size() * sizeof(float)});
    }
    return SoundClip::toPcm(out);
  });
}

std::optional<float> noteFrequency(std::string_view s) {
  if (s.empty()) return std::nullopt;
  double hz = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), hz);
  // Text that is a number to its last character is taken as Hz. This parser also accepts inf and
  // nan, which are refused here.
  if (ec == std::errc() && end == s.data() + s.size()) return hz > 0 && std::isfinite(hz) ? std::optional<float>(static_cast<float>(hz)) : std::nullopt;
  static const int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
  if (letter < 'A' || letter > 'G') return std::nullopt;
  int semitone = kSemitone[letter - 'A'];
  size_t i = 1;
  // Only a lower-case b is a flat, so bb3 is B flat while b4 is plain B. Cb4 gives semitone -1,
  // the B below.
  if (i < s.size() && (s[i] == '#' || s[i] == 'b')) semitone += s[i++] == '#' ? 1 : -1;
  int octave = 0;
  auto [oend, oec] = std::from_chars(s.data() + i, s.data() + s.size(), octave);
  if (oec != std::errc() || oend != s.data() + s.size() || octave < 0 || octave > 9) return std::nullopt;
  // C4 gives -9, so 261.63 Hz; Bb3 gives -12 + 10 - 9 = -11, so 233.08 Hz.
  int fromA4 = (octave - 4) * 12 + semitone - 9;
  return static_cast<float>(440.0 * std::pow(2.0, fromA4 / 12.0));
}

std::optional<Wave> waveFromName(std::string_view n) {
  if (n == "sine") return Wave::Sine;
  if (n == "square") return Wave::Square;
  if (n == "triangle") return Wave::Triangle;
  if (n == "saw") return Wave::Saw;
  if (n == "noise") return Wave::Noise;
  return std::nullopt;
}

}  // namespace orca
