#include "app/engine_setup.hpp"

#include <memory>

#include "engine/anim/anim_assets.hpp"
#include "engine/anim/anim_system.hpp"
#include "engine/anim/register_anim.hpp"
#include "engine/prefs/prefs_system.hpp"
#include "engine/prefs/register_prefs.hpp"

// One include and one call per engine subsystem, in dependency order.

namespace app {

void setupEngine(orca::Engine& engine, const Options& options) {
  (void)engine;
  (void)options;
  // Saved progress in --data-dir (default $XDG_DATA_HOME/orca; ":memory:" keeps nothing),
  // settings from content/ and the user's config folder.
  orca::registerPrefs();
  engine.addSystem(std::make_unique<orca::PrefsSystem>(
      orca::PrefsPaths{options.dataDir.value_or(""), options.contentDir, ""}));
  // Animators and single-clip animations advance after the frame updates; controllers and
  // clips may also come from content/animation/.
  orca::registerAnim();
  orca::loadAnimationFolder(options.contentDir);
  engine.addSystem(std::make_unique<orca::AnimSystem>());
}

}  // namespace app
