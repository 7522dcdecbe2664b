/*
 * Plays a level and hands colliders straight to the truckload trigger, with no physics contact
 * needed. A collider tagged "crate" must bring up the fail popup, swap the HUD canvas for the
 * popup one and raise the truck's drag to 10; one with another tag must change nothing.
 */
#include <gtest/gtest.h>

#include "engine/physics/box_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/props/truckload.hpp"
#include "tests/game/level/level_scene.hpp"

using game::testing::LevelScene;

namespace {

struct TruckLoad : LevelScene {
  orca::Collider& dropped(const std::string& name, const std::string& tag) {
    orca::GameObject* o = make(name);
    o->tag = tag;
    return *o->addComponent<orca::BoxCollider>();
  }
};

TEST_F(TruckLoad, EachFallenCrateShowsTheFailPopupAtOnceAndSlowsTheTruck) {
  playLevel(1);
  frames(1);
  orca::GameObject* truck = make("Truck");
  auto* rb = truck->addComponent<orca::Rigidbody>();
  auto* watch = make("Road")->addComponent<game::truckload>();
  watch->car = truck;
  // The car is assigned before this frame, so the component's first frame already has it.
  frames(1);
  watch->onTriggerEnter(dropped("Gull", "Untagged"));
  EXPECT_FALSE(active("PopCanvas/LevelFailPopup"));
  EXPECT_FLOAT_EQ(rb->drag, 0.0f);
  watch->onTriggerEnter(dropped("Crate", "crate"));
  EXPECT_TRUE(active("PopCanvas/LevelFailPopup"));
  EXPECT_TRUE(canvasOn("PopCanvas"));
  EXPECT_FALSE(canvasOn("HUD"));
  EXPECT_FLOAT_EQ(rb->drag, 10.0f);
  // No failure sequence: the game keeps its time, and the popup is the only one shown.
  seconds(2.5);
  EXPECT_FLOAT_EQ(engine.time.timeScale, 1.0f);
  // Popup and drag are put back by hand; otherwise the checks after the second crate would pass on
  // what the first one left.
  object("PopCanvas/LevelFailPopup").setActive(false);
  rb->drag = 0;
  watch->onTriggerEnter(dropped("Crate2", "crate"));
  EXPECT_TRUE(active("PopCanvas/LevelFailPopup"));  // the next crate shows it again
  EXPECT_FLOAT_EQ(rb->drag, 10.0f);
}

}  // namespace
