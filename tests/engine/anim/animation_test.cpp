/*
 * Plays clips through the Animation component on a chain of parts, Rig/Hips/Spine/Arm, and reads
 * the resulting angles back. The fixture builds the rig inactive with three clips; a test changes
 * the clip list first, then switches the rig on, which starts "idle". From there it plays, fades,
 * limits or stops clips by name and steps time, with speed, weight, wrap mode and mixing set on
 * the state of a clip. Expected angles follow the eased swing, 3t² - 2t³ of the full angle.
 */
#include "tests/engine/anim/anim_fixture.hpp"

using namespace orca;
using namespace orca::testing;

namespace {

// Makes a clip one second long, so elapsed seconds equal normalized time at speed 1. The target is
// a path from the rig, not a bare name.
AssetPtr<AnimationClip> clip(std::string name, std::string target, float to, WrapMode wrap = WrapMode::Once) {
  auto c = std::make_shared<AnimationClip>();
  c->name = std::move(name);
  c->length = 1.0f;
  c->wrapMode = wrap;
  c->motion = swing(std::move(target), to);
  return c;
}

// Clips are assigned while the rig is inactive, so the component has them all when it first
// starts. part() dereferences the lookup, so its path must exist.
struct AnimationTest : AnimFixture {
  GameObject* rig = nullptr;
  Animation* anim = nullptr;
  AnimationTest() {
    rig = make("Rig");
    GameObject* hips = make("Hips", &rig->transform());
    GameObject* spine = make("Spine", &hips->transform());
    make("Arm", &spine->transform());
    rig->setActive(false);
    anim = rig->addComponent<Animation>();
    anim->clip = clip("idle", "Hips", 30);
    // "idle" is both the default and a list entry through the same pointer, and counts once: three
    // clips, not four.
    anim->clips = {anim->clip, clip("wave", "Hips/Spine/Arm", 90), clip("lean", "Hips/Spine", 20, WrapMode::Loop)};
  }
  Transform& part(const char* path) { return *rig->transform().find(path); }
};

}  // namespace

TEST_F(AnimationTest, PlaysTheDefaultClipWhenItFirstStarts) {
  rig->setActive(true);
  EXPECT_TRUE(anim->isPlaying("idle"));
  EXPECT_FALSE(anim->isPlaying("wave"));
  EXPECT_EQ(anim->clipCount(), 3u);
}

TEST_F(AnimationTest, ADefaultClipNotListedIsStillPlayable) {
  anim->clips.clear();
  rig->setActive(true);
  EXPECT_TRUE(anim->isPlaying("idle"));
}

TEST_F(AnimationTest, PlayingByNameStopsTheOthersAndAOnceClipHoldsItsEnd) {
  rig->setActive(true);
  ASSERT_TRUE(anim->play("wave"));
  EXPECT_FALSE(anim->isPlaying("idle"));
  seconds(1.1);
  // A Once clip stops counting as playing after its second is over, but the arm is left at the
  // final angle.
  EXPECT_FALSE(anim->isPlaying());
  EXPECT_NEAR(yaw(part("Hips/Spine/Arm")), 90.0f, 0.01f);
}

TEST_F(AnimationTest, EachStateHasItsOwnSpeed) {
  rig->setActive(true);
  anim->state("wave")->speed = 2.0f;
  anim->play("wave");
  seconds(0.25);
  // 0.25 seconds at speed 2 is half of the clip, and the easing is symmetric, so half time also
  // means half of the 90 degrees.
  EXPECT_NEAR(anim->state("wave")->normalizedTime(), 0.5f, 0.02f);
  EXPECT_NEAR(yaw(part("Hips/Spine/Arm")), 45.0f, 2.0f);
}

TEST_F(AnimationTest, MixingTransformLimitsAClipToThatPartAndItsChildren) {
  // "lean" swings the spine; limited to the arm it moves nothing but the arm's own chain.
  auto whole = std::make_shared<AnimationClip>();
  whole->name = "whole";
  // Keeps the clip applied after its end, which the later steps need: they change the limits and
  // look at the pose one frame on.
  whole->wrapMode = WrapMode::ClampForever;
  whole->motion = swing("Hips", 40);
  // The clip now moves two parts, the hips by its swing and the arm by this track, so a limit can
  // let one through and hold back the other.
  whole->motion.tracks = {PropertyTrack{"rotation", "Hips/Spine/Arm", {{0, {0, 0, 0}}, {1, {0, 60, 0}}}}};
  anim->addClip(whole);
  rig->setActive(true);
  anim->state("whole")->addMixingTransform(part("Hips/Spine"));
  anim->play("whole");
  seconds(1.1);
  // The hips lie above the spine, outside the limit, so their 40 degree swing is not applied; the
  // arm below it gets its full 60.
  EXPECT_NEAR(yaw(part("Hips")), 0.0f, 0.01f);
  EXPECT_NEAR(yaw(part("Hips/Spine/Arm")), 60.0f, 0.01f);
  anim->state("whole")->addMixingTransform(part("Hips/Spine"), false);  // the spine alone
  frames(1);
  EXPECT_NEAR(yaw(part("Hips/Spine/Arm")), 60.0f, 0.01f);  // stopped being animated: keeps its pose
  // With its last limit gone the clip reaches the whole rig again, and the hips take the held end
  // angle at once.
  anim->state("whole")->removeMixingTransform(part("Hips/Spine"));
  frames(1);
  EXPECT_NEAR(yaw(part("Hips")), 40.0f, 0.01f);
}

