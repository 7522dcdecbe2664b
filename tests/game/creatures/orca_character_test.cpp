/*
 * Checks how the orca turns four input fields into movement, rotation and animator parameters, one
 * fixed step of 0.02 s at a time. Some tests write the fields directly. Others add the user
 * controller, which fills them from scripted keys and axes, so both links of the chain are
 * covered. Death cuts the chain after the fields: they still follow the input, but body and
 * animator no longer do until rebirth.
 */
#include <cmath>

#include "game/creatures/OrcaCharacter.hpp"
#include "game/creatures/OrcaUserController.hpp"
#include "tests/game/creatures/creatures_fixture.hpp"

using namespace orca;
using game::OrcaCharacter;

namespace {

struct OrcaTest : game::testing::CreaturesFixture {
  GameObject* object = nullptr;
  OrcaCharacter* orca = nullptr;
  Animator* animator = nullptr;
  Rigidbody* body = nullptr;

  OrcaTest() {
    object = make("Orca");
    object->tag = "Player";
    object->addComponent<SphereCollider>();
    body = object->addComponent<Rigidbody>();
    body->useGravity = false;
    animator = object->addComponent<Animator>();
    // This controller has no transitions, so a fired trigger keeps the value 1 and can be read
    // after any number of steps.
    animator->controller = game::testing::orcaTestController();
    orca = object->addComponent<OrcaCharacter>();
  }
  // Left out by default, because the controller overwrites the speed fields that some tests set by
  // hand.
  void withController() { object->addComponent<game::OrcaUserController>(); }
  // The fallback of -99 makes a missing parameter stand out, where 0 could pass for a real value.
  float param(const char* name) const { return animator->parameterValue(name, -99.0f); }
  vec3 forward() const { return object->transform().forward(); }
};

TEST_F(OrcaTest, SwimsAndSteersOnlyAboveATenthOfForwardInput) {
  struct Case {
    float forward;
    bool moves;
  };
  // The limit itself does not count: 0.1 stays still, while 0.1001 at a maximum of 2 gives a speed
  // of 0.2002. Negative input does not swim backwards.
  for (Case c : {Case{0.1f, false}, Case{0.1001f, true}, Case{-1.0f, false}, Case{1.0f, true}}) {
    SCOPED_TRACE(c.forward);
    // Pose and velocity carry over from one case to the next unless they are put back.
    object->transform().setPositionAndRotation(vec3(0), quat(1, 0, 0, 0));
    body->setVelocity(vec3(0));
    orca->forwardSpeed = c.forward;
    orca->maxForwardSpeed = 2.0f;
    steps(1);
    if (c.moves) {
      EXPECT_NEAR(body->velocity().z, c.forward * 2.0f, 1e-3f);
      // The default turn input (0.3 at 100 degrees per second) turned it right in that step.
      EXPECT_NEAR(object->transform().eulerAngles().y, 0.3f * 0.02f * 100.0f, 1e-3f);
    } else {
      EXPECT_TRUE(math::approximately(body->velocity(), vec3(0)));
      EXPECT_TRUE(math::approximately(forward(), vec3(0, 0, 1)));
    }
    EXPECT_FLOAT_EQ(param("Forward"), c.forward);
    EXPECT_FLOAT_EQ(param("Turn"), 0.3f);
  }
}

TEST_F(OrcaTest, PositiveInputsRaiseTheNoseAndTurnRight) {
  // One step at full input turns 1 * 0.02 * 100 = 2 degrees. Pitch and turn are tried one at a
  // time, so the other component of forward must stay at 0. forwardSpeed is not set here and keeps
  // its default.
  orca->turnSpeed = 0;
  orca->upDownSpeed = 1;
  steps(1);
  EXPECT_NEAR(forward().y, std::sin(2.0f * math::kDeg2Rad), 1e-4f);
  EXPECT_NEAR(forward().x, 0.0f, 1e-5f);

  object->transform().setRotation(quat(1, 0, 0, 0));
  orca->upDownSpeed = 0;
  orca->turnSpeed = 1;
  steps(1);
  EXPECT_NEAR(forward().x, std::sin(2.0f * math::kDeg2Rad), 1e-4f);
  EXPECT_NEAR(forward().y, 0.0f, 1e-5f);
}

TEST_F(OrcaTest, RollOfATenthOrMoreOnlyRolls) {
  struct Case {
    float roll;
    bool pitchesAndTurns;
  };
  // The limit holds for the size of the roll, whatever its sign, and here the tenth itself belongs
  // to the rolling side.
  for (Case c : {Case{0.0999f, true}, Case{0.1f, false}, Case{-0.1f, false}, Case{1.0f, false}}) {
    SCOPED_TRACE(c.roll);
    object->transform().setRotation(quat(1, 0, 0, 0));
    orca->upDownSpeed = 1;
    orca->turnSpeed = 1;
    orca->rollSpeed = c.roll;
    steps(1);
    // Rolling about the forward axis leaves forward where it was, so a changed forward can come
    // only from pitch or turn.
    EXPECT_EQ(!math::approximately(forward(), vec3(0, 0, 1)), c.pitchesAndTurns);
    // The roll itself always happens, about the forward axis.
    vec3 up = object->transform().up();
    EXPECT_GT(std::fabs(up.x), 0.0f);
    EXPECT_FLOAT_EQ(param("Roll"), c.roll);
  }
}

TEST_F(OrcaTest, DeadOrcaNeitherMovesNorUpdatesItsParametersUntilReborn) {
  withController();
  orca->forwardSpeed = 0.5f;
  input->setAxis("Vertical", 0.5f);
  steps(1);
  EXPECT_FLOAT_EQ(param("Forward"), 0.5f);

  orca->Death();
  EXPECT_FALSE(orca->isLived);
  EXPECT_EQ(param("Death"), 1.0f);
  vec3 at = object->transform().position();
  // Death does not have to stop a gliding body for this test, so the speed it already had is taken
  // away; movement after this would be new.
  body->setVelocity(vec3(0));
  input->setAxis("Vertical", 1.0f);
  input->setAxis("Horizontal", -1.0f);
  steps(5);
  EXPECT_FLOAT_EQ(orca->forwardSpeed, 1.0f);  // input still reaches the fields
  EXPECT_FLOAT_EQ(orca->turnSpeed, -1.0f);
  // The last values from before death, although the fields now hold 1 and -1.
  EXPECT_FLOAT_EQ(param("Forward"), 0.5f);
  EXPECT_FLOAT_EQ(param("Turn"), 0.3f);
  EXPECT_TRUE(math::approximately(object->transform().position(), at));

  orca->Hit();  // the actions do not ask whether it lives
  orca->Bite();
  EXPECT_EQ(param("Hit"), 1.0f);
  EXPECT_EQ(param("Bite"), 1.0f);

  orca->Rebirth();
  EXPECT_TRUE(orca->isLived);
  EXPECT_EQ(param("Rebirth"), 1.0f);
  // The axis is still held at 1, so a single step is enough to carry the input through again.
  steps(1);
  EXPECT_FLOAT_EQ(param("Forward"), 1.0f);
  EXPECT_GT(body->velocity().z, 0.5f);
}

TEST_F(OrcaTest, KeysAndButtonsOfTheInputStep) {
  withController();
  steps(1);
  struct Case {
    const char* key;
    const char* trigger;
    bool livesAfter;
  };
  // The order matters: K has to leave the orca dead for L to show that it revives.
  for (Case c : {Case{"H", "Hit", true}, Case{"Left Ctrl", "Bite", true}, Case{"K", "Death", false},
                 Case{"L", "Rebirth", true}}) {
    SCOPED_TRACE(c.key);
    // Clears what an earlier call may have left set, so a 1 afterwards comes from this key.
    animator->resetTrigger(c.trigger);
    input->tap(c.key);
    steps(1);
    EXPECT_EQ(param(c.trigger), 1.0f);
    EXPECT_EQ(orca->isLived, c.livesAfter);
  }
}

TEST_F(OrcaTest, HeldPitchAndRollKeysSettleNearHalfAndFallBackOnRelease) {
  withController();
  // Each step moves the value by d towards the key's end (-1 or 1) and then by d back towards 0: v
  // = (1 - d)(v + d(-1 - v)). The value that no longer changes is -(1 - d) / (2 - d), here -0.98 /
  // 1.98 = -0.495. The gap shrinks by 0.98 squared a step, so 400 steps are ample.
  const float d = 0.02f, settle = -(1 - d) / (2 - d);
  input->keyDown("N");
  input->keyDown("R");
  steps(400);
  EXPECT_NEAR(orca->upDownSpeed, settle, 1e-5f);
  EXPECT_NEAR(orca->upDownSpeed, -0.495f, 1e-3f);
  EXPECT_NEAR(orca->rollSpeed, -settle, 1e-5f);
  input->keyUp("N");
  input->keyUp("R");
  // Only the fall towards 0 is left: 0.98 to the power 400 is about 0.0003.
  steps(400);
  EXPECT_NEAR(orca->upDownSpeed, 0.0f, 1e-3f);
  EXPECT_NEAR(orca->rollSpeed, 0.0f, 1e-3f);

  // U only nudges, on the step in which it goes down.
  orca->upDownSpeed = 0;
  input->tap("U", 10);
  steps(1);
  // From 0 the nudge gives 0.02, cut to 0.0196 in the same step; the next step only cuts again, to
  // 0.0192.
  EXPECT_NEAR(orca->upDownSpeed, d * (1 - d), 1e-6f);
  steps(1);
  EXPECT_NEAR(orca->upDownSpeed, d * (1 - d) * (1 - d), 1e-6f);
}

TEST_F(OrcaTest, AxesSetForwardAndTurn) {
  withController();
  input->setAxis("Vertical", 0.8f);
  input->setAxis("Horizontal", -0.4f);
  steps(1);
  EXPECT_FLOAT_EQ(orca->forwardSpeed, 0.8f);
  EXPECT_FLOAT_EQ(orca->turnSpeed, -0.4f);
  EXPECT_TRUE(noMissingReference());
}

}  // namespace
