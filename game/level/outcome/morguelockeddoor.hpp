// The old building's locked door: standing at it shows the button; opening it plays the door,
// reports `ObjectiveName` three seconds later, then a fade and a line of dialogue with the
// controls hidden.
#pragma once
#include <string>

#include "engine/audio/audio_source.hpp"
#include "engine/core/engine.hpp"

namespace game {

class morguelockeddoor : public orca::Component {
 public:
  orca::Ref<orca::GameObject> door;
  orca::Ref<orca::AudioSource> doorsound;
  orca::Ref<orca::GameObject> actionbtn;
  std::string ObjectiveName;
  std::string dialogue;
  float dialoguetime = 3;

  void onTriggerEnter(orca::Collider& other) override;
  void onTriggerExit(orca::Collider& other) override;

  void actionbtndoor();

 private:
  orca::Co opening();
};

void describe_morguelockeddoor();

}  // namespace game
