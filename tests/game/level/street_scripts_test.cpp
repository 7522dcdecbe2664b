// The street's scripts on the level bench: the kerb that stops walking children, the banana
// peels that end the level (the fall, the clock, the laugh), the slip and its getting up, the
// ball beside the player and the slowing zone for cars. Trigger entries are handed to the
// scripts directly, by a collider on an object of the right tag.
#include <gtest/gtest.h>

#include "engine/anim/anim_system.hpp"
#include "engine/anim/animator.hpp"
#include "engine/anim/register_anim.hpp"
#include "engine/kits/combat/third_person_controller.hpp"
#include "engine/kits/register_kits.hpp"
#include "engine/nav/navmesh_agent.hpp"
#include "engine/nav/register_nav.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/register_physics.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "game/creatures/NM_MoveToDes.hpp"
#include "game/level/outcome/GetUp.hpp"
#include "game/level/outcome/ballcol.hpp"
#include "game/level/outcome/ballmove.hpp"
#include "game/level/outcome/ballroll.hpp"
#include "game/level/outcome/bannafall.hpp"
#include "game/level/outcome/cardrag.hpp"
#include "game/level/outcome/slip.hpp"
#include "game/level/outcome/stop_kids.hpp"
#include "tests/game/level/level_scene.hpp"

