/*
 * Captures one screen image per level through a short chain of states. start sets wanted_ if the
 * file is missing and a real renderer exists, update waits out the delay, and take registers an
 * overlay whose callback saves the screen, removes itself and clears wanted_. A set overlay_ keeps
 * update from registering a second one.
 */
#include "game/level/LevelPicture.hpp"

#include <filesystem>
#include <system_error>

#include "engine/prefs/prefs.hpp"
#include "engine/reflect/describe.hpp"
#include "engine/render/render_system.hpp"
#include "game/level/GameManager.hpp"
#include "game/level/level_pictures.hpp"
#include "game/level/prefs_keys.hpp"

namespace game {

namespace {
// Below the UI's canvases (order 100): the picture shows the sea, not the HUD.
constexpr int kBeforeCanvases = 50;
}  // namespace

void LevelPicture::start() {
  auto* render = orca::engine().system<orca::RenderSystem>();
  std::error_code ec;
  const int level = orca::Prefs::getInt(keys::kKey);
  wanted_ = render && !render->headless() && !std::filesystem::exists(level_pictures::pathOf(level), ec);
}

void LevelPicture::update() {
  if (!wanted_ || overlay_) return;
  GameManager* gm = GameManager::Instance;
  if (!gm || !gm->playing()) return;
  const double now = orca::engine().time.time;
  // The clock starts at the first frame seen in play: at 12.0 with a delay of 1.5, the picture is
  // due from 13.5.
  if (playingSince_ < 0) playingSince_ = now;
  if (now - playingSince_ >= delay) take();
}

void LevelPicture::take() {
  auto* render = orca::engine().system<orca::RenderSystem>();
  const int level = orca::Prefs::getInt(keys::kKey);
  overlay_ = render->addOverlay(kBeforeCanvases, [this, render, level](int, int) {
    level_pictures::save(render->readScreen(), level);
    render->removeOverlay(overlay_);
    wanted_ = false;
  });
}

void LevelPicture::onDestroy() {
  // The callback holds this object's pointer, so an overlay that has not fired yet must not
  // outlive it.
  if (!overlay_ || !wanted_) return;
  if (auto* render = orca::engine().system<orca::RenderSystem>()) render->removeOverlay(overlay_);
}

void describe_LevelPicture() { orca::describe<LevelPicture>("LevelPicture").field<&LevelPicture::delay>("delay"); }

}  // namespace game
