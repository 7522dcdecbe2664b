/*
 * Checks the type registry's field lists for the physics components, then that an object copied
 * from an inactive template behaves like the original in the world. The first part needs only
 * registerPhysics(); the second builds a full fixture and lets a step produce the trigger event.
 */
#include <gtest/gtest.h>

#include "engine/physics/capsule_collider.hpp"
#include "engine/reflect/type.hpp"
#include "tests/engine/physics/physics_fixture.hpp"

using namespace orca;

namespace {

struct Described {
  const char* name;
  std::vector<std::string> fields;
};

class Registered : public ::testing::TestWithParam<Described> {};

}  // namespace

TEST_P(Registered, ClassesCarryTheirOwnAndTheirBasesFields) {
  // Runs once per case in the same process, so repeated registration must not add fields twice.
  registerPhysics();
  const Described& d = GetParam();
  const ComponentType* t = TypeRegistry::get().find(d.name);
  ASSERT_NE(t, nullptr);
  std::vector<std::string> fields;
  for (auto& f : t->fields) fields.push_back(f.name);
  // Vectors compare in order, so this also fixes that inherited fields such as isTrigger come
  // before the class's own.
  EXPECT_EQ(fields, d.fields);
}

INSTANTIATE_TEST_SUITE_P(
    Physics, Registered,
    ::testing::Values(
        Described{"BoxCollider", {"isTrigger", "center", "size"}},
        Described{"SphereCollider", {"isTrigger", "center", "radius"}},
        Described{"CapsuleCollider", {"isTrigger", "center", "radius", "height", "direction"}},
        Described{"MeshCollider", {"isTrigger", "mesh"}},
        Described{
            "CharacterController",
            {"isTrigger", "slopeLimit", "stepOffset", "skinWidth", "minMoveDistance", "center", "radius", "height"}},
        Described{"Rigidbody", {"mass", "drag", "angularDrag", "useGravity", "isKinematic", "constraints"}},
        Described{"BoxCollider2D", {"isTrigger", "offset", "size"}},
        Described{"CircleCollider2D", {"isTrigger", "offset", "radius"}},
        Described{"Rigidbody2D",
                  {"bodyType", "simulated", "mass", "linearDrag", "angularDrag", "gravityScale", "freezeRotation"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PhysicsCopies, ACopiedTemplateTakesPartLikeTheOriginal) {
  orca::testing::PhysicsFixture f;
  GameObject* fish = f.make("fish");
  auto* shape = fish->addComponent<CapsuleCollider>();
  shape->isTrigger = true;
  shape->radius = 0.3f;
  shape->height = 1.5f;
  shape->direction = 2;
  fish->addComponent<Rigidbody>()->isKinematic = true;
  // Switched off before copying, so the template itself stays out of play and the one recorded
  // enter comes from the copy.
  fish->setActive(false);
  auto* wall = f.box("wall", {0, 0, 10}, {4, 4, 0.2f});
  auto* atWall = f.recorder(wall);
  // The wall's near face is at 9.9 and the capsule reaches 9.3 + 0.75 = 10.05. Had direction not
  // been copied, a reach of 0.3 would end at 9.6 and touch nothing.
  GameObject* copy = f.engine.instantiate(*fish, {0, 0, 9.3f}, quat(1, 0, 0, 0));
  copy->setActive(true);
  f.steps(1);
  EXPECT_EQ(atWall->heard, std::vector<std::string>{"enter fish"}) << "a trigger reaching 0.75 along z";
  Aabb b = copy->getComponent<CapsuleCollider>()->bounds();
  EXPECT_NEAR(b.size().z, 1.5f, 1e-3f);
  EXPECT_NEAR(b.size().x, 0.6f, 1e-3f);
}
