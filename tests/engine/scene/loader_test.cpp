/*
 * Feeds scene text and scene files to the loader and compares the objects, components and
 * references that come out with what the text said. The first tests go through the fixture's load,
 * which builds a separate scene and fails the test when loading gives errors. The later ones write
 * files into the temporary folder and load them, mostly through the engine, stepping frames where
 * a load needs them. Failure cases check both that the load is refused and what the log says about
 * it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "engine/core/log.hpp"
#include "tests/engine/scene/scene_fixture.hpp"

using namespace orca;
using sample::Probe;

namespace {

struct Loader : sample::SceneTest {};

// Gives null both when the path finds no object and when the object has no Probe, so a test needs
// only one assertion before it reads the fields.
Probe* probe(Scene& s, const char* path) {
  GameObject* o = s.findPath(path);
  return o ? o->getComponent<Probe>() : nullptr;
}

}  // namespace

// Sets each described Probe field except any in one text, then reads nearly all of them back. The
// child comes after the root's references to it in the text, so those paths can only be resolved
// once the child has been built.
TEST_F(Loader, ReadsObjectsTransformsAndEveryKindOfFieldValue) {
  // The fixture starts with no assets, so Ring has to be defined before the text that names it is
  // loaded.
  defineShape("Ring", 2.5f);
  auto s = load(R"(
objects:
  - name: Root
    tag: Player
    layer: 8
    transform: {position: [1, 2, 3], rotation: [0, 90, 0], scale: [2, 2, 2]}
    components:
      - class: Probe
        flag: true
        count: -7
        speed: 2.5
        precise: 0.125
        label: "Level 1"
        v2: [1, 2]
        v3: {x: 1, z: 3}
        v4: [1, 2, 3, 4]
        rot: [0, 0, 0, 1]
        tint: "#ff000080"
        mood: Angry
        numbers: [3, 1, 2]
        lines:
          - {who: Orca, delay: 0.5, speaker: Root/Speaker}
          - {who: Fish}
        main: {who: Narrator}
        target: Root/Speaker
        peer: Root/Speaker
        shape: Ring
    children:
      - name: Speaker
        active: false
        components:
          - class: Probe
            enabled: false
            mood: 2
)");
  GameObject* root = s->findPath("Root");
  ASSERT_TRUE(root);
  EXPECT_EQ(root->tag, "Player");
  EXPECT_EQ(root->layer, 8);
  EXPECT_EQ(root->transform().localPosition(), vec3(1, 2, 3));
  // The angle is compared with a tolerance, while position and scale must come back exactly.
  EXPECT_NEAR(root->transform().localEulerAngles().y, 90.0f, 1e-3);
  EXPECT_EQ(root->transform().localScale(), vec3(2));
  Probe* p = probe(*s, "Root");
  ASSERT_TRUE(p);
  EXPECT_TRUE(p->flag);
  EXPECT_EQ(p->count, -7);
  EXPECT_FLOAT_EQ(p->speed, 2.5f);
  EXPECT_DOUBLE_EQ(p->precise, 0.125);
  EXPECT_EQ(p->label, "Level 1");
  EXPECT_EQ(p->v2, vec2(1, 2));
  // The map form may leave out a part: y is not given and stays 0, which is also the field's
  // default.
  EXPECT_EQ(p->v3, vec3(1, 0, 3));
  EXPECT_EQ(p->v4, vec4(1, 2, 3, 4));
  // The last two digits are the alpha: hexadecimal 80 is 128, so alpha becomes 128 / 255, about
  // 0.5.
  EXPECT_EQ(p->tint, (Color{1, 0, 0, 128 / 255.0f}));
  EXPECT_EQ(p->mood, sample::Mood::Angry);
  EXPECT_EQ(p->numbers, (std::vector<int>{3, 1, 2}));
  ASSERT_EQ(p->lines.size(), 2u);
  EXPECT_EQ(p->lines[0].who, "Orca");
  EXPECT_FLOAT_EQ(p->lines[0].delay, 0.5f);
  GameObject* speaker = s->findPath("Root/Speaker");
  EXPECT_EQ(p->lines[0].speaker.get(), speaker);
  // The second line names no speaker, so its reference stays null without making the load fail.
  EXPECT_EQ(p->lines[1].speaker.get(), nullptr);
  EXPECT_EQ(p->main.who, "Narrator");
  EXPECT_EQ(p->target.get(), speaker);
  // target and peer hold the same path, and the field's type decides the result: a GameObject
  // reference gets the object itself, a Probe reference gets the Probe on it.
  EXPECT_EQ(p->peer.get(), speaker->getComponent<Probe>());
  ASSERT_TRUE(p->shape);
  EXPECT_FLOAT_EQ(p->shape->size, 2.5f);
  EXPECT_FALSE(speaker->activeSelf());
  EXPECT_FALSE(speaker->getComponent<Probe>()->enabled());
  // The child gives its mood as the number 2 where the root gives the name Angry. Both must lead
  // to the same value.
  EXPECT_EQ(speaker->getComponent<Probe>()->mood, sample::Mood::Angry);
}

// The index counts only components of the named class. B holds Probe, Other, Probe, so class Probe
// with index 1 is the one labelled second; counting all components would land on Other. A comes
// before B in the text, so its references are resolved after B exists.
TEST_F(Loader, ReferencesMayPointForwardAndPickAComponentByClassAndIndex) {
  auto s = load(R"(
objects:
  - name: A
    components:
      - {class: Probe, peer: {object: B, class: Probe, index: 1}, any: {object: B, class: Other}}
  - name: B
    components:
      - {class: Probe, label: first}
      - {class: Other}
      - {class: Probe, label: second}
)");
  Probe* a = probe(*s, "A");
  ASSERT_TRUE(a && a->peer.get());
  EXPECT_EQ(a->peer->label, "second");
  // The field accepts any Component, so here the class in the reference makes the choice, and
  // without an index it finds the only Other.
  EXPECT_EQ(a->any.get(), s->findPath("B")->getComponent<sample::Other>());
}

// Makes two copies of one template, the first renamed, moved and overridden, the second left
// plain. Comparing them shows that overrides reach only their own copy and that references inside
// the template follow the copy they belong to.
TEST_F(Loader, ATemplateCopyTakesOverridesAndItsOwnReferencesPointInsideTheCopy) {
  Templates::addText("Fish", R"(
name: Fish
components:
  - {class: Probe, speed: 3, target: Fish/Tail}
children:
  - name: Tail
    components: [{class: Other, value: 1}]
)");
  auto s = load(R"(
objects:
  - name: Bait
    components: [{class: Probe}]
  - template: Fish
    name: Fish (2)
    transform: {position: [5, 0, 0]}
    overrides:
      - {object: Fish/Tail, class: Other, value: 9}
      - {class: Probe, label: big, peer: Bait}
  - template: Fish
)");
  // The name given beside the template replaces the template's own, so the copy is found under
  // Fish (2) and not under Fish.
  GameObject* copy = s->findPath("Fish (2)");
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->transform().localPosition(), vec3(5, 0, 0));
  Probe* p = copy->getComponent<Probe>();
  EXPECT_FLOAT_EQ(p->speed, 3.0f);
  EXPECT_EQ(p->label, "big");
  // The template wrote this path as Fish/Tail. In the renamed copy it must lead to Fish (2)/Tail,
  // not to the tail of the other copy, whose path really is Fish/Tail.
  EXPECT_EQ(p->target.get(), s->findPath("Fish (2)/Tail"));
  // An override finds its object by the path used in the template, Fish/Tail, even though the copy
  // has another name. An override without an object applies to the copy's root, as the label does.
  EXPECT_EQ(s->findPath("Fish (2)/Tail")->getComponent<sample::Other>()->value, 9);
  // Values in overrides can refer to objects of the surrounding scene, which the template itself
  // knows nothing about.
  EXPECT_EQ(p->peer.get(), s->findPath("Bait")->getComponent<Probe>());
  // The second copy keeps the template's values and points at its own tail.
  Probe* plain = probe(*s, "Fish");
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->label, "");
  EXPECT_EQ(plain->target.get(), s->findPath("Fish/Tail"));
  // The value is still 1, so the override to 9 was not written into the shared template.
  EXPECT_EQ(s->findPath("Fish/Tail")->getComponent<sample::Other>()->value, 1);
}

TEST_F(Loader, TemplateReferencesPointAtThePrototypeWhichCopiesIntoTheRunningScene) {
  Templates::addText("Bubble", "name: Bubble\ncomponents: [{class: Probe, label: pop}]\n");
  auto s = load("objects:\n  - {name: Spawner, components: [{class: Probe, target: {template: Bubble}}]}\n");
  GameObject* proto = probe(*s, "Spawner")->target.get();
  ASSERT_TRUE(proto);
  // The reference leads to the template's prototype, not to a copy made for this scene, and nameOf
  // tells the two apart by giving the template's name only for the prototype.
  EXPECT_EQ(Templates::nameOf(proto), "Bubble");
  EXPECT_EQ(proto->getComponent<Probe>()->awakeCount, 0);  // a prototype never wakes
  GameObject* copy = engine.instantiate(*proto);
  EXPECT_EQ(copy->getComponent<Probe>()->label, "pop");
  // The copy goes into the engine's running scene and has already woken, exactly once, when
  // instantiate returns; no frame is stepped in between.
  EXPECT_EQ(copy->getComponent<Probe>()->awakeCount, 1);
  EXPECT_EQ(Templates::nameOf(copy), "");
}

// Loads 1000 objects, enough to need several frames, and records the progress after each one.
TEST_F(Loader, AnAsynchronousLoadBuildsAPiecePerFrameAndReportsProgress) {
  std::string text = "objects:\n";
  for (int i = 0; i < 1000; ++i) text += "  - {name: O" + std::to_string(i) + ", components: [{class: Probe, count: " + std::to_string(i) + "}]}\n";
  std::string path = ::testing::TempDir() + "/Big.yaml";
  FILE* f = std::fopen(path.c_str(), "w");
  std::fputs(text.c_str(), f);
  std::fclose(f);
  // The job is made later, when the scene is loaded, so the function keeps its own copy of the
  // path.
  engine.registerScene("Big", [path] { return sceneFileJob(path); });
  auto op = engine.loadSceneAsync("Big");
  std::vector<float> progress;
  // The limit of 20 frames makes a load that never ends fail at the assertion below instead of
  // hanging the test.
  for (int i = 0; i < 20 && !op->done; ++i) {
    engine.step(1.0f / 60);
    progress.push_back(op->progress);
  }
  ASSERT_TRUE(op->done);
  EXPECT_FALSE(op->failed);
  // One value is recorded per frame, so at least four values mean that the work was spread over at
  // least four frames.
  EXPECT_GE(progress.size(), 4u);
  // Progress may stand still between two frames but must not go back.
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
  EXPECT_EQ(engine.activeScene().name(), "Big");
  EXPECT_EQ(engine.activeScene().objectCount(), 1000u);
  // O999 is the last object in the text, so finding it with its count shows that the end of the
  // file was built too.
  EXPECT_EQ(engine.find("O999")->getComponent<Probe>()->count, 999);
}

// Tries the same broken file through loadScene and through loadSceneAsync. Neither may replace the
// scene that is already running.
TEST_F(Loader, ASceneWithErrorsDoesNotLoadAndTheGameStaysWhereItWas) {
  std::string dir = ::testing::TempDir() + "/scenes_bad";
  std::filesystem::create_directories(dir);
  auto write = [&](const char* name, const char* text) {
    FILE* f = std::fopen((dir + "/" + name).c_str(), "w");
    std::fputs(text, f);
    std::fclose(f);
  };
  write("Good.yaml", "objects:\n  - {name: Here, components: [{class: Probe}]}\n");
  write("Bad.yaml", "objects:\n  - name: Broken\n    components: [{class: Nope}]\n");
  registerSceneFolder(engine, dir);
  // A working scene has to be active first, otherwise there would be nothing to show that the game
  // stayed where it was.
  ASSERT_TRUE(engine.loadSceneNow("Good"));
  engine.loadScene("Bad");
  engine.step(1.0f / 60);
  EXPECT_EQ(engine.activeScene().name(), "Good");
  EXPECT_TRUE(engine.find("Here"));
  EXPECT_TRUE(loggedContains("Bad.yaml:3:26: Broken Nope: unknown class 'Nope'")) << ::testing::PrintToString(logged());
  auto op = engine.loadSceneAsync("Bad");
  frames(3);
  // done means that the load has ended, not that it worked, so callers have to look at failed as
  // well.
  EXPECT_TRUE(op->done);
  EXPECT_TRUE(op->failed);
  EXPECT_EQ(engine.activeScene().name(), "Good");
}

// Loads one path three times with a rewrite before the third. The parse may be reused while the
// file stays the same, but the rewritten file must give the new objects.
TEST_F(Loader, AFileChangedOnDiskIsReadAgainOnItsNextLoad) {
  std::string path = ::testing::TempDir() + "/Changing.yaml";
  auto write = [&](const char* text) {
    FILE* f = std::fopen(path.c_str(), "w");
    std::fputs(text, f);
    std::fclose(f);
  };
  write("objects:\n  - {name: First}\n");
  Scene a("a"), b("b"), c("c");
  LoadErrors errors;
  ASSERT_TRUE(loadSceneFile(path, a, errors));
  ASSERT_TRUE(loadSceneFile(path, b, errors));  // from the kept parse
  // The rewrite follows the earlier loads at once and has another length, so the loader must
  // notice a change even when little time has passed.
  write("objects:\n  - {name: Second}\n  - {name: Third}\n");
  ASSERT_TRUE(loadSceneFile(path, c, errors));
  EXPECT_TRUE(a.findPath("First") && b.findPath("First"));
  EXPECT_TRUE(c.findPath("Second") && c.findPath("Third"));
  // First must be gone: the new content replaces the kept parse and is not added to it.
  EXPECT_FALSE(c.findPath("First"));
}

TEST_F(Loader, AnUnreadableFileIsAClearErrorNotACrash) {
  engine.registerScene("S", [] {
    return sceneFileJob("");  // unreadable: a clear error, no crash
  });
  // The failure comes back as a plain false, and the reason is found in the log.
  EXPECT_FALSE(engine.loadSceneNow("S"));
  EXPECT_TRUE(loggedContains("cannot read the file"));
}
