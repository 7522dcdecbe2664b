/*
 * Turns a sentence and a voice into a sound clip, using a disk cache in front of espeak-ng. An
 * asset file reaches say through generate, and code can call say directly. say checks the voice
 * name, tries the cache file and only on a miss synthesises and writes the file. The synthesis
 * state is kept in plain globals without locking, so calls must not overlap.
 */
#include "game/audio/speech_clip.hpp"

#include <espeak-ng/speak_lib.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/scene/assets.hpp"

namespace game::speech {
namespace {

// Changing this value makes readCache reject existing files, which are then synthesised and
// written again.
constexpr uint32_t kMagic = 0x4b505330;  // "0SPK": format version 0
// Empty means that cacheDir falls back to the default directory.
std::filesystem::path g_cacheDir;
int g_synthesised = 0;
int g_rate = 0;  // espeak-ng's sample rate once initialised; -1 when it could not start
// The callback finds its destination here; it is set only while synthesise runs.
std::vector<int16_t>* g_sink = nullptr;

int collect(short* samples, int count, espeak_EVENT*) {
  // espeak-ng passes null samples to signal the end of synthesis, and a return of 0 tells it to
  // continue.
  if (g_sink && samples) g_sink->insert(g_sink->end(), samples, samples + count);
  return 0;
}

bool ready() {
  // Zero means not tried yet. A failed start is stored as -1, so it is not attempted again on
  // later calls.
  if (g_rate == 0) {
    g_rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
    if (g_rate <= 0) g_rate = -1;
    else espeak_SetSynthCallback(collect);
  }
  return g_rate > 0;
}

std::filesystem::path defaultCacheDir() {
  // A variable that is set but empty counts as unset.
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "orca/speech";
  if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home) / ".cache/orca/speech";
  return std::filesystem::temp_directory_path() / "orca-speech";
}

// FNV-1a: the same name for the same sentence on every run and build.
uint64_t stableHash(const std::string& s) {
  uint64_t h = 14695981039346656037ull;
  // The unsigned char keeps UTF-8 bytes above 127 from being sign-extended, and the product wraps
  // modulo 2^64.
  for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
  return h;
}

std::filesystem::path cacheFile(const std::string& text, const std::string& voice) {
  std::ostringstream name;
  // The newline cannot occur in a voice that say accepts, so voice and text cannot run together:
  // "en" with "us" differs from "enus" with no text.
  name << std::hex << stableHash(voice + '\n' + text) << '-' << voice << ".pcm";
  return cacheDir() / name.str();
}

// A cached clip: magic, rate, sample count, samples. Anything else is ignored (and replaced).
bool readCache(const std::filesystem::path& file, std::vector<int16_t>& pcm, int& rate) {
  std::ifstream in(file, std::ios::binary);
  uint32_t header[3] = {};
  if (!in.read(reinterpret_cast<char*>(header), sizeof header) || header[0] != kMagic) return false;
  // The limits are checked before the resize, so a damaged header cannot demand a huge buffer: the
  // most is 5,760,000 samples, about 11.5 MB.
  if (header[1] < 8000 || header[1] > 192000 || header[2] == 0 || header[2] > 48000u * 120u) return false;
  pcm.resize(header[2]);
  // A file shorter than its header promises fails here, with pcm already resized.
  if (!in.read(reinterpret_cast<char*>(pcm.data()), static_cast<std::streamsize>(pcm.size() * 2))) return false;
  rate = static_cast<int>(header[1]);
  return true;
}

void writeCache(const std::filesystem::path& file, const std::vector<int16_t>& pcm, int rate) {
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  // The data goes to a side file first, so an interrupted write does not leave a partial clip
  // under the final name.
  const std::filesystem::path part = file.string() + ".part";
  {
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    const uint32_t header[3] = {kMagic, static_cast<uint32_t>(rate), static_cast<uint32_t>(pcm.size())};
    out.write(reinterpret_cast<const char*>(header), sizeof header);
    out.write(reinterpret_cast<const char*>(pcm.data()), static_cast<std::streamsize>(pcm.size() * 2));
    // A failed stream stays failed, so this one check covers the opening and both writes.
    if (!out) {
      orca::log("speech: cannot write the cache file " + part.string());
      std::filesystem::remove(part, ec);
      return;
    }
  }
  // The block above has closed the stream, so its buffer is flushed before the rename. A failure
  // here costs only the caching, as say still returns the clip.
  std::filesystem::rename(part, file, ec);
  if (ec) orca::log("speech: cannot keep the cache file " + file.string() + ": " + ec.message());
}

bool synthesise(const std::string& text, const std::string& voice, std::vector<int16_t>& pcm) {
  if (!ready() || espeak_SetVoiceByName(voice.c_str()) != EE_OK) return false;
  g_sink = &pcm;
  // The size includes the terminating zero, hence the + 1.
  const espeak_ERROR err = espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8,
                                        nullptr, nullptr);
  // Wait for the synthesis to finish before g_sink is cleared, because the callback writes into
  // the caller's vector.
  espeak_Synchronize();
  g_sink = nullptr;
  // No samples counts as failure, which keeps an empty clip out of the cache.
  if (err != EE_OK || pcm.empty()) return false;
  ++g_synthesised;
  return true;
}

std::shared_ptr<orca::Asset> generate(const orca::AssetSpec& spec) {
  const std::string text = spec.getString("text");
  const std::string voice = spec.getString("voice", "en");
  // Both parameters are read before this call, so neither is reported as unread.
  spec.reportUnread();
  if (text.empty()) {
    spec.error("a spoken clip needs a text", "text");
    return nullptr;
  }
  auto clip = say(spec.name(), text, voice);
  if (!clip) spec.error("espeak-ng could not speak it with the voice '" + voice + "'", "voice");
  return clip;
}

}  // namespace

orca::AssetPtr<orca::SoundClip> say(const std::string& name, const std::string& text, const std::string& voice) {
  // The voice becomes part of a file name: only plain voice names ("en", "en-us", "ar").
  const bool plain = !voice.empty() && voice.size() <= 32 &&
                     voice.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_+") ==
                         std::string::npos;
  // The allowed characters include no slash or dot, so a voice cannot add a directory to the cache
  // path.
  if (!plain) {
    orca::log("speech: clip '" + name + "': '" + voice + "' is not a voice name");
    return nullptr;
  }
  const std::filesystem::path file = cacheFile(text, voice);
  std::vector<int16_t> pcm;
  int rate = 0;
  if (!readCache(file, pcm, rate)) {
    // A failed read can leave samples behind, and synthesis appends to the vector.
    pcm.clear();
    if (!synthesise(text, voice, pcm)) {
      orca::log("speech: clip '" + name + "': espeak-ng could not speak it with the voice '" + voice + "'");
      return nullptr;
    }
    // The rate is positive here, since synthesise succeeds only after ready has returned true.
    rate = g_rate;
    writeCache(file, pcm, rate);
  }
  return std::make_shared<orca::SoundClip>(name, std::move(pcm), 1, rate);
}

std::filesystem::path cacheDir() { return g_cacheDir.empty() ? defaultCacheDir() : g_cacheDir; }
// Passing an empty path restores the default directory.
void setCacheDir(std::filesystem::path dir) { g_cacheDir = std::move(dir); }
int synthesisCount() { return g_synthesised; }

void registerSpeechClips() { orca::Assets::registerGenerator(orca::SoundClip::kKind, "speech", generate); }

}  // namespace game::speech
