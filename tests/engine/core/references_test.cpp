/*
 * Covers references between objects, the type descriptions that the engine uses to copy and report
 * them, and seeded random numbers. The fixture describes a User component holding single
 * references, a list of records with references, an enum and a number. Tests then remove targets,
 * copy whole objects or look types up in the registry. Removal takes effect at the end of a frame,
 * so a frame has to run before a reference is expected to read as none.
 */
#include <gtest/gtest.h>

#include "engine/core/random.hpp"
#include "engine/reflect/describe.hpp"
#include "tests/support/testing.hpp"

using namespace orca;

namespace {

struct Target : Component {
  int hits = 0;
};

struct Item {
  std::string name;
  Ref<GameObject> obj;
};

// The gap between the values lets a test tell a member's value from its position.
enum class Mood { Calm = 0, Angry = 5 };

struct User : Component {
  Ref<Target> target;
  Ref<GameObject> other;
  std::vector<Item> items;
  Mood mood = Mood::Calm;
  float speed = 1;
  int updates = 0;
  void update() override {
    // Counted before the reference is used, so a frame still counts when the next line fails on an
    // unset target.
    ++updates;
    // There is deliberately no check for none here: using an unset reference ends this update and
    // logs a line.
    target->hits++;
  }
};

struct Refs : ::testing::Test, orca::testing::EngineFixture {
  Refs() {
    describe<Target>("Target");
    describeEnum<Mood>("Mood", {{"Calm", 0}, {"Angry", 5}});
    describeRecord<Item>("Item").field<&Item::name>("name").field<&Item::obj>("obj");
    describe<User>("User")
        .field<&User::target>("target")
        .field<&User::other>("other")
        .field<&User::items>("items")
        .field<&User::mood>("mood")
        .field<&User::speed>("speed");
  }
};

}  // namespace

TEST_F(Refs, RemovedTargetReadsAsNone) {
  GameObject* o = make("t");
  Ref<GameObject> r(o);
  Ref<Target> t(o->addComponent<Target>());
  EXPECT_TRUE(r);
  engine.destroy(o);
  EXPECT_TRUE(r);  // until the end of the frame
  frames(1);
  EXPECT_FALSE(r);
  EXPECT_FALSE(t);
  EXPECT_EQ(t.get(), nullptr);
}

TEST_F(Refs, UsingAnUnsetReferenceLogsOneLineAndTheFrameGoesOn) {
  auto* u = make("user")->addComponent<User>();
  auto* ok = make("ok")->addComponent<User>();
  ok->target = make("tgt")->addComponent<Target>();
  frames(2);
  auto lines = logged();
  // Two frames give two lines, one for each failed update of "user"; the other User adds none.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "Missing reference: User.target on object 'user' is not set or was removed (in update)");
  EXPECT_EQ(u->updates, 2);
  EXPECT_EQ(ok->target->hits, 2);
}

TEST_F(Refs, CopyRepointsInsideReferencesAndKeepsOutsideOnes) {
  GameObject* outside = make("outside");
  GameObject* root = make("root");
  GameObject* child = make("child", &root->transform());
  auto* tgt = child->addComponent<Target>();
  auto* u = root->addComponent<User>();
  u->target = tgt;
  u->other = outside;
  // One reference points inside the copied tree and one outside it, which tests both rules within
  // records held in a list.
  u->items = {{"a", child}, {"b", outside}};
  u->mood = Mood::Angry;
  u->speed = 3;
  GameObject* copy = engine.instantiate(*root);
  auto* cu = copy->getComponent<User>();
  ASSERT_NE(cu, nullptr);
  // Reached through the copy's own hierarchy, since a search by name could find the original child
  // instead.
  GameObject* copyChild = &copy->transform().child(0)->gameObject();
  EXPECT_NE(copyChild, child);
  EXPECT_EQ(cu->target.get(), copyChild->getComponent<Target>());
  EXPECT_EQ(cu->other.get(), outside);
  EXPECT_EQ(cu->items[0].obj.get(), copyChild);
  EXPECT_EQ(cu->items[1].obj.get(), outside);
  EXPECT_EQ(cu->mood, Mood::Angry);
  EXPECT_EQ(cu->speed, 3);
}

TEST_F(Refs, RegistryDescribesFieldsOperationsAndEnums) {
  const ComponentType* t = TypeRegistry::get().find("User");
  ASSERT_NE(t, nullptr);
  ASSERT_NE(t->field("items"), nullptr);
  EXPECT_EQ(t->field("items")->type->kind, Kind::Array);
  EXPECT_EQ(t->field("items")->type->elem->name, "Item");
  EXPECT_EQ(t->field("target")->type->targetName(), "Target");
  const TypeDesc* mood = TypeRegistry::get().findType("Mood");
  ASSERT_NE(mood, nullptr);
  int v = 0;
  EXPECT_TRUE(mood->memberValue("Angry", v));
  // 5 is the declared value of Angry, while its position in the list would be 1.
  EXPECT_EQ(v, 5);
  EXPECT_STREQ(mood->memberName(0), "Calm");
}

namespace {
// Sets the shared pointer on waking but never resets it, so a later null must come from the
// engine.
struct Single : Component {
  static Single* Instance;
  void awake() override { Instance = this; }
};
Single* Single::Instance = nullptr;
}  // namespace

TEST_F(Refs, InstancePointerIsClearedWhenItsComponentIsRemoved) {
  // Handing over the pointer's address is what lets the engine clear it when the component goes.
  describe<Single>("Single").instance(&Single::Instance);
  GameObject* o = make("s");
  o->addComponent<Single>();
  EXPECT_NE(Single::Instance, nullptr);
  engine.destroy(o);
  frames(1);
  EXPECT_EQ(Single::Instance, nullptr);
}

TEST(RandomTest, RangesAndSeeds) {
  Random::seed(7);
  int a = Random::range(0, 1000);
  Random::seed(7);
  EXPECT_EQ(Random::range(0, 1000), a);
  for (int i = 0; i < 2000; ++i) {
    int k = Random::range(0, 3);
    EXPECT_GE(k, 0);
    // Whole-number ranges leave out the upper bound, so 0 to 3 yields 0, 1 or 2, while the float
    // range may return its upper bound.
    EXPECT_LT(k, 3);
    float f = Random::range(2.0f, 3.0f);
    EXPECT_GE(f, 2.0f);
    EXPECT_LE(f, 3.0f);
  }
  // With equal bounds there is no number to choose from, and the bound itself is returned.
  EXPECT_EQ(Random::range(5, 5), 5);
}
