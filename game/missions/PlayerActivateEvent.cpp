/*
 * Casts a ray forward to find an event object, shows a prompt while there is one, and activates it
 * on the key. The prompt and the key use the same eventAhead test, so they agree on what is in
 * reach.
 */
#include "game/missions/PlayerActivateEvent.hpp"

#include "engine/input/input.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/reflect/describe.hpp"
#include "game/combat/GlobalConditionC.hpp"

namespace game {

void PlayerActivateEvent::start() {
  if (!player) player = &transform().root()->gameObject();
}

orca::GameObject* PlayerActivateEvent::eventAhead() const {
  auto hit = orca::Physics::raycast(transform().position(), transform().forward(), checkDistance);
  // Only the collider the ray reports counts, so an untagged one in front hides the event behind
  // it.
  if (!hit || !hit->collider) return nullptr;
  orca::GameObject& target = hit->collider->gameObject();
  return target.compareTag("TriggerEvent") ? &target : nullptr;
}

void PlayerActivateEvent::update() {
  // Leaves showUi at its last value, which is why onGUI tests the freeze as well.
  if (GlobalConditionC::freezeAll) return;
  if (orca::Input::getKeyDown(triggerKey)) ActivateEvent();
  showUi = eventAhead() != nullptr;
}

void PlayerActivateEvent::ActivateEvent() {
  orca::GameObject* target = eventAhead();
  if (!target) return;
  orca::must(target->getComponent<orca::EventActivator>()).Activate();
}

void PlayerActivateEvent::onGUI() {
  if (!showUi || GlobalConditionC::freezeAll) return;
  const orca::Screen& screen = orca::engine().screen;
  // Half the label's width of 100 is taken off to centre it: on a 1920 wide screen it spans 910 to
  // 1010.
  orca::Gui::label({static_cast<float>(screen.width / 2 - 50), static_cast<float>(screen.height - 65), 100, 50},
                   "[" + triggerKey + "] Check", textStyle);
}

void describe_PlayerActivateEvent() {
  using P = PlayerActivateEvent;
  orca::describe<P>("PlayerActivateEvent")
      .field<&P::triggerKey>("triggerKey")
      .field<&P::checkDistance>("checkDistance")
      .field<&P::player>("player")
      .field<&P::textStyle>("textStyle")
      .field<&P::activateEvent>("activateEvent")
      .op("ActivateEvent", &P::ActivateEvent);
}

}  // namespace game
