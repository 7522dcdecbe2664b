// A test bench for the front end: an engine with the UI and services registered, the game's
// classes, saved progress in memory, the local test-advert provider as the advert service, a
// web opener that only records, and helpers to build small UI trees in code.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/prefs/prefs.hpp"
#include "engine/services/ads/test_advert_provider.hpp"
#include "engine/services/web_pages.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "tests/support/testing.hpp"

namespace game::testing {

struct FrontendBench : ::testing::Test, orca::testing::EngineFixture {
  FrontendBench();
  ~FrontendBench() override;

  // Registers an empty scene of that name, so loading it can be seen.
  void scene(const std::string& name);
  // A UI rectangle (with an image) under `parent`.
  orca::RectTransform* rect(const std::string& name, orca::GameObject* parent = nullptr, orca::vec2 at = {0, 0});
  // A sprite made on the spot, to tell pictures apart.
  static orca::AssetPtr<orca::Sprite> picture(const std::string& name);
  // How many log lines since the bench started are exactly `line`.
  int count(const std::string& line) const;

  orca::TestAdvertProvider* adverts = nullptr;
  orca::RecordingWebOpener* web = nullptr;
};

}  // namespace game::testing
