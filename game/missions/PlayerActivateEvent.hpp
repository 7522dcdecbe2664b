// Look-to-activate on the player: while an object tagged "TriggerEvent" lies straight ahead
// within `checkDistance`, a "[e] Check" prompt shows, and the key starts that object's event
// chain.
#pragma once
#include <string>

#include "engine/core/engine.hpp"
#include "engine/kits/events/EventActivator.hpp"
#include "engine/ui/gui.hpp"

namespace game {

class PlayerActivateEvent : public orca::Component {
 public:
  std::string triggerKey = "e";
  float checkDistance = 1.5f;
  orca::Ref<orca::GameObject> player;
  orca::GUIStyle textStyle;
  orca::Ref<orca::EventActivator> activateEvent;

  void start() override;
  void update() override;
  void onGUI() override;

  void ActivateEvent();

  bool promptShown() const { return showUi; }

 private:
  bool showUi = false;
  orca::GameObject* eventAhead() const;
};

void describe_PlayerActivateEvent();

}  // namespace game
