/*
 * Switches the drunk effect through one static call and checks what happens to the main camera.
 * The effect is added the first time and afterwards only enabled or disabled, and its phase moves
 * only while it is enabled.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.hpp"
#include "engine/services/drunk_effect.hpp"
#include "tests/support/testing.hpp"

using namespace orca;

namespace {
struct CameraEffectsTest : ::testing::Test, orca::testing::EngineFixture {};
}  // namespace

TEST_F(CameraEffectsTest, OneCallSwitchesTheDrunkEffectOnTheMainCameraAddingItOnce) {
  GameObject* cam = make("Main Camera");
  cam->tag = "MainCamera";
  cam->addComponent<Camera>();
  ASSERT_TRUE(CameraEffects::setDrunk(true));
  ASSERT_TRUE(CameraEffects::setDrunk(true));
  ASSERT_EQ(cam->getComponents<DrunkEffect>().size(), 1u);
  DrunkEffect* effect = cam->getComponent<DrunkEffect>();
  EXPECT_TRUE(effect->enabled());
  seconds(0.5);
  const float phase = effect->phase();
  EXPECT_GT(phase, 0.0f);
  ASSERT_TRUE(CameraEffects::setDrunk(false));
  EXPECT_FALSE(effect->enabled());
  seconds(0.5);
  // Half a second passes with the effect off and the phase must be exactly the same.
  EXPECT_EQ(effect->phase(), phase);
}

TEST_F(CameraEffectsTest, WithoutAMainCameraNothingIsAddedAndALineIsLogged) {
  GameObject* other = make("Other Camera");
  // This object has a camera but not the MainCamera tag, so it must not be used instead.
  other->addComponent<Camera>();
  EXPECT_FALSE(CameraEffects::setDrunk(true));
  EXPECT_EQ(other->getComponent<DrunkEffect>(), nullptr);
  EXPECT_TRUE(loggedContains("there is no main camera"));
}
