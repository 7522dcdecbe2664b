// Sets the player's rig up as the first or the second character from "PlayerSelect" when a
// combat scene starts: its animation controller, its model, its attack points, its dead body,
// its turning and first-attack times, and the pictures on the three action buttons. In a scene
// that copies its player in (SpawnPlayerC on `spawn`), it picks that character's rig instead.
#pragma once
#include <vector>

#include "engine/anim/animator_controller.hpp"
#include "engine/core/engine.hpp"
#include "engine/ui/sprite.hpp"

namespace game {

class PlayerManager : public orca::Component {
 public:
  orca::AssetPtr<orca::AnimatorController> KongAnim;
  orca::AssetPtr<orca::AnimatorController> Godzillaanim;
  // The models each controller's motions move (our rigs' parts are found by name under them).
  orca::Ref<orca::GameObject> kongAvatar;
  orca::Ref<orca::GameObject> GodzillaAvatar;
  std::vector<orca::Ref<orca::GameObject>> Attackpoint;
  std::vector<orca::Ref<orca::GameObject>> Skillpoint;
  std::vector<orca::Ref<orca::GameObject>> DeadBody;
  std::vector<orca::Ref<orca::GameObject>> Player;
  orca::Ref<orca::GameObject> Thirdperson;
  std::vector<orca::AssetPtr<orca::Sprite>> spriteimages;
  std::vector<orca::Ref<orca::GameObject>> buttonsprite;
  // A scene whose player is copied in when it starts: the spawn point and each character's rig.
  orca::Ref<orca::GameObject> spawn;
  std::vector<orca::Ref<orca::GameObject>> rigs;

  void start() override;

 private:
  void setUpRig(int c);
  void setButtonPictures(int c);
};

void describe_PlayerManager();

}  // namespace game
