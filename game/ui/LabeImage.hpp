// A labelling activity: the player drops each of `Draggables` on the slot of its name. It
// shows `Instruction` on the start button for 8 seconds before the button can be tapped, and
// once every picture is in place it hides itself and shows `NextObject`. `Language` ("English"
// or "Arabic") is saved as the key "Language"; Arabic instructions are drawn right to left.
#pragma once
#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/ui/button.hpp"

namespace game {

class LabeImage : public orca::Component {
 public:
  std::vector<orca::Ref<orca::GameObject>> Draggables;
  std::string Language = "English";
  orca::Ref<orca::Button> TaptoStart;
  std::string Instruction;
  int RightDecisions = 0;
  int WrongDecisions = 0;
  orca::Ref<orca::GameObject> NextObject;

  void start() override;

  // Buttons and the slots' messages.
  void TaptooStart();
  virtual void Slotted();
  void NotSlotted();
  void ActivityCompleted();

  // Timed sequences.
  orca::Co StartActivity();

 protected:
  bool allPlaced() const;
};

void describe_LabeImage();

}  // namespace game
