// A test bench for the creatures, the combat hazards and the cameras: an engine with physics
// (one fixed step per 0.02 s frame), scripted input, animation and null audio, every engine
// and game class registered, saved progress in memory, and small builders: a level's game
// manager with its fish counter, a player, trigger volumes.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/anim_system.hpp"
#include "engine/anim/animator.hpp"
#include "engine/anim/register_anim.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/audio/register_audio.hpp"
#include "engine/input/input_system.hpp"
#include "engine/input/register_input.hpp"
#include "engine/kits/register_kits.hpp"
#include "engine/kits/combat/status.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/register_physics.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/render/register_render.hpp"
#include "engine/services/register_services.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/register_ui.hpp"
#include "engine/ui/text.hpp"
#include "game/level/GameManager.hpp"
#include "game/level/HUD_PopupManager.hpp"
#include "game/register_game.hpp"
#include "tests/support/testing.hpp"

namespace game::testing {

struct CreaturesFixture : ::testing::Test, orca::testing::EngineFixture {
  static constexpr float kStep = 0.02f;
  orca::ScriptedInput* input = nullptr;

  CreaturesFixture() {
    static bool registered = (orca::registerPhysics(), orca::registerAnim(), orca::registerInput(),
                              orca::registerRender(), orca::registerAudio(), orca::registerUi(),
                              orca::registerServices(), orca::registerKits(), game::registerGame(), true);
    (void)registered;
    orca::Prefs::openInMemory();
    orca::PhysicsWorld::ensure(engine);
    input = &orca::InputSystem::ensure(engine).scripted();
    orca::AudioSystem::ensure(engine);
    engine.addSystem(std::make_unique<orca::AnimSystem>());
  }

  // Frames of exactly one physics step each.
  void steps(int n) { frames(n, kStep); }

  // The level's game manager on an object tagged "GameManager", its HUD holding only the fish
  // counter (the HUD itself never starts here).
  GameManager* gameManager() {
    orca::GameObject* o = make("GameManager");
    o->tag = "GameManager";
    auto* gm = o->addComponent<GameManager>();
    auto* hud = o->addComponent<HUD_PopupManager>();
    hud->setEnabled(false);
    hud->fishcounter = make("fishcounter", &o->transform())->addComponent<orca::Text>();
    gm->hudPopupManager = hud;
    return gm;
  }

  // A kinematic body tagged `tag` with a small sphere, standing at `at`.
  orca::GameObject* mover(const std::string& name, const std::string& tag, orca::vec3 at, float radius = 0.25f) {
    orca::GameObject* o = make(name);
    o->tag = tag;
    o->transform().setPosition(at);
    o->addComponent<orca::SphereCollider>()->radius = radius;
    auto* rb = o->addComponent<orca::Rigidbody>();
    rb->isKinematic = true;
    rb->useGravity = false;
    return o;
  }

  // A static trigger box at `at` carrying component T.
  template <class T>
  T* volume(const std::string& name, orca::vec3 at, orca::vec3 size = orca::vec3(1)) {
    orca::GameObject* o = make(name);
    o->transform().setPosition(at);
    auto* box = o->addComponent<orca::BoxCollider>();
    box->isTrigger = true;
    box->size = size;
    return o->addComponent<T>();
  }

  // Moves `o` to `to` and runs one physics step.
  void moveTo(orca::GameObject* o, orca::vec3 to) {
    o->transform().setPosition(to);
    steps(1);
  }

  // The UI's event system driven by a scripted pointer, and a canvas at the reference size.
  orca::ScriptedUiInput* pointer = nullptr;
  orca::GameObject* canvas = nullptr;
  void withUi() {
    engine.screen.width = 1920;
    engine.screen.height = 1080;
    auto* events = engine.addSystem(std::make_unique<orca::EventSystem>());
    auto in = std::make_unique<orca::ScriptedUiInput>();
    pointer = in.get();
    events->setInput(std::move(in));
    canvas = make("Canvas");
    canvas->addComponent<orca::RectTransform>();
    canvas->addComponent<orca::Canvas>();
  }
  // An image with a button on the canvas, centred `pos` pixels from the screen's centre.
  orca::GameObject* uiButton(const std::string& name, orca::vec2 pos, orca::vec2 size = {200, 200}) {
    orca::GameObject* o = make(name, &canvas->transform());
    auto* r = o->addComponent<orca::RectTransform>();
    r->anchoredPosition = pos;
    r->sizeDelta = size;
    o->addComponent<orca::Image>();
    o->addComponent<orca::Button>();
    return o;
  }
  orca::vec2 screenCentre(orca::GameObject* o) { return orca::uiScreenRect(*o)->center(); }

  int logCount(const std::string& line) const {
    int n = 0;
    for (auto& l : logged()) n += l == line;
    return n;
  }
  bool noMissingReference() const { return !loggedContains("Missing reference"); }
};

}  // namespace game::testing

namespace game::testing {

// The orca's parameters and a "fisheat" state, with no transitions: triggers stay set.
inline std::shared_ptr<orca::AnimatorController> orcaTestController() {
  using T = orca::AnimatorParameterType;
  auto c = std::make_shared<orca::AnimatorController>();
  c->name = "OrcaTest";
  for (const char* f : {"Forward", "Turn", "UpDown", "Roll"}) c->parameters.push_back({f, T::Float});
  for (const char* t : {"Hit", "Bite", "Death", "Rebirth"}) c->parameters.push_back({t, T::Trigger});
  orca::AnimatorLayer base;
  base.name = "Base";
  for (const char* s : {"Swim", "fisheat"}) {
    orca::AnimatorState st;
    st.name = s;
    base.states.push_back(st);
  }
  c->layers.push_back(base);
  return c;
}

}  // namespace game::testing
