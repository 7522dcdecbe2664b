/*
 * Turns YAML text into animation controllers and clips, then plays them on small objects to check
 * that the written settings drive the movement. Text goes through the static Assets store: it is
 * parsed, generated, and then fetched by name, so loading must come before any lookup or any scene
 * that names an asset. Mistakes are gathered as errors carrying the file and line, and the tests
 * search their text. The last two tests take the other ways in, a content folder on disk and a
 * scene file that refers to the assets.
 */
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/anim/anim_assets.hpp"
#include "engine/scene/assets.hpp"
#include "engine/scene/scene_files.hpp"
#include "tests/engine/anim/anim_fixture.hpp"

using namespace orca;
using namespace orca::testing;

namespace {

// The asset store is static and outlives the fixture, so it is emptied both before and after each
// test; otherwise a "Door" from one test could be found by the next.
struct AnimAssets : AnimFixture {
  AnimAssets() { Assets::clear(); }
  ~AnimAssets() override { Assets::clear(); }
  // Loads `text` as an asset file and generates everything in it; the errors, one per line.
  std::string load(const std::string& text) {
    // Parsing and generating add to the same list, so an empty result means that both steps went
    // through.
    LoadErrors errors;
    Assets::loadText(text, "anim.yaml", errors);
    Assets::generateAll(errors);
    std::string out;
    for (auto& e : errors) out += e.str() + "\n";
    return out;
  }
};

// The parameter "door" defaults to 1, so the controller leaves "shut" for "open" without any
// input. The way back needs the trigger "close", whose condition gives no mode or threshold.
// "Grow" scales from 0 to 2 over two seconds and then holds.
const char* kDoor = R"(
- kind: controller
  name: Door
  parameters:
    parameters:
      - {name: close, type: trigger}
      - {name: door, type: int, default: 1}
    layers:
      - name: Base
        default: shut
        states:
          - name: shut
            transitions:
              - {to: open, conditions: [{parameter: door, mode: equals, threshold: 1}]}
          - name: open
            length: 0.5
            loop: false
            motion: {name: doorSwing, target: Hinge, to: 80}
            transitions:
              - {to: shut, duration: 0.1, conditions: [{parameter: close}]}
        anyState: []
- kind: animation
  name: Grow
  parameters:
    length: 2
    wrapMode: ClampForever
    motion:
      tracks:
        - property: scale
          keys: [{time: 0, value: 0}, {time: 2, value: [2, 2, 2]}]
)";

}  // namespace

TEST_F(AnimAssets, ControllerFileDrivesADoor) {
  ASSERT_EQ(load(kDoor), "");
  GameObject* door = make("Door");
  // The motion finds its target by name below the animated object, so this child has to be called
  // "Hinge".
  make("Hinge", &door->transform());
  auto* a = door->addComponent<Animator>();
  a->controller = Assets::get<AnimatorController>("Door");
  ASSERT_TRUE(a->controller);
  EXPECT_EQ(a->getInteger("door"), 1);  // its default
  // Longer than the 0.5 second swing, which does not loop, so the hinge has come to rest at its
  // full 80 degrees.
  seconds(0.6);
  EXPECT_EQ(a->getCurrentStateInfo(0).name, "open");
  EXPECT_NEAR(yaw(*door->transform().find("Hinge")), 80.0f, 0.01f);
  // Cleared before the trigger is set: with "door" still 1, the state "shut" would meet its
  // condition and open again.
  a->setInteger("door", 0);
  a->setTrigger("close");
  // Covers the 0.1 second transition. "shut" has no motion of its own, so the hinge is expected
  // back at its rest angle.
  seconds(0.2);
  EXPECT_EQ(a->getCurrentStateInfo(0).name, "shut");
  EXPECT_NEAR(yaw(*door->transform().find("Hinge")), 0.0f, 0.01f);
}

TEST_F(AnimAssets, ClipFileScalesOverItsLength) {
  ASSERT_EQ(load(kDoor), "");
  GameObject* lamp = make("Lamp");
  // Kept inactive until the clip is set, since nothing here calls play: the component starts the
  // clip by itself once the lamp is switched on.
  lamp->setActive(false);
  auto* anim = lamp->addComponent<Animation>();
  anim->clip = Assets::get<AnimationClip>("Grow");
  ASSERT_TRUE(anim->clip);
  lamp->setActive(true);
  seconds(1.0);
  // One second of two is halfway between the keys 0 and 2, which gives a scale of 1.
  EXPECT_NEAR(lamp->transform().localScale().x, 1.0f, 0.02f);
  seconds(2.0);
  // Three seconds in, the clip is past its length of two, yet ClampForever still counts as playing
  // and holds the last key.
  EXPECT_TRUE(anim->isPlaying("Grow"));
  EXPECT_TRUE(math::approximately(lamp->transform().localScale(), vec3(2)));
}

