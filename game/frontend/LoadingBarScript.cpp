#include "game/frontend/LoadingBarScript.hpp"

#include <cstdio>

#include "engine/core/log.hpp"
#include "engine/reflect/describe.hpp"

namespace game {

namespace {
constexpr const char* kFallbackScene = "Menu";

// A float in general form with up to the seven significant digits a float holds, without
// trailing zeros: 45, 20, 0.5, 33.3 (a progress of 0.2 times 100 is 20.000002 in float
// arithmetic and shows as 20).
std::string general(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(v));
  return buf;
}
}  // namespace

void LoadingBarScript::start() { startSequence(LoadScene()); }

void LoadingBarScript::LoadButton() { startSequence(LoadScene()); }

orca::Co LoadingBarScript::LoadScene() {
  co_await orca::nextFrame();
  auto load = orca::engine().loadSceneAsync(SceneName);
  orca::log("Pro :" + general(load->progress));
  while (!load->done) {
    m_Text->text = percentText(load->progress);
    loadingbar->setFillAmount(load->progress * 3.0f);
    co_await orca::nextFrame();
  }
  // A scene that cannot be built (its errors are in the log) would leave the player here for
  // good: go back to the menu instead.
  if (load->failed && SceneName != kFallbackScene) {
    orca::log("Loading: '" + SceneName + "' could not be loaded; back to the " + kFallbackScene);
    orca::engine().loadScene(kFallbackScene);
  }
}

std::string LoadingBarScript::percentText(float progress) { return general(progress * 100.0f) + "%"; }

void describe_LoadingBarScript() {
  orca::describe<LoadingBarScript>("LoadingBarScript")
      .field<&LoadingBarScript::SceneName>("SceneName")
      .field<&LoadingBarScript::m_Text>("m_Text")
      .field<&LoadingBarScript::loadingbar>("loadingbar")
      .op("LoadButton", &LoadingBarScript::LoadButton)
      .op("LoadScene", &LoadingBarScript::LoadScene);
}

}  // namespace game
