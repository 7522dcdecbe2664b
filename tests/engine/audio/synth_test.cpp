/*
 * Judges synthesised sound by measuring it rather than by comparing it with stored audio. The
 * synthesis tests fill a SynthDesc with layers, pass it to synthesize, turn the clip's 16-bit
 * samples into floats and then count zero crossings, take peaks or measure the strength of single
 * frequencies. Layers from the tone helper have a flat envelope, so a measured level comes from
 * the wave and the volume alone. The remaining tests cover note parsing, refused descriptions,
 * malformed sample data and clips whose samples are made at the first read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>

#include "engine/audio/synth.hpp"
#include "engine/core/log.hpp"

using namespace orca;

namespace {

// Dividing by 32767 makes the largest positive sample read as exactly 1.0, so peaks can be
// compared directly with a volume.
std::vector<float> samples(const SoundClip& c) {
  std::vector<float> out;
  for (int16_t s : c.pcm()) out.push_back(static_cast<float>(s) / 32767.0f);
  return out;
}

// Strength of one frequency in a stretch of samples (Goertzel), normalised to the stretch's length.
double strength(const std::vector<float>& x, size_t from, size_t to, double hz, int rate) {
  // w is the phase the probed frequency advances per sample and c the recurrence's fixed
  // coefficient: 440 Hz at 22050 samples a second gives w of about 0.1254 and c of about 1.984.
  double w = 2 * M_PI * hz / rate, c = 2 * std::cos(w), s1 = 0, s2 = 0;
  for (size_t i = from; i < to; ++i) {
    double s0 = x[i] + c * s1 - s2;
    s2 = s1;
    s1 = s0;
  }
  // A steady sine of amplitude 0.5 at the probed frequency gives about 0.25, half its amplitude,
  // whatever the length. The stretch must hold at least one sample, since an empty one would
  // divide zero by zero.
  return std::sqrt(s1 * s1 + s2 * s2 - c * s1 * s2) / static_cast<double>(to - from);
}

// Notes in one inner list sound together, while successive inner lists play one after another.
SynthLayer tone(std::vector<std::vector<float>> notes, Wave w = Wave::Sine) {
  SynthLayer l;
  l.wave = w;
  l.notes = std::move(notes);
  // No attack, decay or release and a sustain of 1, so the level stays constant for the whole
  // note.
  l.envelope = Envelope{0.0f, 0.0f, 1.0f, 0.0f};
  return l;
}

}  // namespace

TEST(Notes, NamesAndNumbersGiveTheirPitch) {
  struct Case {
    const char* note;
    float hz;
  } cases[] = {{"A4", 440.0f}, {"a4", 440.0f}, {"C4", 261.626f}, {"C#5", 554.365f},
               {"Eb3", 155.563f}, {"A0", 27.5f}, {"220", 220.0f}, {"97.5", 97.5f}};
  for (auto& c : cases) {
    auto f = noteFrequency(c.note);
    ASSERT_TRUE(f.has_value()) << c.note;
    EXPECT_NEAR(*f, c.hz, 0.01f) << c.note;
  }
  // A name needs a letter from A to G and then an octave, so "C" and "4A" both fail; "0" and "-5"
  // are numbers but not positive pitches.
  for (const char* bad : {"", "H4", "C", "C10", "-5", "0", "A#x", "4A"}) EXPECT_FALSE(noteFrequency(bad)) << bad;
}

TEST(Synth, AToneHasItsPitchLengthAndPeak) {
  SynthDesc d;
  d.length = 1.0f;
  d.rate = 22050;
  d.volume = 0.5f;
  d.layers = {tone({{440.0f}})};
  auto clip = synthesize("beep", d);
  EXPECT_EQ(clip->name, "beep");
  EXPECT_EQ(clip->frames(), 22050u);
  EXPECT_FLOAT_EQ(clip->length(), 1.0f);
  auto x = samples(*clip);
  int crossings = 0;
  float peak = 0;
  for (size_t i = 1; i < x.size(); ++i) {
    // A sine changes sign twice a cycle, so 440 Hz over one second gives 880 crossings; the
    // tolerance of 2 below allows for the clip's ends.
    crossings += (x[i - 1] < 0) != (x[i] < 0);
    peak = std::max(peak, std::fabs(x[i]));
  }
  EXPECT_NEAR(crossings, 880, 2);
  EXPECT_NEAR(peak, 0.5f, 0.001f);
}

TEST(Synth, AChordSoundsEveryNoteAndASequencePlaysThemInTurn) {
  SynthDesc chord;
  chord.layers = {tone({{440.0f, 660.0f}})};
  auto c = samples(*synthesize("chord", chord));
  EXPECT_GT(strength(c, 0, c.size(), 440, chord.rate), 0.1);
  EXPECT_GT(strength(c, 0, c.size(), 660, chord.rate), 0.1);
  // 550 Hz lies midway between the two notes, so a low reading here shows that the energy sits at
  // the notes and is not spread between them.
  EXPECT_LT(strength(c, 0, c.size(), 550, chord.rate), 0.01);

  SynthDesc seq;
  seq.layers = {tone({{440.0f}, {880.0f}})};  // half a second each
  auto s = samples(*synthesize("jingle", seq));
  size_t half = s.size() / 2;
  // Comparing the two pitches within the same half makes the check independent of how loudly the
  // mix was scaled.
  EXPECT_GT(strength(s, 0, half, 440, seq.rate), 10 * strength(s, 0, half, 880, seq.rate));
  EXPECT_GT(strength(s, half, s.size(), 880, seq.rate), 10 * strength(s, half, s.size(), 440, seq.rate));
}

TEST(Synth, TheEnvelopeShapesEachNote) {
  SynthDesc d;
  d.length = 0.5f;
  d.volume = 0.0f;  // leave levels as mixed
  // A square wave stays at full level in both directions, so its absolute peak over a few samples
  // reads the envelope directly.
  SynthLayer l = tone({{1000.0f}}, Wave::Square);
  l.envelope = Envelope{0.1f, 0.1f, 0.5f, 0.1f};
  // The note is held until 0.4 s and its release fills the last 0.1 s. At 0.45 s the sustain level
  // of 0.5 has halved to 0.25, and at 0.49 s a tenth of it is left, 0.05.
  l.duration = 0.4f;
  d.layers = {l};
  auto x = samples(*synthesize("env", d));
  auto levelAt = [&](float t) {
    size_t i = static_cast<size_t>(t * d.rate);
    float m = 0;
    // The window must stay inside the clip: the latest probe, at 0.49 s of 0.5 s, leaves 0.01 s,
    // which holds 50 samples at any rate above 5000.
    for (size_t j = i; j < i + 50; ++j) m = std::max(m, std::fabs(x[j]));
    return m;
  };
  EXPECT_NEAR(levelAt(0.05f), 0.5f, 0.05f);   // half-way up the attack
  EXPECT_NEAR(levelAt(0.1f), 1.0f, 0.1f);     // full
  EXPECT_NEAR(levelAt(0.3f), 0.5f, 0.05f);    // sustain
  EXPECT_NEAR(levelAt(0.45f), 0.25f, 0.05f);  // half-way through the release
  EXPECT_LT(levelAt(0.49f), 0.06f);
}

TEST(Synth, ALoopingClipJoinsItsEndToItsStart) {
  SynthDesc d;
  d.length = 0.7f;
  d.loop = true;
  // Over 0.7 s these pitches would make 306.11 and 231.77 cycles, so neither fits the loop unless
  // it is adjusted.
  SynthLayer pad = tone({{437.3f}, {331.1f}});  // pitches made whole cycles over the loop
  pad.envelope = Envelope{0.05f, 0.0f, 1.0f, 0.05f};
  SynthLayer sea;
  sea.wave = Wave::Noise;
  sea.lowpassHz = 400.0f;
  sea.envelope = Envelope{0.1f, 0.0f, 1.0f, 0.1f};
  sea.volume = 0.3f;
  d.layers = {pad, sea};
  auto x = samples(*synthesize("ambient", d));
  float largestStep = 0;
  for (size_t i = 1; i < x.size(); ++i) largestStep = std::max(largestStep, std::fabs(x[i] - x[i - 1]));
  // The jump from the last sample back to the first may be no larger than the largest step between
  // neighbours inside the clip, so the seam does not stand out.
  EXPECT_LE(std::fabs(x.front() - x.back()), largestStep);
  float peak = 0;
  for (float v : x) peak = std::max(peak, std::fabs(v));
  EXPECT_NEAR(peak, d.volume, 0.001f);  // not silent: the mix is scaled to its peak
}

TEST(Synth, NoiseIsTheSameEveryTimeAndFilteringDarkensIt) {
  SynthDesc d;
  d.length = 0.5f;
  SynthLayer n;
  n.wave = Wave::Noise;
  d.layers = {n};
  auto a = synthesize("hiss", d), b = synthesize("hiss", d);
  EXPECT_EQ(a->pcm(), b->pcm());
  d.layers[0].lowpassHz = 300.0f;
  auto bright = samples(*a), dark = samples(*synthesize("hiss", d));
  EXPECT_GT(strength(bright, 0, bright.size(), 5000, d.rate), 3 * strength(dark, 0, dark.size(), 5000, d.rate));
}

TEST(Synth, BadDescriptionsAreRefusedNamingTheClipAndTheValue) {
  struct Case {
    const char* what;
    // Each entry breaks one field of a description that is otherwise valid, so the message can
    // only come from that field. Messages number layers from one: layers[0] is "layer 1".
    std::function<void(SynthDesc&)> spoil;
    const char* message;
  } cases[] = {
      {"zero length", [](SynthDesc& d) { d.length = 0; }, "length 0.000000 s is outside 0 to 600"},
      {"low rate", [](SynthDesc& d) { d.rate = 1000; }, "rate 1000 is outside 8000 to 96000"},
      {"no notes", [](SynthDesc& d) { d.layers[0].notes.clear(); }, "layer 1: has no notes"},
      {"negative start", [](SynthDesc& d) { d.layers[0].start = -1; }, "layer 1: times, rates and volumes"},
      {"too high", [](SynthDesc& d) { d.layers[0].notes = {{20000.0f}}; }, "layer 1: pitch 20000.000000 Hz"},
      {"sustain", [](SynthDesc& d) { d.layers[0].envelope.sustain = 2; }, "sustain must lie in 0 to 1"},
      {"slide", [](SynthDesc& d) { d.layers[0].slide = 0; }, "slide must be above 0"},
  };
  for (auto& c : cases) {
    SynthDesc d;
    d.layers = {tone({{440.0f}})};
    c.spoil(d);
    try {
      // The clip's samples are never read here, so the refusal has to come from synthesize itself
      // and not from the later making of samples.
      synthesize("Click", d);
      ADD_FAILURE() << c.what << " was accepted";
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find("sound 'Click': "), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

TEST(SoundClipData, MalformedPcmIsRefused) {
  // Three samples cannot be divided into whole two-channel frames.
  EXPECT_THROW(SoundClip("a", std::vector<int16_t>(3), 2, 22050), std::invalid_argument);
  EXPECT_THROW(SoundClip("a", {}, 3, 22050), std::invalid_argument);
  EXPECT_THROW(SoundClip("a", {}, 1, 100), std::invalid_argument);
  auto c = SoundClip::fromFloat("b", {0.5f, -2.0f, NAN, 1.0f}, 2, 8000);
  // 0.5 scales to 16383.5 and rounds up to 16384, -2.0 is clamped to -1.0 before scaling, and NAN
  // becomes silence.
  EXPECT_EQ(c->pcm(), (std::vector<int16_t>{16384, -32767, 0, 32767}));
  // Length counts frames, not samples: four samples in two channels are two frames.
  EXPECT_FLOAT_EQ(c->length(), 2.0f / 8000);
}

// A synthesised clip knows its length at once and makes its samples when first read (a run
// without sound never reads them); samples made to another length are cut or padded, said once.
TEST(SoundClip, SamplesMadeOnUseAreMadeOnceWhenFirstRead) {
  int made = 0;
  auto clip = SoundClip::madeOnUse("later", 4, 1, 8000, [&made] {
    ++made;
    return std::vector<int16_t>{1, 2, 3, 4};
  });
  // Frames and length come from the declared counts, so asking for them leaves the maker uncalled.
  EXPECT_EQ(clip->frames(), 4u);
  EXPECT_FLOAT_EQ(clip->length(), 4.0f / 8000);
  EXPECT_EQ(made, 0);
  EXPECT_EQ(clip->pcm(), (std::vector<int16_t>{1, 2, 3, 4}));
  (void)clip->pcm();
  EXPECT_EQ(made, 1);

  uint64_t mark = Log::mark();
  auto shorter = SoundClip::madeOnUse("short", 4, 1, 8000, [] { return std::vector<int16_t>{9}; });
  EXPECT_EQ(shorter->pcm(), (std::vector<int16_t>{9, 0, 0, 0}));
  EXPECT_TRUE(Log::contains("sound clip 'short': made 1 samples (4 expected)", mark));
  // An exception from the maker does not reach the reader; the clip yields zeros of its declared
  // length and the reason goes to the log.
  auto failing = SoundClip::madeOnUse("broken", 2, 1, 8000, []() -> std::vector<int16_t> {
    throw std::invalid_argument("no tune");
  });
  EXPECT_EQ(failing->pcm(), (std::vector<int16_t>{0, 0}));
  EXPECT_TRUE(Log::contains("sound clip 'broken': no tune; it stays silent", mark));

  SynthDesc d;
  d.length = 0.5f;
  d.layers.push_back({});
  d.layers[0].notes = {{440.0f}};
  auto tone = synthesize("tone", d);
  EXPECT_EQ(tone->frames(), static_cast<size_t>(d.rate / 2));
  // At least one sample must differ from zero, which shows that reading the clip really rendered
  // it.
  EXPECT_NE(std::count(tone->pcm().begin(), tone->pcm().end(), int16_t{0}), static_cast<long>(tone->pcm().size()));
}
