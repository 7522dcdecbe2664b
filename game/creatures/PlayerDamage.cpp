#include "game/creatures/PlayerDamage.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/kits/combat/status.hpp"
#include "engine/physics/collider.hpp"
#include "engine/reflect/describe.hpp"

namespace game {

namespace {
constexpr float kLeftoverFor = 2.0f;  // seconds a touched hazard stays at most
}

void PlayerDamage::onTriggerEnter(orca::Collider& other) {
  orca::GameObject& victim = other.gameObject();
  if (victim.compareTag("Player")) {
    orca::Status& status = orca::must(victim.getComponent<orca::Status>());
    status.health -= static_cast<float>(damage);
    if (status.health < 0) status.Death();
    playHurt();
    orca::engine().destroy(&gameObject());
  }
  orca::engine().destroy(&gameObject(), kLeftoverFor);
}

// The hazard's own source would fall silent with the hazard at the end of this frame, so the
// clip plays with that source's volume on a carrier that lasts as long as the clip.
void PlayerDamage::playHurt() {
  orca::AudioSource& own = orca::must(gameObject().getComponent<orca::AudioSource>());
  if (!hurt) return;
  orca::GameObject* carrier = orca::engine().createObject(gameObject().name + " hurt");
  carrier->transform().setPosition(transform().position());
  orca::AudioSource* voice = carrier->addComponent<orca::AudioSource>();
  voice->playOnAwake = false;
  voice->volume = own.volume;
  voice->mute = own.mute;
  voice->playOneShot(hurt);
  orca::engine().destroy(carrier, hurt->length());
}

void describe_PlayerDamage() {
  orca::describe<PlayerDamage>("PlayerDamage")
      .field<&PlayerDamage::damage>("damage")
      .field<&PlayerDamage::hurt>("hurt");
}

}  // namespace game
