#include "game/combat/DontDestroyOnloadC.hpp"

#include "engine/core/scene.hpp"
#include "engine/reflect/describe.hpp"

namespace game {

void DontDestroyOnloadC::awake() {
  orca::GameObject& root = transform().root()->gameObject();
  if (orca::Scene* scene = root.scene()) home_ = scene->name();
  if (keptFrom(home_, root)) {
    root.setActive(false);  // found by nothing, drawn by nothing, until it is gone
    orca::engine().destroy(&root);
    return;
  }
  orca::engine().dontDestroyOnLoad(&root);
}

void DontDestroyOnloadC::update() {
  if (orca::engine().activeScene().name() == home_) return;
  orca::GameObject& root = transform().root()->gameObject();
  if (root.removalPending()) return;
  root.setActive(false);  // drawn no more this frame
  orca::engine().destroy(&root);
}

// An object of the same name already kept for the same scene.
orca::GameObject* DontDestroyOnloadC::keptFrom(const std::string& home, const orca::GameObject& root) {
  orca::GameObject* found = nullptr;
  orca::engine().persistentScene().forEach([&](orca::GameObject& o) {
    if (found || &o == &root || o.name != root.name || o.transform().parent() || o.removalPending()) return;
    for (DontDestroyOnloadC* keeper : o.getComponentsInChildren<DontDestroyOnloadC>(true))
      if (keeper->home_ == home) found = &o;
  });
  return found;
}

void describe_DontDestroyOnloadC() { orca::describe<DontDestroyOnloadC>("DontDestroyOnloadC"); }

}  // namespace game
