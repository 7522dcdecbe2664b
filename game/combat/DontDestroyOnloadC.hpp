// Keeps its object across reloads of the scene it belongs to. When that scene loads again, the
// kept object carries on and the scene's fresh copy of it (an object of the same name) gives way,
// so a second load never makes two; when another scene loads, the kept object leaves as well, so
// nothing from a fight is left standing in the menu.
#pragma once
#include <string>

#include "engine/core/engine.hpp"

namespace game {

class DontDestroyOnloadC : public orca::Component {
 public:
  void awake() override;
  void update() override;

  // The scene the object is kept for.
  const std::string& home() const { return home_; }

 private:
  static orca::GameObject* keptFrom(const std::string& home, const orca::GameObject& root);
  std::string home_;
};

void describe_DontDestroyOnloadC();

}  // namespace game
