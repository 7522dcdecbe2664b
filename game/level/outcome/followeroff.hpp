// Calling for help: while the player stands at the help point its button shows; pressing it
// brings the warden's whistle, the player cheers, the stranger leaves, and the lesson is won.
#pragma once
#include "engine/audio/audio_source.hpp"
#include "engine/core/engine.hpp"

namespace game {

class followeroff : public orca::Component {
 public:
  orca::Ref<orca::GameObject> policebtn;
  orca::Ref<orca::AudioSource> gameplaymusic;
  orca::Ref<orca::AudioSource> policesoundobj;
  orca::Ref<orca::GameObject> myplayer;
  orca::Ref<orca::GameObject> pedosit;
  orca::Ref<orca::GameObject> pedorun;
  orca::Ref<orca::GameObject> moral;

  void onTriggerEnter(orca::Collider& other) override;
  void onTriggerExit(orca::Collider& other) override;

  void policesound();

 private:
  orca::Co help();
};

void describe_followeroff();

}  // namespace game
