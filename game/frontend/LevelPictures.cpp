#include "game/frontend/LevelPictures.hpp"

#include "engine/reflect/describe.hpp"
#include "game/frontend/levelmanager.hpp"
#include "game/level/level_pictures.hpp"

namespace game {

// Runs before the list starts, which is when it puts the icons on its buttons.
void LevelPictures::awake() {
  auto& icons = list->levelIcons;
  for (size_t i = 0; i < icons.size(); ++i)
    if (auto picture = level_pictures::load(static_cast<int>(i) + 1)) icons[i] = picture;
}

void describe_LevelPictures() {
  orca::describe<LevelPictures>("LevelPictures").field<&LevelPictures::list>("list");
}

}  // namespace game