TEST_F(AnimAssets, MistakesAreNamedWithTheirPlace) {
  struct Case {
    const char* text;
    const char* error;
  } cases[] = {
      {"- {kind: controller, name: A, parameters: {layers: [{states: [{name: s, transitions: [{to: t}]}]}]}}",
       "no state 't' to go to"},
      {"- {kind: controller, name: A, parameters: {parameters: [{name: p, type: number}], layers: [{states: [{name: s}]}]}}",
       "'number' is not one of float, int, bool, trigger"},
      {"- {kind: controller, name: A, parameters: {layers: [{states: [{name: s, lenght: 2}]}]}}",
       "lenght: unknown parameter"},
      {"- {kind: controller, name: A, parameters: {layers: [{states: [{name: s, motion: {name: bob, amplitdue: 1}}]}]}}",
       "motion 'bob' has no setting 'amplitdue'"},
      {"- {kind: controller, name: A, parameters: {layers: [{states: [{name: s, motion: {name: spin}}]}]}}",
       "no motion named 'spin'"},
      {"- {kind: controller, name: A, parameters: {layers: [{states: [{name: s, transitions: [{to: s, conditions: [{parameter: q, mode: below}]}]}]}]}}",
       "'below' is not one of if, ifNot"},
      {"- {kind: controller, name: A, parameters: {layers: []}}", "no layers"},
      {"- {kind: animation, name: C, parameters: {length: 0}}", "length must be above 0"},
      {"- {kind: animation, name: C, parameters: {wrapMode: Forever}}", "'Forever' is not one of Once"},
  };
  for (const Case& c : cases) {
    // The names A and C recur from case to case, so the assets of the previous case are dropped
    // first.
    Assets::clear();
    std::string errors = load(c.text);
    EXPECT_NE(errors.find(c.error), std::string::npos) << c.text << "\n" << errors;
    EXPECT_NE(errors.find("anim.yaml:1:"), std::string::npos) << errors;
  }
}

TEST_F(AnimAssets, TheContentFolderIsReadAndItsProblemsLogged) {
  namespace fs = std::filesystem;
  // The process id keeps two runs of the tests at the same time out of each other's folder.
  fs::path dir = fs::temp_directory_path() / ("orca_anim_" + std::to_string(::getpid()));
  fs::create_directories(dir / "animation");
  // The stream is a temporary, closed at the end of the statement, so the file is fully written
  // before the folder is read.
  std::ofstream(dir / "animation" / "door.yaml") << kDoor;
  // The bracket is never closed, so this file fails as YAML.
  std::ofstream(dir / "animation" / "broken.yaml") << "- kind: controller\n  name: [\n";
  // One bad file makes the whole call return false, but the door from the good file is loaded all
  // the same, as the lookup below shows.
  EXPECT_FALSE(loadAnimationFolder(dir.string()));
  EXPECT_TRUE(loggedContains("broken.yaml"));
  EXPECT_TRUE(Assets::get<AnimatorController>("Door"));
  EXPECT_TRUE(loadAnimationFolder((dir / "nothing").string()));  // no folder: nothing to read
  fs::remove_all(dir);
}

TEST_F(AnimAssets, SceneFilesNameControllersAndClipsByAssetName) {
  ASSERT_EQ(load(kDoor), "");
  const char* scene = R"(
objects:
  - name: Door
    components:
      - {class: Animator, controller: Door, speed: 2, updateMode: UnscaledTime}
    children:
      - name: Hinge
  - name: Lamp
    components:
      - {class: Animation, clip: Grow, clips: [Grow], playAutomatically: false}
)";
  Scene s("Test");
  LoadErrors errors;
  // The message looks at errors[0] only when there is one, because a failure without a recorded
  // error would otherwise read past an empty list.
  ASSERT_TRUE(loadSceneText(scene, "test.yaml", s, errors)) << (errors.empty() ? "" : errors[0].str());
  auto* a = s.findPath("Door")->getComponent<Animator>();
  ASSERT_TRUE(a && a->controller);
  EXPECT_EQ(a->controller->name, "Door");
  EXPECT_EQ(a->speed, 2.0f);
  EXPECT_EQ(a->updateMode, AnimatorUpdateMode::UnscaledTime);
  auto* anim = s.findPath("Lamp")->getComponent<Animation>();
  ASSERT_TRUE(anim && anim->clip);
  EXPECT_EQ(anim->clips.size(), 1u);

  Scene bad("Bad");
  LoadErrors problems;
  // "Dor" matches no loaded controller, so the scene load fails and the message repeats the name
  // as written.
  EXPECT_FALSE(loadSceneText("objects: [{name: D, components: [{class: Animator, controller: Dor}]}]", "bad.yaml",
                             bad, problems));
  // Must stop the test here, as the next line reads the first element.
  ASSERT_FALSE(problems.empty());
  EXPECT_NE(problems[0].str().find("no controller named 'Dor'"), std::string::npos) << problems[0].str();
}
