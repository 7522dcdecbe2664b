// The audio system: owns the backend, advances it every frame by real time (audio plays on
// while the game is paused), and runs the sound-manager service's music, fades and volumes.
#pragma once
#include <memory>

#include "engine/audio/audio_backend.hpp"
#include "engine/core/system.hpp"

namespace orca {

class Engine;
class SoundManagerState;

class AudioSystem final : public System {
 public:
  explicit AudioSystem(std::unique_ptr<AudioBackend> backend);
  ~AudioSystem() override;

  // The engine's audio system, or null when there is none (or no engine).
  static AudioSystem* current();
  // Adds an audio system with the null backend to `engine` unless it has one; returns it.
  // Call it outside a frame (test set-up), never from a callback.
  static AudioSystem& ensure(Engine& engine);

  AudioBackend& backend() { return *backend_; }
  SoundManagerState& manager() { return *manager_; }

  void beginFrame() override;
  void sceneActivated(Scene& scene) override;

 private:
  std::unique_ptr<AudioBackend> backend_;
  std::unique_ptr<SoundManagerState> manager_;
};

}  // namespace orca
