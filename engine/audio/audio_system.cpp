/*
 * Connects the engine's frame and scene events to the audio backend and the sound manager.
 */
#include "engine/audio/audio_system.hpp"

#include <algorithm>

#include "engine/audio/sound_manager_state.hpp"
#include "engine/core/engine.hpp"

namespace orca {

namespace audio_detail {
void resetVolumes();
}

// The manager keeps working on *backend_, so backend_ must stay declared before manager_: it is
// then built first and destroyed last. A null backend is replaced by the silent one.
AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend)
    : backend_(backend ? std::move(backend) : makeNullAudio()),
      manager_(std::make_unique<SoundManagerState>(*backend_)) {
  audio_detail::resetVolumes();
}

AudioSystem::~AudioSystem() = default;

AudioSystem* AudioSystem::current() { return Engine::exists() ? engine().system<AudioSystem>() : nullptr; }

AudioSystem& AudioSystem::ensure(Engine& e) {
  if (AudioSystem* s = e.system<AudioSystem>()) return *s;
  return *e.addSystem(std::make_unique<AudioSystem>(makeNullAudio()));
}

void AudioSystem::beginFrame() {
  const Time& t = engine().time;
  // A negative frame time counts as zero, so playback never runs backwards.
  float dt = std::max(t.unscaledDeltaTime, 0.0f);
  backend_->update(dt);
  manager_->update(dt);
}

void AudioSystem::sceneActivated(Scene&) { manager_->sceneChanged(); }

}  // namespace orca
