// A test bench for the scene props: the creatures' bench (physics, input, animation, audio,
// every class registered) with a door animator, a level manager to read the player's mode
// from, visitors with a tag and a short sound clip.
#pragma once
#include <memory>
#include <string>

#include "engine/anim/animator_controller.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/sound_clip.hpp"
#include "game/level/LevelManager.hpp"
#include "tests/game/creatures/creatures_fixture.hpp"

namespace game::testing {

struct PropsFixture : CreaturesFixture {
  // An animator whose controller has every parameter the props use.
  orca::Animator* animated(const std::string& name) {
    auto c = std::make_shared<orca::AnimatorController>();
    using T = orca::AnimatorParameterType;
    for (const char* t : {"close", "khulja", "carin", "doorclose", "scare"}) c->parameters.push_back({t, T::Trigger});
    for (const char* i : {"door", "MainDoor"}) c->parameters.push_back({i, T::Int});
    orca::AnimatorLayer base;
    base.name = "Base";
    base.states.push_back({});
    base.states.back().name = "idle";
    c->layers.push_back(base);
    auto* a = make(name)->addComponent<orca::Animator>();
    a->controller = c;
    return a;
  }
  bool fired(orca::Animator* a, const std::string& trigger) {
    bool set = a->parameterValue(trigger, 0.0f) != 0.0f;
    a->resetTrigger(trigger);
    return set;
  }
  // A collider on an object tagged `tag`, standing where trigger calls can name it.
  orca::Collider& visitor(const std::string& name, const std::string& tag = "Untagged") {
    orca::GameObject* o = make(name);
    o->tag = tag;
    return *o->addComponent<orca::BoxCollider>();
  }
  // The level manager, tagged "LevelManager", that says whether the player walks or rides.
  LevelManager* levelManager(PlayerState mode) {
    orca::GameObject* o = make("LevelManager");
    o->tag = "LevelManager";
    auto* lm = o->addComponent<LevelManager>();
    lm->setEnabled(false);
    lm->PlayerCurrentState = mode;
    return lm;
  }
  orca::AudioSource* speaker(const std::string& name, float seconds) {
    auto* s = make(name)->addComponent<orca::AudioSource>();
    s->playOnAwake = false;
    s->clip = orca::SoundClip::fromFloat(name, std::vector<float>(static_cast<size_t>(seconds * 8000), 0.1f), 1, 8000);
    return s;
  }
  orca::GameObject* thing(const std::string& name, bool active = true) {
    orca::GameObject* o = make(name);
    o->setActive(active);
    return o;
  }
};

}  // namespace game::testing
