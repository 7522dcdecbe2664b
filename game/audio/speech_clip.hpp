// Spoken clips: a sentence synthesised by espeak-ng the first time it is needed and kept as
// raw samples in the user's cache directory ($XDG_CACHE_HOME/orca/speech, else
// ~/.cache/orca/speech), so later runs read it back instead of synthesising it again.
// Asset files ask for one with the clip generator "speech":
//   - {kind: clip, name: SayDolphin, generator: speech, parameters: {text: "A dolphin", voice: en}}
#pragma once
#include <filesystem>
#include <string>

#include "engine/audio/sound_clip.hpp"

namespace game::speech {

// The clip `text` spoken with the espeak-ng voice `voice` ("en", "ar", ...); null, with one log
// line naming the clip, when the voice is missing or synthesis fails.
orca::AssetPtr<orca::SoundClip> say(const std::string& name, const std::string& text, const std::string& voice);

// Where clips are cached; tests point it at a folder of their own.
std::filesystem::path cacheDir();
void setCacheDir(std::filesystem::path dir);
// How many clips were synthesised (not read from the cache) in this run.
int synthesisCount();

// Registers the "speech" clip generator.
void registerSpeechClips();

}  // namespace game::speech
