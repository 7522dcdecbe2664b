#include "game/economy/IAPItemManager.hpp"

#include "engine/core/log.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/reflect/describe.hpp"

namespace game {

void IAPItemManager::start() {
  if (!orca::Prefs::hasKey(key)) orca::Prefs::setInt(key, 0);
  for (auto& o : gameObjects) o->setActive(false);
  const int selected = orca::Prefs::getInt(key);
  if (selected < 0 || static_cast<size_t>(selected) >= gameObjects.size()) {
    // A saved value from another version of the list: show nothing rather than a wrong item.
    orca::log("IAPItemManager on '" + gameObject().name + "': " + key + " = " + std::to_string(selected) +
              " names no entry of " + std::to_string(gameObjects.size()));
    return;
  }
  gameObjects[static_cast<size_t>(selected)]->setActive(true);
}

void describe_IAPItemManager() {
  orca::describe<IAPItemManager>("IAPItemManager")
      .field<&IAPItemManager::gameObjects>("gameObjects")
      .field<&IAPItemManager::key>("key");
}

}  // namespace game
