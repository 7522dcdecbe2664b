/*
 * Finds one tagged object at start and fills three references from its components, replacing
 * whatever they held before.
 */
#include "game/level/outcome/Level1.hpp"

#include "engine/reflect/describe.hpp"
#include "game/frontend/levelmanager.hpp"
#include "game/level/GameManager.hpp"
#include "game/level/HUD_PopupManager.hpp"

namespace game {

void Level1::start() {
  orca::GameObject& managers = orca::must(orca::engine().findWithTag("GameManager"));
  // Only the tagged object goes through must; the three lookups are stored as they come, so code
  // using these fields has to allow for an absent component.
  GM = managers.getComponent<GameManager>();
  LM = managers.getComponent<levelmanager>();
  hudM = managers.getComponent<HUD_PopupManager>();
}

void describe_Level1() {
  orca::describe<Level1>("Level1")
      .field<&Level1::GM>("GM")
      .field<&Level1::LM>("LM")
      .field<&Level1::hudM>("hudM");
}

}  // namespace game
