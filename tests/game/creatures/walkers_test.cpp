// The other creatures: the anomalocaris on its fixed speeds, the pacing sprite, the runner and
// the walkers on the navigation mesh.
#include <gtest/gtest.h>

#include "engine/nav/nav_system.hpp"
#include "engine/nav/navmesh_agent.hpp"
#include "engine/nav/navmesh_builder.hpp"
#include "engine/nav/navmesh_source.hpp"
#include "engine/nav/register_nav.hpp"
#include "game/creatures/AnomalocarisCharacterScript.hpp"
#include "game/creatures/Girl2D.hpp"
#include "game/creatures/NM_MoveToDes.hpp"
#include "game/creatures/NM_Patrol.hpp"
#include "game/creatures/Player.hpp"
#include "game/creatures/startNavmesh.hpp"
#include "tests/game/creatures/creatures_fixture.hpp"

namespace game {
namespace {

// Hands each test an object whose Animator already has its controller, so the creature script
// added afterwards can look both up on its own object. The Animator goes on first for that reason;
// keep that order when adding helpers here.
struct Walkers : testing::CreaturesFixture {
  orca::GameObject* withAnimator(const std::string& name, orca::vec3 at = orca::vec3(0)) {
    orca::GameObject* o = make(name);
    o->transform().setPosition(at);
    o->addComponent<orca::Animator>()->controller = testing::orcaTestController();
    return o;
  }
};

TEST_F(Walkers, TheAnomalocarisTurnsAtSpeedZeroAndSwimsAtItsTopSpeed) {
  auto* still = withAnimator("Still")->addComponent<AnomalocarisCharacterScript>();
  still->turnSpeed = 100.0f;
  still->maxTurnSpeed = 0.9f;
  auto* swimmer = withAnimator("Swimmer", {5, 0, 0})->addComponent<AnomalocarisCharacterScript>();
  swimmer->forwardSpeed = 1.0f;
  swimmer->maxForwardSpeed = 2.0f;
  auto* back = withAnimator("Back", {-5, 0, 0})->addComponent<AnomalocarisCharacterScript>();
  back->forwardSpeed = -1.0f;
  back->turnSpeed = 100.0f;
  back->maxTurnSpeed = 0.9f;
  steps(50);  // one second: 90 degrees of turn at 0.9 x 100
  // Speed 0 times the top speed leaves the position untouched, so this one turns on the spot.
  EXPECT_NEAR(glm::distance(still->transform().position(), orca::vec3(0)), 0.0f, 1e-4f);
  EXPECT_NEAR(still->transform().eulerAngles().y, 90.0f, 0.5f) << "speed 0 turns as forwards";
  // Minus 90 degrees reads back as 270, because the expected angle is given in the range 0 to 360.
  EXPECT_NEAR(back->transform().eulerAngles().y, 270.0f, 0.5f) << "backwards turns the other way";
  // Input 1 times a top speed of 2 for one second is 2 units along z. The tolerance of 0.05 is a
  // little more than one step of travel, 2 x 0.02 = 0.04.
  EXPECT_NEAR(swimmer->transform().position().z, 2.0f, 0.05f);
  // The animator gets the raw input of 1, not the scaled speed of 2.
  EXPECT_FLOAT_EQ(swimmer->anomalocarisAnimator->getFloat("Forward"), 1.0f);
}

TEST_F(Walkers, TheSpritePacesAndKeepsItsDirectionWhenItDoesNotMove) {
  orca::GameObject* o = withAnimator("Girl", {3, 1, 2});
  // The test adds the Int parameter itself, and does so before the script exists, so that the
  // script has somewhere to write its direction.
  o->getComponent<orca::Animator>()->controller->parameters.push_back({"Dir", orca::AnimatorParameterType::Int});
  auto* girl = o->addComponent<Girl2D>();
  girl->m_MoveDistance = 2.0f;
  auto* anim = o->getComponent<orca::Animator>();
  steps(10);
  EXPECT_EQ(anim->getInteger("Dir"), 2);
  // The start x is the centre of the swing and the move distance its reach. At a game time of 0.2
  // seconds that is 3 + 2 x sin(0.2), about 3.40; the sine is still rising, so the sprite is
  // heading towards +x.
  EXPECT_NEAR(o->transform().position().x, 3.0f + 2.0f * std::sin(static_cast<float>(engine.time.time)), 1e-4f);
  engine.time.timeScale = 0.0f;  // time stands: x stays, Dir stays
  steps(3);
  // With x unchanged from step to step there is no direction to derive, and the last one must
  // stand instead of flipping.
  EXPECT_EQ(anim->getInteger("Dir"), 2);
}

TEST_F(Walkers, TheRunnerBacksStraightWithoutSidestepOrRun) {
  orca::GameObject* o = withAnimator("Runner");
  for (const char* p : {"inputH", "inputV"})
    o->getComponent<orca::Animator>()->controller->parameters.push_back({p, orca::AnimatorParameterType::Float});
  o->getComponent<orca::Animator>()->controller->parameters.push_back({"run", orca::AnimatorParameterType::Bool});
  auto* rb = o->addComponent<orca::Rigidbody>();
  rb->useGravity = false;
  auto* runner = o->addComponent<Player>();
  runner->anim = o->getComponent<orca::Animator>();
  runner->rbody = rb;
  // Back, right and the run key are all held at once, so the checks below show that backing wins
  // over the other two.
  input->setAxis("Vertical", -1.0f);
  input->setAxis("Horizontal", 1.0f);
  input->keyDown(orca::KeyCode::LeftShift);
  steps(2);
  const orca::vec3 v = rb->velocity();
  EXPECT_FLOAT_EQ(v.x, 0.0f);
  // One step is 0.02 seconds, so the expected speed is -50 x 0.02 = -1 along z. The held run key
  // must not change it.
  EXPECT_NEAR(v.z, -50.0f * kStep, 1e-4f);
}

// Adds a navigation system and a flat 20 x 20 floor centred on the origin. It reaches from -10 to
// 10 on x and z, so the points at 6 and -6 used below lie well inside it.
struct Patrols : Walkers {
  Patrols() {
    // The static makes registration happen once per process, however many fixtures are built; the
    // comma expression merely supplies a value to store.
    static bool nav = (orca::registerNav(), true);
    (void)nav;
    orca::NavMeshBuilder::setSettings({});
    engine.addSystem(std::make_unique<orca::NavSystem>());
    orca::GameObject* floor = make("Floor");
    // The floor stays off until its position and size are set, so the source first becomes active
    // with its final values and not with defaults.
    floor->setActive(false);
    // Half the thickness of 0.2 below zero puts the top face at y = 0, the height of the patrol
    // points.
    floor->transform().setPosition({0, -0.1f, 0});
    floor->addComponent<orca::NavMeshSource>()->size = {20, 0.2f, 20};
    floor->setActive(true);
  }
  // Builds a walker at the origin that visits the given positions in the order they are listed.
  // The points are objects of their own, not children of the walker, so they neither move with it
  // nor go when it is destroyed.
  NM_Patrol* patrol(std::vector<orca::vec3> at, bool random) {
    orca::GameObject* o = withAnimator("Walker");
    o->addComponent<orca::NavMeshAgent>()->speed = 6.0f;
    auto* p = o->addComponent<NM_Patrol>();
    p->isRandom = random;
    for (size_t i = 0; i < at.size(); ++i) {
      orca::GameObject* point = make("P" + std::to_string(i));
      point->transform().setPosition(at[i]);
      p->points.push_back(point);
    }
    return p;
  }
};

TEST_F(Patrols, ARandomPatrolNeverDrawsItsLastPoint) {
  // With one point, index 0 is all there is to draw. With two, index 1 is the last and is left
  // out, so 0 is expected again.
  for (auto [count, expected] : {std::pair{1, 0}, {2, 0}}) {
    std::vector<orca::vec3> at;
    // Point 0 lands at x = -6 and point 1 at x = 6, 12 units apart, so the tolerance of 0.3 cannot
    // confuse them.
    for (int i = 0; i < count; ++i) at.push_back({-6.0f + 12.0f * static_cast<float>(i), 0, 6});
    NM_Patrol* p = patrol(at, true);
    for (int round = 0; round < 3; ++round) {
      seconds(4.3);
      auto* agent = p->gameObject().getComponent<orca::NavMeshAgent>();
      EXPECT_NEAR(glm::distance(agent->destination(), at[static_cast<size_t>(expected)]), 0.0f, 0.3f) << count;
      seconds(3.0);
    }
    // The walker goes before the next case builds its own, and the frame lets the removal take
    // effect.
    engine.destroy(&p->gameObject());
    frames(1);
  }
}

TEST_F(Patrols, AnOrderedPatrolCyclesItsPointsAndArrivesAtEach) {
  NM_Patrol* p = patrol({{-6, 0, -6}, {6, 0, -6}, {6, 0, 6}}, false);
  p->MoveToStart = true;
  auto* agent = p->gameObject().getComponent<orca::NavMeshAgent>();
  // Collects each new destination as the agent is sent to it. A change of more than 0.5 counts as
  // a new leg, while smaller shifts are taken as the same point.
  std::vector<orca::vec3> legs;
  // Starts as true because nothing has to be reached before the first leg.
  bool arrived = true;
  for (int i = 0; i < 400 && legs.size() < 5; ++i) {  // up to 40 seconds
    seconds(0.1);
    if (legs.empty() || glm::distance(agent->destination(), legs.back()) > 0.5f) {
      EXPECT_TRUE(arrived) << "left for the next point before reaching point " << legs.size();
      legs.push_back(agent->destination());
      arrived = false;
    }
    // Arrival is remembered for the rest of the leg, so it still counts if a later sample finds
    // the agent already sent on.
    arrived = arrived || agent->remainingDistance() < NM_Patrol::kArrived;
  }
  // This must stop the test on failure, because the loop below indexes five expected values by
  // leg.
  ASSERT_EQ(legs.size(), 5u);
  // Legs 2 and 3 share x = 6 but lie 12 apart on z, so they still count as two. The last -6 shows
  // the patrol wrapping round to its first point.
  const float xs[] = {0, -6, 6, 6, -6};  // where it stood (no destination yet), then the points in turn
  for (size_t i = 0; i < legs.size(); ++i) EXPECT_NEAR(legs[i].x, xs[i], 0.3f) << "leg " << i << " z " << legs[i].z;
  EXPECT_TRUE(noMissingReference());
}

TEST_F(Patrols, AWalkerSwitchedOffStandsWhereItIsAndWalksOnWhenSwitchedOnAgain) {
  orca::GameObject* o = withAnimator("Kid", {-6, 0, -6});
  o->addComponent<orca::NavMeshAgent>()->speed = 2.0f;
  auto* walker = o->addComponent<NM_MoveToDes>();
  walker->goal = make("Goal");
  walker->goal->transform().setPosition({6, 0, 6});
  seconds(1.0);
  const orca::vec3 stopped = o->transform().position();
  ASSERT_GT(glm::distance(stopped, orca::vec3(-6, 0, -6)), 1.0f) << "it set off";
  walker->setEnabled(false);
  seconds(1.5);
  EXPECT_LT(glm::distance(o->transform().position(), stopped), 0.3f) << "no more than its braking";
  // Measured again after the wait, since braking may have carried the walker a little past where
  // it was switched off.
  const orca::vec3 waited = o->transform().position();
  walker->setEnabled(true);
  seconds(1.0);
  // At speed 2 one second covers up to 2 units, so coming at least 1 unit closer leaves room for
  // speeding up.
  EXPECT_LT(glm::distance(o->transform().position(), orca::vec3(6, 0, 6)),
            glm::distance(waited, orca::vec3(6, 0, 6)) - 1.0f);
  EXPECT_TRUE(noMissingReference());
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(Walkers, TheStartButtonWakesOnlyTheWalkersThatAreThere) {
  gameManager();
  orca::GameObject* gm = engine.findWithTag("GameManager");
  auto* popups = gm->getComponent<HUD_PopupManager>();
  withUi();
  popups->StartOKButton = uiButton("StartOK", {0, 0})->getComponent<orca::Button>();
  orca::GameObject* empty = make("Bystander");
  // This object has the start script but neither an agent nor a patrol, so the press finds nothing
  // on it to wake.
  empty->addComponent<startNavmesh>();
  orca::GameObject* walker = withAnimator("Walker");
  walker->addComponent<orca::NavMeshAgent>();
  auto* patrol = walker->addComponent<NM_Patrol>();
  // Switched off beforehand, so that being enabled at the end can be put down to the button.
  patrol->setEnabled(false);
  walker->addComponent<startNavmesh>();
  // The scripts get a step to start before the button is pressed; a press ahead of that could go
  // unheard.
  steps(1);
  popups->StartOKButton->press();
  steps(1);
  EXPECT_TRUE(patrol->enabled());
  EXPECT_TRUE(noMissingReference()) << "a bystander without walkers does nothing";
}

}  // namespace
}  // namespace game
