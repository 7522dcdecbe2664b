/*
 * Prepares the surroundings of a front-end test: type registration happens once per process, while
 * the preferences, advert provider and web opener are set up anew for each bench.
 */
#include "tests/game/frontend/frontend_bench.hpp"

#include "engine/render/texture.hpp"
#include "engine/services/register_services.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/register_ui.hpp"
#include "engine/ui/sprite.hpp"
#include "game/register_game.hpp"

namespace game::testing {

FrontendBench::FrontendBench() {
  // A function-local static is initialised once, so a second bench in the same process doesn't
  // register the types again.
  static bool registered = (orca::registerUi(), orca::registerServices(), game::registerGame(), true);
  (void)registered;
  orca::Prefs::openInMemory();
  adverts = static_cast<orca::TestAdvertProvider*>(engine.addSystem<orca::AdvertService>(
      std::make_unique<orca::TestAdvertProvider>()));
  auto opener = std::make_unique<orca::RecordingWebOpener>();
  // The pointer is taken before the move, because `opener` is null afterwards.
  web = opener.get();
  orca::WebPages::setOpener(std::move(opener));
}

// The opener is set through a static call, not on the engine, so it has to be cleared here or it
// would outlast the bench.
FrontendBench::~FrontendBench() { orca::WebPages::setOpener(nullptr); }

void FrontendBench::scene(const std::string& name) {
  engine.registerScene(name, orca::sceneFromCode([](orca::Scene&) {}));
}

orca::RectTransform* FrontendBench::rect(const std::string& name, orca::GameObject* parent, orca::vec2 at) {
  orca::GameObject* o = make(name, parent ? &parent->transform() : nullptr);
  auto* r = o->addComponent<orca::RectTransform>();
  r->anchoredPosition = at;
  o->addComponent<orca::Image>();
  return r;
}

orca::AssetPtr<orca::Sprite> FrontendBench::picture(const std::string& name) {
  auto s = orca::Sprite::create(orca::Texture::white());
  s->name = name;
  return s;
}

int FrontendBench::count(const std::string& line) const {
  int n = 0;
  // Each comparison adds 0 or 1, and only whole lines match: counting "0" skips a line "10".
  for (auto& l : logged()) n += l == line;
  return n;
}

}  // namespace game::testing
