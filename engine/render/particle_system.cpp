/*
 * Ages and moves live particles, drops the expired ones, then emits new ones. update passes the
 * engine's delta time to simulate, which builds up a debt of particles from the emission rate and
 * calls spawn for each whole one; spawn takes its start position and direction from shapePoint.
 * playing_ governs only this timed emission, so live particles carry on after a plain stop, while
 * paused_ freezes both.
 */
#include "engine/render/particle_system.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/reflect/describe.hpp"
#include "engine/render/registry.hpp"

namespace orca {

using ParticleRegistry = detail::Registry<ParticleSystem>;

namespace {
// Goes up by one per awake. Multiplying by an odd constant is one-to-one in 32 bits, so systems
// get different seeds until the counter wraps.
uint32_t g_seeds = 0;
constexpr vec3 kGravity{0, -9.81f, 0};
}  // namespace

ParticleSystem::~ParticleSystem() { onDisable(); }

void ParticleSystem::awake() {
  // Each system draws from its own sequence, so particles never disturb the game's random numbers.
  rng_ = 0x9e3779b9u ^ (++g_seeds * 0x85ebca6bu);
  if (playOnAwake) play();
}

void ParticleSystem::onEnable() { ParticleRegistry::add(this, registryIndex_); }

void ParticleSystem::update() {
  if (Engine::exists()) simulate(engine().time.deltaTime);
}

void ParticleSystem::onDisable() {
  ParticleRegistry::remove(registryIndex_, [](ParticleSystem* p) -> int& { return p->registryIndex_; });
}

void ParticleSystem::play() {
  // A system paused while playing just resumes, keeping its clock and the fraction of a particle
  // it is owed.
  if (!playing_) {
    time_ = 0;
    emitDebt_ = 0;
  }
  playing_ = true;
  paused_ = false;
}

void ParticleSystem::stop(bool clearParticles) {
  playing_ = false;
  paused_ = false;
  if (clearParticles) clear();
}

void ParticleSystem::pause() {
  if (playing_ || !particles_.empty()) paused_ = true;
}

void ParticleSystem::clear() { particles_.clear(); }

void ParticleSystem::emit(int count) {
  for (int i = 0; i < count && particleCount() < maxParticles; ++i) spawn();
}

void ParticleSystem::simulate(float dt) {
  if (paused_ || dt <= 0) return;
  // Age and move the live particles.
  const float g = gravityModifier;
  for (auto& p : particles_) {
    p.age += dt;
    p.velocity += kGravity * g * dt;
    // The constant velocity is added to the move but not stored, so it does not build up as
    // gravity does.
    p.position += (p.velocity + velocityOverLifetime) * dt;
    float t = p.lifetime > 0 ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1.0f;
    // With an end multiplier of 0.5, a particle halfway through its life has 0.75 of its start
    // size.
    p.size = p.startSize * (1.0f + (endSizeMultiplier - 1.0f) * t);
    p.color = p.startColor;
    p.color.a = p.startColor.a * (1.0f + (endAlpha - 1.0f) * t);
  }
  // Runs before the playing_ test so that particles still expire after a stop, and before emission
  // so that their places count as room.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!playing_) return;
  // Emit over this frame's share of the emission time.
  float before = time_;
  time_ += dt;
  // Only time past the start delay counts: with a delay of 1, a step from 0.9 to 1.1 emits for 0.1
  // seconds.
  float emitting = std::max(0.0f, time_ - std::max(before, startDelay));
  if (!loop) emitting = std::max(0.0f, std::min(time_, startDelay + duration) - std::max(before, startDelay));
  // The fraction carries over between frames. At 10 per second and 0.016 second steps the debt
  // grows by 0.16, so the seventh frame spawns one and keeps 0.12.
  emitDebt_ += std::max(emissionRate, 0.0f) * emitting;
  if (!std::isfinite(emitDebt_)) emitDebt_ = 0.0f;
  // Whole particles owed this frame, no more than there is room for; a huge rate cannot loop
  // for ever (a large float minus one is itself) or spawn without bound.
  const float owed = std::floor(emitDebt_);
  // The whole amount is written off even when there is no room, so a full system does not burst
  // later.
  emitDebt_ -= owed;
  const int room = std::max(0, maxParticles - particleCount());
  for (int n = static_cast<int>(std::min(owed, static_cast<float>(room))); n > 0; --n) spawn();
  if (!loop && time_ >= startDelay + duration) playing_ = false;
  // Keeps the overshoot and does not repeat the delay: with delay 1 and duration 5, time 6.2
  // becomes 1.2.
  if (loop && duration > 0 && time_ >= startDelay + duration) time_ = startDelay + std::fmod(time_ - startDelay, duration);
}

float ParticleSystem::random01() {
  // xorshift32
  rng_ ^= rng_ << 13;
  rng_ ^= rng_ >> 17;
  rng_ ^= rng_ << 5;
  // The top 24 bits fit a float exactly, so the result stays below 1.
  return (rng_ >> 8) * (1.0f / 16777216.0f);
}

vec3 ParticleSystem::shapePoint(vec3& direction) {
  auto onSphere = [this] {
    // Uniform z and angle spread points evenly over the sphere; max guards the root against
    // rounding below zero.
    float z = random01() * 2 - 1, a = random01() * 2 * math::kPi, r = std::sqrt(std::max(0.0f, 1 - z * z));
    return vec3(r * std::cos(a), r * std::sin(a), z);
  };
  switch (shape) {
    case ParticleShape::Sphere:
    case ParticleShape::Hemisphere: {
      direction = onSphere();
      if (shape == ParticleShape::Hemisphere) direction.z = std::abs(direction.z);
      // The cube root fills the volume evenly: half the radius holds an eighth of the volume, and
      // 0.125 maps to 0.5.
      return direction * shapeRadius * std::cbrt(random01());
    }
    case ParticleShape::Box:
      direction = {0, 0, 1};
      return (vec3(random01(), random01(), random01()) - 0.5f) * shapeBox;
    case ParticleShape::Cone:
    default: {
      // The square root spreads points evenly over the disc instead of crowding the centre.
      float a = random01() * 2 * math::kPi, r = std::sqrt(random01());
      vec2 disc{r * std::cos(a), r * std::sin(a)};
      float tilt = std::clamp(shapeAngle, 0.0f, 90.0f) * math::kDeg2Rad;
      // The tilt grows with distance from the axis: the centre fires straight along +z and the rim
      // at the full cone angle.
      direction = glm::normalize(vec3(disc * std::sin(tilt), std::cos(tilt)));
      return vec3(disc * shapeRadius, 0);
    }
  }
}

void ParticleSystem::spawn() {
  Particle p;
  vec3 dir;
  p.position = shapePoint(dir);
  p.velocity = dir * startSpeed;
  // World particles are converted once, at birth, so they do not follow the object afterwards.
  // Velocity is only rotated, which keeps the object's scale out of the speed.
  if (simulationSpace == ParticleSimulationSpace::World) {
    p.position = vec3(transform().localToWorld() * vec4(p.position, 1));
    p.velocity = transform().rotation() * p.velocity;
  }
  p.lifetime = std::max(startLifetime, 1e-4f);
  p.startSize = p.size = startSize;
  p.rotation = startRotation;
  p.startColor = p.color = startColor;
  particles_.push_back(p);
}

const std::vector<ParticleSystem*>& ParticleSystem::all() { return ParticleRegistry::list(); }

void describe_ParticleSystem() {
  // These numbers must match the enum values in the header.
  describeEnum<ParticleSimulationSpace>("ParticleSimulationSpace", {{"Local", 0}, {"World", 1}});
  describeEnum<ParticleShape>("ParticleShape", {{"Sphere", 0}, {"Hemisphere", 1}, {"Cone", 2}, {"Box", 3}});
  describe<ParticleSystem>("ParticleSystem")
      .field<&ParticleSystem::duration>("duration")
      .field<&ParticleSystem::loop>("loop")
      .field<&ParticleSystem::playOnAwake>("playOnAwake")
      .field<&ParticleSystem::startDelay>("startDelay")
      .field<&ParticleSystem::startLifetime>("startLifetime")
      .field<&ParticleSystem::startSpeed>("startSpeed")
      .field<&ParticleSystem::startSize>("startSize")
      .field<&ParticleSystem::startRotation>("startRotation")
      .field<&ParticleSystem::startColor>("startColor")
      .field<&ParticleSystem::gravityModifier>("gravityModifier")
      .field<&ParticleSystem::simulationSpace>("simulationSpace")
      .field<&ParticleSystem::maxParticles>("maxParticles")
      .field<&ParticleSystem::emissionRate>("emissionRate")
      .field<&ParticleSystem::shape>("shape")
      .field<&ParticleSystem::shapeRadius>("shapeRadius")
      .field<&ParticleSystem::shapeAngle>("shapeAngle")
      .field<&ParticleSystem::shapeBox>("shapeBox")
      .field<&ParticleSystem::velocityOverLifetime>("velocityOverLifetime")
      .field<&ParticleSystem::endSizeMultiplier>("endSizeMultiplier")
      .field<&ParticleSystem::endAlpha>("endAlpha")
      .field<&ParticleSystem::material>("material")
      .op("Play", &ParticleSystem::play)
      .op("Stop", &ParticleSystem::stop)
      .op("Pause", &ParticleSystem::pause)
      .op("Clear", &ParticleSystem::clear)
      .op("Emit", &ParticleSystem::emit);
}

}  // namespace orca