TEST_F(AnimationTest, CrossFadeHandsOverBetweenClipsOfALayer) {
  rig->setActive(true);
  anim->crossFade("wave", 0.5f);
  // Halfway through the 0.5 second fade both clips play and "wave" has half the weight; 0.3
  // seconds later the fade is over and "idle" has stopped.
  seconds(0.25);
  EXPECT_TRUE(anim->isPlaying("idle"));
  EXPECT_NEAR(anim->state("wave")->weight, 0.5f, 0.05f);
  seconds(0.3);
  EXPECT_FALSE(anim->isPlaying("idle"));
  EXPECT_FLOAT_EQ(anim->state("wave")->weight, 1.0f);
}

TEST_F(AnimationTest, LoopAndPingPongKeepPlaying) {
  rig->setActive(true);
  anim->play("lean");
  seconds(2.25);
  EXPECT_TRUE(anim->isPlaying("lean"));
  // 2.25 seconds wraps to 0.25, and 3 · 0.0625 - 2 · 0.015625 = 0.15625 of 20 degrees is about
  // 3.1.
  EXPECT_NEAR(yaw(part("Hips/Spine")), 20.0f * 0.15625f, 0.5f);  // eased a quarter in
  anim->state("lean")->wrapMode = WrapMode::PingPong;
  // Playing the clip again starts it from zero, so the time read below is 1.75 and not 4. It is
  // not folded back either, although the pose is the one at 0.25.
  anim->play("lean");
  seconds(1.75);  // on its way back: three quarters of the way out again
  EXPECT_NEAR(anim->state("lean")->normalizedTime(), 1.75f, 0.02f);
  EXPECT_NEAR(yaw(part("Hips/Spine")), 20.0f * 0.15625f, 0.5f);
}

TEST_F(AnimationTest, UnknownClipsAndAMissingDefaultLogOnce) {
  rig->setActive(true);
  EXPECT_FALSE(anim->play("dance"));
  EXPECT_FALSE(anim->play("dance"));
  EXPECT_EQ(anim->state("dance"), nullptr);
  // Taken away after the start, so that play() without a name has nothing to fall back on.
  anim->clip = nullptr;
  EXPECT_FALSE(anim->play());
  EXPECT_EQ(logCount("Animation on 'Rig': no clip named 'dance'"), 1);
  EXPECT_EQ(logCount("Animation on 'Rig': no default clip"), 1);
}

TEST_F(AnimationTest, StopKeepsThePose) {
  rig->setActive(true);
  anim->play("wave");
  seconds(0.5);
  float y = yaw(part("Hips/Spine/Arm"));
  anim->stop();
  // Two more frames would move the arm on if the clip were still running.
  frames(2);
  EXPECT_FALSE(anim->isPlaying());
  EXPECT_FLOAT_EQ(yaw(part("Hips/Spine/Arm")), y);
}

TEST_F(AnimationTest, AClipOnAHigherLayerPlaysOverTheBaseClipWhichKeepsGoing) {
  // "idle" swings the hips on layer 0; "strike" (layer 1) swings the hips the other way and the
  // arm; limited to the spine, it leaves the hips to "idle".
  auto strike = clip("strike", "Hips", -50);
  // Set before the rig is switched on, so the state made for the clip carries the layer. On layer
  // 0, playing "strike" would stop "idle".
  strike->layer = 1;
  strike->motion.tracks = {PropertyTrack{"rotation", "Hips/Spine/Arm", {{0, {0, 0, 0}}, {1, {0, 70, 0}}}}};
  anim->clips.push_back(strike);
  rig->setActive(true);
  ASSERT_EQ(anim->state("strike")->layer, 1);
  anim->play("strike");
  seconds(0.5);
  EXPECT_TRUE(anim->isPlaying("idle"));
  // Half of -50 is -25; "idle" alone would have the hips at 15.
  EXPECT_NEAR(yaw(part("Hips")), -25.0f, 1.0f);  // the higher layer wins where both move a part
  anim->state("strike")->addMixingTransform(part("Hips/Spine"));
  // Starts "strike" afresh while "idle" runs on, so after the next 0.25 seconds they stand at 0.25
  // and 0.75.
  anim->play("strike");
  seconds(0.25);
  EXPECT_TRUE(anim->isPlaying("idle"));
  EXPECT_NEAR(yaw(part("Hips")), 30.0f * 0.84375f, 1.0f);  // idle's, three quarters in
  // The track runs evenly between its keys, without the easing of a swing: a quarter of 70 is
  // 17.5.
  EXPECT_NEAR(yaw(part("Hips/Spine/Arm")), 17.5f, 1.0f);
}
