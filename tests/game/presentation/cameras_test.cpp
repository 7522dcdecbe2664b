/*
 * Drives the camera scripts with sticks, scroll and pointer through `input`, runs frames and reads
 * back angles, positions and fields of view. The fixture makes one target; `rig` points a follow
 * rig at it, while `mainCamera` makes the tagged camera that the viewer and the level effect are
 * not handed and must find themselves. Starting poses are set before a script's first frame, which
 * takes them as its rest state. Input comes after that, and a frame has to run before its effect
 * can be read.
 */
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/services/drunk_effect.hpp"
#include "game/presentation/MoveCameraToCharacter.hpp"
#include "game/presentation/SmoothCameraFollow.hpp"
#include "game/presentation/cameraefectlvl1.hpp"
#include "game/presentation/test_mera_ch.hpp"
#include "tests/game/creatures/creatures_fixture.hpp"

using namespace orca;
using game::SmoothCameraFollow;

namespace {

// Moves its object by `velocity` every frame update: a followed object that moves in the frame.
struct Swimmer : Component {
  // Units per second, as the frame time scales it: at 1/60 s a velocity of 6 moves the object 0.1
  // a frame.
  vec3 velocity{0};
  void update() override { transform().translate(velocity * engine().time.deltaTime, Space::World); }
};

struct CameraTest : game::testing::CreaturesFixture {
  GameObject* target = nullptr;
  CameraTest() { target = make("Target"); }

