// A test bench for the economy: an engine with the UI, 2D physics, animation and services
// registered, the local test-advert provider as its advert service, saved progress in memory.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/anim/register_anim.hpp"
#include "engine/physics/register_physics.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/services/ads/test_advert_provider.hpp"
#include "engine/services/register_services.hpp"
#include "engine/ui/register_ui.hpp"
#include "game/register_game.hpp"
#include "tests/support/testing.hpp"

namespace game::testing {

struct Economy : ::testing::Test, orca::testing::EngineFixture {
  orca::TestAdvertProvider* ads = nullptr;

  Economy() {
    static bool registered = (orca::registerUi(), orca::registerPhysics(), orca::registerAnim(),
                              orca::registerServices(), game::registerGame(), true);
    (void)registered;
    orca::Prefs::openInMemory();
    ads = static_cast<orca::TestAdvertProvider*>(
        engine.addSystem<orca::AdvertService>(std::make_unique<orca::TestAdvertProvider>()));
  }

  // Initialises the advert service the way the bootstrap would, and lets it finish.
  void initAds() {
    ads->initialize("1234567", true, nullptr);
    seconds(0.2);
  }
  template <class T>
  T* add(const std::string& name) {
    return make(name)->addComponent<T>();
  }
  // "Coins" as saved, or none when absent.
  static std::optional<int> coins() {
    if (!orca::Prefs::hasKey("Coins")) return std::nullopt;
    return orca::Prefs::getInt("Coins");
  }
  // How many logged lines since the fixture began start with `prefix`.
  int loggedStartingWith(const std::string& prefix) const {
    int n = 0;
    for (const std::string& l : logged()) n += l.rfind(prefix, 0) == 0;
    return n;
  }
};

}  // namespace game::testing
