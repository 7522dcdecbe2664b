// A test bench for missions: the level fixture (its managers and HUD) with physics, a player
// and a vehicle that carry colliders, and a checkpoint chain built in code.
#pragma once
#include <memory>

#include "engine/anim/animator.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "game/missions/CheckPointSystem.hpp"
#include "tests/game/level/level_scene.hpp"

namespace game::testing {

struct MissionScene : LevelScene {
  orca::SphereCollider* playerBody = nullptr;
  orca::SphereCollider* vehicleBody = nullptr;
  orca::GameObject* chainRoot = nullptr;

  MissionScene() { orca::PhysicsWorld::ensure(engine); }

  // Loads level 1 of the fixture with a chain of `n` checkpoints made by `setup`; the first
  // frame (the starts) runs.
  template <class Setup>
  void startChain(int n, Setup setup) {
    frames(1, 0.01f);  // removals queued in the scene before are done before it goes
    orca::Prefs::setInt("key", 1);
    load();
    orca::GameObject& player = object("Player");
    playerBody = player.addComponent<orca::SphereCollider>();
    player.addComponent<orca::Animator>()->controller = playerController();
    orca::GameObject& boat = object("Boat");
    boat.tag = "PlayerVehicle";
    vehicleBody = boat.addComponent<orca::SphereCollider>();
    chainRoot = make("Chain");
    for (int i = 0; i < n; ++i) {
      orca::GameObject* cp = make("CP" + std::to_string(i), &chainRoot->transform());
      cp->transform().setPosition({10.0f * static_cast<float>(i + 1), 3, 7});
      cp->addComponent<orca::BoxCollider>()->isTrigger = true;
      make("Marker", &cp->transform());
      setup(*cp->addComponent<CheckPointSystem>(), i);
      if (i > 0) cp->setActive(false);
    }
    lm->PlayerAnimator = player.getComponent<orca::Animator>();
    frames(1, 0.01f);
    player.transform().setRotation(orca::quat(1, 0, 0, 0));
  }

  CheckPointSystem& cp(int i) {
    return *object("Chain/CP" + std::to_string(i)).getComponent<CheckPointSystem>();
  }
  bool live(int i) { return engine.activeScene().findPath("Chain/CP" + std::to_string(i)) &&
                            active("Chain/CP" + std::to_string(i)); }
  bool gone(int i) {
    orca::GameObject* o = engine.activeScene().findPath("Chain/CP" + std::to_string(i));
    return !o || o->removalPending();
  }
  void enter(int i, orca::Collider& body) { cp(i).onTriggerEnter(body); }
  void leave(int i, orca::Collider& body) { cp(i).onTriggerExit(body); }

  // Six layers, as the player's controllers have: tasks play on layer 5.
  static std::shared_ptr<orca::AnimatorController> playerController() {
    auto c = std::make_shared<orca::AnimatorController>();
    c->parameters.push_back({"Carry", orca::AnimatorParameterType::Bool});
    for (int layer = 0; layer < 6; ++layer) {
      orca::AnimatorLayer l;
      l.name = "Layer" + std::to_string(layer);
      l.states.push_back({"Idle"});
      l.states.push_back({"Pick"});
      l.states.push_back({"Wave"});
      c->layers.push_back(l);
    }
    return c;
  }
  std::string playing(int layer) {
    return object("Player").getComponent<orca::Animator>()->getCurrentStateInfo(layer).name;
  }
  std::string playingOrNext(int layer) {
    auto* a = object("Player").getComponent<orca::Animator>();
    std::string next = a->getNextStateInfo(layer).name;
    return next.empty() ? a->getCurrentStateInfo(layer).name : next;
  }
};

}  // namespace game::testing
