// A CPU particle system: emits camera-facing particles from a shape over its duration
// (looping or once), moves them by their start velocity, gravity and a constant velocity,
// fades size and alpha over their lifetime, and draws them with its material.
// Angles are degrees. It runs on game time, so it stands still while the game is paused.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/render/material.hpp"

namespace orca {

enum class ParticleSimulationSpace { Local = 0, World = 1 };
enum class ParticleShape { Sphere = 0, Hemisphere = 1, Cone = 2, Box = 3 };

class ParticleSystem : public Component {
 public:
  struct Particle {
    vec3 position{0};   // in the simulation space
    vec3 velocity{0};
    float age = 0;
    float lifetime = 1;
    float startSize = 1;
    float size = 1;     // this frame's, after the size over lifetime
    vec3 rotation{0};   // degrees; z turns the particle on screen
    Color startColor{};
    Color color{};      // this frame's, after the alpha over lifetime
  };

  float duration = 5.0f;
  bool loop = true;
  bool playOnAwake = true;
  float startDelay = 0.0f;
  float startLifetime = 5.0f;
  float startSpeed = 5.0f;
  float startSize = 1.0f;
  vec3 startRotation{0};  // degrees
  Color startColor{};
  float gravityModifier = 0.0f;
  ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
  int maxParticles = 1000;
  float emissionRate = 10.0f;  // particles per second
  ParticleShape shape = ParticleShape::Cone;
  float shapeRadius = 1.0f;
  float shapeAngle = 25.0f;     // cone half-angle
  vec3 shapeBox{1, 1, 1};
  vec3 velocityOverLifetime{0};
  float endSizeMultiplier = 1.0f;  // size at the end of a particle's life, times its start size
  float endAlpha = 1.0f;           // alpha at the end of its life, times its start alpha
  std::shared_ptr<Material> material;  // none: the built-in "Particles/Alpha"

  ~ParticleSystem() override;
  void awake() override;
  void onEnable() override;
  void update() override;
  void onDisable() override;

  void play();
  // Stops emitting; live particles finish their lives (or vanish with `clear`).
  void stop(bool clear = false);
  void pause();
  void clear();
  // Emits `count` particles at once (even while stopped).
  void emit(int count);
  // Advances the simulation by `dt` seconds (the frame update calls it with the game delta).
  void simulate(float dt);

  bool isPlaying() const { return playing_ && !paused_; }
  bool isPaused() const { return paused_; }
  bool isStopped() const { return !playing_ && particles_.empty(); }
  bool isAlive() const { return playing_ || !particles_.empty(); }
  float time() const { return time_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }

  static const std::vector<ParticleSystem*>& all();

 private:
  void spawn();
  float random01();
  vec3 shapePoint(vec3& direction);

  std::vector<Particle> particles_;
  float time_ = 0.0f;
  float emitDebt_ = 0.0f;
  bool playing_ = false;
  bool paused_ = false;
  uint32_t rng_ = 0x9e3779b9u;
  int registryIndex_ = -1;
};

}  // namespace orca