  SmoothCameraFollow* rig(vec3 euler = vec3(0)) {
    GameObject* o = make("Rig");
    o->transform().setLocalEulerAngles(euler);
    auto* r = o->addComponent<SmoothCameraFollow>();
    r->CameraFollowObj = target;
    return r;
  }
  Camera* mainCamera(vec3 at) {
    GameObject* o = make("Main Camera");
    o->tag = "MainCamera";
    o->transform().setPosition(at);
    return o->addComponent<Camera>();
  }
};

// `clampAngle` sets only the upper stop; the lower one is -5 whether `clampAngle` is 80 or -20.
// The 120 frames leave time to run into the stop: at 150 degrees a second and 1/60 s a frame they
// would turn the rig by 300 degrees.
TEST_F(CameraTest, RigPitchStopsAt80AndMinus5) {
  struct Case {
    float stick;
    float clampAngle;
    float settles;
  };
  for (Case c : {Case{1, 80, 80}, Case{-1, 80, -5}, Case{1, 30, 30}, Case{-1, -20, -5}}) {
    SCOPED_TRACE(c.stick);
    SmoothCameraFollow* r = rig();
    r->clampAngle = c.clampAngle;
    input->setAxis("RightStickVertical", c.stick);
    frames(120);
    EXPECT_FLOAT_EQ(r->pitch(), c.settles);
    vec3 e = r->transform().eulerAngles();
    // The angle may come back in the range 0 to 360, so a pitch of -5 that reads as 355 is turned
    // back: 355 - 360 = -5.
    EXPECT_NEAR(e.x > 180 ? e.x - 360 : e.x, c.settles, 1e-3f);
    EXPECT_NEAR(e.z, 0.0f, 1e-3f);
    input->clearAxis("RightStickVertical");
    engine.destroy(&r->gameObject());
    frames(1);
  }
}

TEST_F(CameraTest, StickAndPointerAddUpBeforeTheSensitivity) {
  SmoothCameraFollow* r = rig();
  // The start frame runs without input, so the next one turns from 0: yaw by 0.75 * 150 / 60 =
  // 1.875 degrees, pitch by 0.1 * 150 / 60 = 0.25.
  frames(1);
  input->setAxis("RightStickHorizontal", 0.5f);
  input->setAxis("Mouse X", 0.25f);
  input->setAxis("Mouse Y", 0.1f);
  const float dt = 1.0f / 60;
  frames(1, dt);
  EXPECT_FLOAT_EQ(r->mouseX, 0.25f);
  EXPECT_FLOAT_EQ(r->finalInputX, 0.75f);
  EXPECT_FLOAT_EQ(r->finalInputZ, 0.1f);
  EXPECT_NEAR(r->yaw(), 0.75f * 150 * dt, 1e-4f);
  EXPECT_NEAR(r->pitch(), 0.1f * 150 * dt, 1e-4f);
  EXPECT_NEAR(r->transform().eulerAngles().y, 0.75f * 150 * dt, 1e-3f);  // turned right
}

TEST_F(CameraTest, RigStartsFromItsAuthoredTurnAndSlightUpwardLook) {
  SmoothCameraFollow* r = rig({-3, 120, 0});
  frames(1);
  EXPECT_NEAR(r->yaw(), 120.0f, 1e-3f);
  EXPECT_NEAR(r->pitch(), -3.0f, 1e-3f);  // not read as 357 and thrown to the clamp
}

TEST_F(CameraTest, RigAndFollowerStandOnTheTargetInTheFrameItMoved) {
  target->addComponent<Swimmer>()->velocity = {6, 0, 0};
  SmoothCameraFollow* r = rig();
  auto* follower = make("Follower")->addComponent<game::MoveCameraToCharacter>();
  follower->Target = target;
  follower->transform().setEulerAngles({0, 30, 0});
  frames(10);
  EXPECT_TRUE(math::approximately(r->transform().position(), target->transform().position()));
  EXPECT_NEAR(follower->transform().position().x, target->transform().position().x, 0.11f);
  EXPECT_NEAR(follower->transform().eulerAngles().y, 30.0f, 1e-3f);
}

TEST_F(CameraTest, ViewerZoomsNoNarrowerThan10AndResetsOnTheMiddleButton) {
  Camera* cam = mainCamera({0, 1, -5});
  GameObject* parent = make("CameraP");
  parent->transform().setEulerAngles({0, 10, 0});
  make("Viewer")->addComponent<game::test_mera_ch>();
  frames(1);
  input->scroll({0, -30});  // 30 notches in: × 0.1 × 20 degrees each
  frames(1);
  EXPECT_FLOAT_EQ(cam->fieldOfView, 10.0f);
  input->scroll({0, 100});
  frames(1);
  EXPECT_FLOAT_EQ(cam->fieldOfView, 10.0f + 100 * 0.1f * 20);

  // Moved with no button down first, so the drag starts at x = 500 and its 100 pixels turn the
  // parent from 10 to 110 degrees.
  input->pointerMove({500, 500});
  frames(1);
  input->pointerDown({500, 500}, 1);
  input->pointerMove({600, 500}, 1);
  frames(2);
  EXPECT_NEAR(parent->transform().eulerAngles().y, 10.0f + 100 * 0.1f * 10, 1e-2f);

  // Moved off by hand so that the reset has a position to restore. What comes back is the pose of
  // the first frame, together with the parent's turn of 10.
  cam->transform().setPosition({4, 4, 4});
  input->pointerUp({600, 500}, 1);
  input->pointerDown({600, 500}, 2);
  frames(2);
  EXPECT_FLOAT_EQ(cam->fieldOfView, 60.0f);
  EXPECT_TRUE(math::approximately(cam->transform().position(), vec3(0, 1, -5)));
  EXPECT_NEAR(parent->transform().eulerAngles().y, 10.0f, 1e-3f);
}

// `cam` takes the object to hide, not a camera. The main camera is made without a `DrunkEffect`,
// so finding one shows that the script put it there.
TEST_F(CameraTest, LevelEffectHidesItsObjectAndMakesTheMainCameraDrunk) {
  Camera* cam = mainCamera({0, 0, 0});
  GameObject* hidden = make("Overlay");
  make("Effect")->addComponent<game::cameraefectlvl1>()->cam = hidden;
  frames(1);
  EXPECT_FALSE(hidden->activeSelf());
  auto* drunk = cam->gameObject().getComponent<DrunkEffect>();
  ASSERT_NE(drunk, nullptr);
  EXPECT_TRUE(drunk->enabled());
}

}  // namespace
