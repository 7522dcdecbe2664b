// The lesson's choice: next to the stranger the player is asked what to do; the safe answer
// wins, the unsafe one loses, and the tip button shows a hint for ten seconds.
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class pedofilesidentify : public orca::Component {
 public:
  static constexpr float kTipSeconds = 10.0f;

  orca::Ref<orca::GameObject> canvass;
  orca::Ref<orca::GameObject> btn;
  orca::Ref<orca::GameObject> moralimage;
  orca::Ref<orca::GameObject> Tip;

  void start() override;
  void onTriggerEnter(orca::Collider& other) override;
  void onTriggerExit(orca::Collider& other) override;

  void rightbtn();
  void wrongbtn();
  void Tipp();

 private:
  orca::Co showTip();
};

void describe_pedofilesidentify();

}  // namespace game
