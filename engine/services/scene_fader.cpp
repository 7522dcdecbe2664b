/*
 * Runs a scene change as a coroutine on an object of its own, driving a ScreenFader through its
 * queue. The static call checks, builds and configures that object, then starts `change`, which
 * waits on the cover's `busy` before each next step and finally destroys the object.
 */
#include "engine/services/scene_fader.hpp"

#include "engine/core/log.hpp"
#include "engine/reflect/describe.hpp"
#include "engine/services/screen_fader.hpp"

namespace orca {

void SceneFader::FadeToScene(std::string scene) { fadeToScene(scene, fadeSeconds, fadeColor); }

bool SceneFader::fadeToScene(const std::string& scene, float seconds, Color color) {
  for (SceneFader* f : engine().findObjectsOfType<SceneFader>())
    if (f->busy()) {
      log("Scene change to '" + scene + "' ignored: another is under way");
      return false;
    }
  if (!engine().hasScene(scene)) {
    log("Scene change refused: no scene named '" + scene + "'");
    return false;
  }
  GameObject* o = engine().createObject("SceneFader");
  auto* f = o->addComponent<SceneFader>();
  // Set before the sequence starts, since `change` and `fader` read both fields.
  f->fadeColor = color;
  f->fadeSeconds = seconds;
  // Without this, loading the scene would remove the object whose coroutine still has to clear the
  // screen.
  engine().dontDestroyOnLoad(o);
  f->startSequence(f->change(scene));
  return true;
}

Co SceneFader::change(std::string scene) {
  busy_ = true;
  ScreenFader& cover = fader();
  cover.fadeIn(fadeSeconds);
  co_await waitUntil([&cover] { return !cover.busy(); });
  engine().loadScene(scene);
  co_await nextFrame();  // the new scene takes over at the end of the frame
  cover.fadeOut(fadeSeconds);
  co_await waitUntil([&cover] { return !cover.busy(); });
  busy_ = false;
  engine().destroy(&gameObject());
}

ScreenFader& SceneFader::fader() {
  ScreenFader* f = gameObject().getComponentInChildren<ScreenFader>();
  if (!f) {
    f = ScreenFader::create(&gameObject().transform(), kSortingOrder);
    // A new fader starts covered; from 0 the fade in has something to do.
    f->amount = 0;
  }
  f->color = fadeColor;
  f->realTime = true;
  return *f;
}

void describe_SceneFader() {
  describe<SceneFader>("SceneFader")
      .field<&SceneFader::fadeColor>("fadeColor")
      .field<&SceneFader::fadeSeconds>("fadeSeconds")
      .op("FadeToScene", &SceneFader::FadeToScene);
}

}  // namespace orca
