// A fresh engine with the sample classes described and empty asset and template registries.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/scene_files.hpp"
#include "tests/engine/scene/sample_types.hpp"
#include "tests/support/testing.hpp"

namespace sample {

struct SceneTest : ::testing::Test, orca::testing::EngineFixture {
  SceneTest() {
    describeAll();
    orca::Assets::clear();
    orca::Templates::clear();
  }
  ~SceneTest() override {
    orca::Templates::clear();
    orca::Assets::clear();
  }
  // Loads `text` into a fresh scene; fails the test with the errors when there are any.
  std::unique_ptr<orca::Scene> load(const std::string& text) {
    auto s = std::make_unique<orca::Scene>("test");
    orca::LoadErrors errors;
    bool ok = orca::loadSceneText(text, "test.yaml", *s, errors);
    std::string all;
    for (auto& e : errors) all += e.str() + "\n";
    EXPECT_TRUE(ok) << all;
    return s;
  }
  // The errors loading `text` gives.
  orca::LoadErrors errorsOf(const std::string& text) {
    orca::Scene s("test");
    orca::LoadErrors errors;
    orca::loadSceneText(text, "test.yaml", s, errors);
    return errors;
  }
  void defineShape(const std::string& name, float size = 1.0f) {
    orca::LoadErrors errors;
    ASSERT_TRUE(orca::Assets::loadText("- {kind: shape, name: " + name + ", parameters: {size: " + std::to_string(size) + "}}",
                                       "shapes.yaml", errors));
  }
};

}  // namespace sample
