// A sorting activity: the pictures of `Draggables` come one at a time and go into the bin
// (a slot) of their kind. A right drop takes the picture and brings the next; 8 right drops
// win the level, 2 wrong ones lose it.
#pragma once
#include <vector>

#include "engine/audio/sound_clip.hpp"
#include "engine/core/engine.hpp"

namespace game {

class ClassificationActivity : public orca::Component {
 public:
  static constexpr int kRightToWin = 8;
  static constexpr int kWrongToLose = 2;

  std::vector<orca::Ref<orca::GameObject>> Draggables;
  orca::Ref<orca::GameObject> RightImage;
  orca::Ref<orca::GameObject> wrongimage;
  orca::AssetPtr<orca::SoundClip> correct;
  orca::AssetPtr<orca::SoundClip> wrong;
  int RightDecisions = 0;
  int WrongDecision = 0;

  void start() override;
  void update() override;

  // The slots' messages.
  void Slotted();
  void NotSlotted();

  // Timed sequences.
  orca::Co ShowFor(orca::GameObject* image);

 private:
  bool decided_ = false;
  void showPicture(size_t index);
};

void describe_ClassificationActivity();

}  // namespace game
