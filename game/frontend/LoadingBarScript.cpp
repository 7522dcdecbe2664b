#include "game/frontend/LoadingBarScript.hpp"

#include <charconv>

#include "engine/core/log.hpp"
#include "engine/reflect/describe.hpp"

namespace game {

namespace {
// A float in its shortest form that reads back as the same value (45, 20, 0.5, 33.3).
std::string general(float v) {
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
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
