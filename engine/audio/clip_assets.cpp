/*
 * Reads a clip's parameters into a SynthDesc and renders it with synthesize. Problems are recorded
 * on the spec at the place they occur, and the failing step hands an empty result up to
 * generateClip, which then returns null.
 */
#include "engine/audio/clip_assets.hpp"

#include <stdexcept>

namespace orca {
namespace {

bool readNote(const DataNode& n, std::vector<float>& chord) {
  if (!n.isScalar()) return false;
  auto f = noteFrequency(n.scalar);
  if (!f) return false;
  chord.push_back(*f);
  return true;
}

// Each item becomes one chord, a plain note being a chord of one: [C4, [E4, G4]] gives two
// entries, with one and two frequencies. An empty nested list is refused.
bool readNotes(const AssetSpec& layer, std::vector<std::vector<float>>& out) {
  for (const AssetSpec& item : layer.items("notes")) {  // a value that is no list is reported there
    const DataNode& n = item.node();
    std::vector<float> chord;
    bool ok = n.isList() ? !n.items.empty() : readNote(n, chord);
    if (n.isList())
      for (const DataNode& note : n.items) ok = ok && readNote(note, chord);
    if (!ok) {
      item.error(n.describe() + " is not a note or chord (notes are like C4, F#3, Bb5 or a number of Hz)");
      return false;
    }
    out.push_back(std::move(chord));
  }
  // Catches a `notes` value that is no list, which yields no items and so never reaches the error
  // in the loop.
  return !layer.failed();
}

std::optional<SynthLayer> readLayer(const AssetSpec& s) {
  SynthLayer l;
  std::string wave = s.getString("wave", "sine");
  auto w = waveFromName(wave);
  if (!w) {
    s.error("unknown wave '" + wave + "' (sine, square, triangle, saw or noise)", "wave");
    return std::nullopt;
  }
  l.wave = *w;
  if (!readNotes(s, l.notes)) return std::nullopt;
  // Each getter is given the field's present value as fallback, so the defaults live in SynthLayer
  // alone.
  l.step = s.getFloat("step", l.step);
  l.start = s.getFloat("start", l.start);
  l.duration = s.getFloat("duration", l.duration);
  l.slide = s.getFloat("slide", l.slide);
  l.volume = s.getFloat("volume", l.volume);
  l.envelope.attack = s.getFloat("attack", l.envelope.attack);
  l.envelope.decay = s.getFloat("decay", l.envelope.decay);
  l.envelope.sustain = s.getFloat("sustain", l.envelope.sustain);
  l.envelope.release = s.getFloat("release", l.envelope.release);
  l.vibratoHz = s.getFloat("vibratoHz", l.vibratoHz);
  l.vibratoDepth = s.getFloat("vibratoDepth", l.vibratoDepth);
  l.tremoloHz = s.getFloat("tremoloHz", l.tremoloHz);
  l.tremoloDepth = s.getFloat("tremoloDepth", l.tremoloDepth);
  l.lowpassHz = s.getFloat("lowpass", l.lowpassHz);
  l.detune = s.getFloat("detune", l.detune);
  // Must follow the last getter, or a setting read below it would be reported as unread.
  s.reportUnread();
  return l;
}

}  // namespace

std::optional<SynthDesc> synthDescFrom(const AssetSpec& spec) {
  SynthDesc d;
  d.length = spec.getFloat("length", d.length);
  d.rate = spec.getInt("rate", d.rate);
  d.loop = spec.getBool("loop", d.loop);
  d.volume = spec.getFloat("volume", d.volume);
  auto layers = spec.items("layers");
  // With no `layers` key there is no place to point at, so the error goes to the clip itself.
  if (layers.empty()) spec.error("a clip needs at least one layer", spec.has("layers") ? "layers" : "");
  bool ok = !layers.empty();
  // Goes on after a bad layer, so one load reports the problems of all layers.
  for (auto& l : layers) {
    auto layer = readLayer(l);
    ok = ok && layer.has_value();
    if (layer) d.layers.push_back(std::move(*layer));
  }
  if (!ok || spec.failed()) return std::nullopt;
  return d;
}

std::shared_ptr<Asset> generateClip(const AssetSpec& spec) {
  auto desc = synthDescFrom(spec);
  if (!desc) return nullptr;
  // Values that parse but that the synthesiser rejects arrive as invalid_argument and become an
  // ordinary asset error; other exceptions pass through.
  try {
    return synthesize(spec.name(), *desc);
  } catch (const std::invalid_argument& e) {
    std::string message = e.what(), named = "sound '" + spec.name() + "': ";
    if (message.rfind(named, 0) == 0) message.erase(0, named.size());  // the error names the clip already
    spec.error(message);
    return nullptr;
  }
}

}  // namespace orca