namespace game::testing {
namespace {

using orca::GameObject;

// Standing, waiting at the kerb, and the tumble the peels cue.
std::shared_ptr<orca::AnimatorController> streetPerson() {
  auto c = std::make_shared<orca::AnimatorController>();
  c->name = "StreetPerson";
  c->parameters = {{"bana", orca::AnimatorParameterType::Trigger}, {"pushball", orca::AnimatorParameterType::Bool}};
  orca::AnimatorLayer base;
  base.name = "Base";
  // No transition leads to HumanoidIdle, so a test that finds a person in it knows a script asked
  // for that state by name.
  for (const char* s : {"Stand", "HumanoidIdle", "Fall"}) {
    orca::AnimatorState st;
    st.name = s;
    base.states.push_back(st);
  }
  orca::AnimatorTransition fall;
  fall.destination = "Fall";
  fall.conditions.push_back({"bana", orca::AnimatorConditionMode::If, 0});
  // Placed on the any-state list so that the tumble can start whichever state the person is in.
  base.anyState.push_back(fall);
  c->layers.push_back(base);
  return c;
}

// Adds physics, animation, the kits and navigation to the level bench, with helpers for tagged
// colliders and animated people.
struct Street : LevelScene {
  Street() {
    static bool registered = (orca::registerPhysics(), orca::registerAnim(), orca::registerKits(),
                              orca::registerNav(), true);
    (void)registered;
    orca::PhysicsWorld::ensure(engine);
    // The animators need this system to change state as frames run; state() would otherwise have
    // nothing new to report.
    engine.addSystem(std::make_unique<orca::AnimSystem>());
  }
  orca::Collider& toucher(const std::string& tag) {
    GameObject* o = make("Toucher " + tag);
    o->tag = tag;
    return *o->addComponent<orca::SphereCollider>();
  }
  // Each person gets a controller of its own, so cueing one leaves the others alone.
  GameObject* person(const std::string& name) {
    GameObject* o = make(name);
    o->addComponent<orca::Animator>()->controller = streetPerson();
    return o;
  }
  // Reads layer 0, the only layer streetPerson() builds.
  std::string state(GameObject* o) { return o->getComponent<orca::Animator>()->getCurrentStateInfo(0).name; }
  bool won() { return active("PopCanvas/LevelUpPopup"); }
};

TEST_F(Street, TheKerbStopsOnlyWalkingChildrenAndLeavesThemWaiting) {
  playLevel(1);
  auto* kerb = make("Kerb")->addComponent<stop_kids>();
  GameObject* kid = person("Kid");
  kid->tag = "ped";
  kid->addComponent<orca::NavMeshAgent>();
  auto* walker = kid->addComponent<NM_MoveToDes>();
  // Set before the first frame, so the walker already has its goal when it starts.
  walker->goal = make("Shop");
  frames(1);
  // None of these tags is "ped", so the walker must stay enabled after each entry.
  for (const char* other : {"Player", "Untagged", "banana"}) {
    kerb->onTriggerEnter(toucher(other));
    EXPECT_TRUE(walker->enabled()) << other;
  }
  // The collider is put on the child itself, because the kerb looks for the walker on whatever
  // entered.
  kerb->onTriggerEnter(*kid->addComponent<orca::SphereCollider>());
  EXPECT_FALSE(walker->enabled());
  EXPECT_TRUE(kid->getComponent<orca::NavMeshAgent>()->isStopped);
  // The animator takes up the requested state only when a frame runs.
  frames(1);
  EXPECT_EQ(state(kid), "HumanoidIdle");
  kerb->onTriggerEnter(*kid->getComponent<orca::Collider>());  // once more: still waiting
  EXPECT_FALSE(walker->enabled());
}

// The child has the right tag but neither walker nor agent. The kerb must throw MissingReference
// rather than pass over it quietly.
TEST_F(Street, AChildWithoutAWalkerAtTheKerbIsAClearFault) {
  playLevel(1);
  auto* kerb = make("Kerb")->addComponent<stop_kids>();
  GameObject* kid = person("Kid");
  kid->tag = "ped";
  EXPECT_THROW(kerb->onTriggerEnter(*kid->addComponent<orca::SphereCollider>()), orca::MissingReference);
}

TEST_F(Street, EachPeelEndsTheLevelOnABananaOnlyAndTheFallIsShownOnce) {
  playLevel(1);
  // The timer is switched on first so that the clock script's stopping it can be seen.
  lm->UseTimer = true;
  GameObject* child = person("Child");
  // A second person for the laugh script, so its tumble cannot be mistaken for the one cued by the
  // fall.
  GameObject* friendKid = person("Friend");
  auto* fall = make("Fall")->addComponent<bannafall>();
  fall->myPlayer = child;
  fall->evcam = make("FallCamera");
  fall->sucesssound = make("Cheer");
  fall->evcam->setActive(false);
  fall->sucesssound->setActive(false);
  auto* clock = make("Clock")->addComponent<ballcol>();
  clock->ped = child;
  auto* laugh = make("Laugh")->addComponent<ballroll>();
  laugh->ped = friendKid;
  laugh->laugh = make("Laughing");
  laugh->laugh->setActive(false);
  frames(1);
  // The feet tag "b" is among these: it matters to slip, but not to the three scripts tested here.
  for (const char* other : {"Player", "b", "Untagged"}) {
    fall->onTriggerEnter(toucher(other));
    clock->onTriggerEnter(toucher(other));
    laugh->onTriggerEnter(toucher(other));
  }
  EXPECT_FALSE(fall->a);
  EXPECT_TRUE(lm->UseTimer);
  EXPECT_FALSE(laugh->laugh->activeSelf());
  orca::Collider& peel = toucher("banana");
  fall->onTriggerEnter(peel);
  EXPECT_TRUE(fall->a);
  EXPECT_TRUE(fall->evcam->activeSelf());
  EXPECT_TRUE(fall->sucesssound->activeSelf());
  // Hidden again by hand, so a second showing would be noticed.
  fall->evcam->setActive(false);
  fall->onTriggerEnter(peel);  // once only
  EXPECT_FALSE(fall->evcam->activeSelf());
  clock->onTriggerEnter(peel);
  EXPECT_FALSE(lm->UseTimer);
  laugh->onTriggerEnter(peel);
  EXPECT_TRUE(laugh->laugh->activeSelf());
  // One frame lets both animators act on the trigger the scripts have set.
  frames(1);
  EXPECT_EQ(state(child), "Fall");
  EXPECT_EQ(state(friendKid), "Fall");
  seconds(1.1);
  EXPECT_TRUE(won());
}

TEST_F(Street, ASlipSwapsTheFiguresAndTheChildGetsUpAfterItsTimeWithControlsBack) {
  playLevel(1);
  GameObject* child = make("Child");
  child->tag = "Player";
  auto* controls = child->addComponent<orca::ThirdPersonController>();
  GameObject* walking = make("Walking", &child->transform());
  GameObject* tumble = make("Tumble", &child->transform());
  // The tumbling figure starts inactive, so GetUp does not begin its time until the slip brings
  // the figure up.
  tumble->setActive(false);
  auto* up = tumble->addComponent<GetUp>();
  up->walkingplayer = walking;
  // The controls sit on the child, the parent of both figures, and so outlast the swap between
  // them.
  up->player = child;
  up->seconds = 1.0f;
  auto* peel = make("Peel")->addComponent<slip>();
  peel->walkingplayer = walking;
  peel->sliperplayer = tumble;
  frames(1);
  peel->onTriggerEnter(toucher("Player"));  // only the feet ("b") slip
  EXPECT_TRUE(walking->activeSelf());
  peel->onTriggerEnter(toucher("b"));
  EXPECT_FALSE(walking->activeSelf());
  EXPECT_TRUE(tumble->activeSelf());
  EXPECT_FALSE(controls->enabled());
  // Stops at 0.9 of the 1.0 second; the next step reaches 1.1, so getting up must happen between
  // the two.
  seconds(0.9);
  EXPECT_TRUE(tumble->activeSelf());
  seconds(0.2);
  EXPECT_TRUE(walking->activeSelf());
  EXPECT_FALSE(tumble->activeSelf());
  EXPECT_TRUE(controls->enabled());
  // Reusing the same figures shows that the time starts afresh at each slip, not just the first.
  peel->onTriggerEnter(toucher("b"));  // a second peel: down and up again
  EXPECT_FALSE(controls->enabled());
  seconds(1.1);
  EXPECT_TRUE(walking->activeSelf());
}

TEST_F(Street, TheBallHearsThePlayerComeAndGoAndCarsSlowInTheirZone) {
  playLevel(1);
  GameObject* child = person("Child");
  auto* ball = make("Ball")->addComponent<ballmove>();
  ball->myplayer = child;
  GameObject* car = make("Car");
  auto* body = car->addComponent<orca::Rigidbody>();
  auto* zone = make("SlowZone")->addComponent<cardrag>();
  // The zone slows the car named here, not the object that enters; the colliders below only supply
  // the tag.
  zone->car = car;
  frames(1);
  orca::Animator& anim = *child->getComponent<orca::Animator>();
  // An entry by anything other than the player must leave the flag down.
  ball->onTriggerEnter(toucher("Untagged"));
  EXPECT_FALSE(anim.getBool("pushball"));
  orca::Collider& player = toucher("Player");
  ball->onTriggerEnter(player);
  EXPECT_TRUE(anim.getBool("pushball"));
  // The flag is a Bool, not a Trigger, so it stays up until the exit clears it.
  ball->onTriggerExit(player);
  EXPECT_FALSE(anim.getBool("pushball"));
  // "Player" on foot must not slow the car; only the "PlayerVehicle" tag raises the drag from 0 to
  // 10.
  zone->onTriggerEnter(toucher("Player"));
  EXPECT_EQ(body->drag, 0.0f);
  zone->onTriggerEnter(toucher("PlayerVehicle"));
  EXPECT_EQ(body->drag, 10.0f);
}

}  // namespace
}  // namespace game::testing
