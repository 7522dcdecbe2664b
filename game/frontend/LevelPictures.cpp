#include "game/frontend/LevelPictures.hpp"

#include "engine/reflect/describe.hpp"
#include "engine/render/render_system.hpp"
#include "game/frontend/levelmanager.hpp"
#include "game/level/level_pictures.hpp"

namespace game {

// Runs before the list starts, which is when it puts the icons on its buttons. Headless runs
// draw nothing and read no pictures (a scenario sees the same list on every machine).
void LevelPictures::awake() {
  auto* render = orca::engine().system<orca::RenderSystem>();
  if (!render || render->headless()) return;
  auto& icons = list->levelIcons;
  for (size_t i = 0; i < icons.size(); ++i)
    if (auto picture = level_pictures::load(static_cast<int>(i) + 1)) icons[i] = picture;
}

void describe_LevelPictures() {
  orca::describe<LevelPictures>("LevelPictures").field<&LevelPictures::list>("list");
}

}  // namespace game
