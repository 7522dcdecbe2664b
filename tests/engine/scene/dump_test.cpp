/*
 * Checks that dumpScene and dumpObject write text from which the same objects can be loaded again.
 * The fixture's roundTrip loads a text, dumps it, loads the dump and compares a second dump with
 * the first; single tests then look at particular values and references. The last test does the
 * same one level down, with parseData and emitData on a plain tree.
 */
#include <gtest/gtest.h>

#include "engine/scene/data.hpp"
#include "tests/engine/scene/scene_fixture.hpp"

using namespace orca;
using sample::Probe;

namespace {

struct Dump : sample::SceneTest {
  // Loads, dumps, loads the dump and dumps again: both dumps must be the same text.
  std::string roundTrip(const std::string& text) {
    auto first = load(text);
    std::string dump1 = dumpScene(*first);
    auto second = load(dump1);
    std::string dump2 = dumpScene(*second);
    // Equal dumps show that the format is stable, not that nothing was lost: a value dropped by
    // the first dump is missing from both. Tests therefore also check the dump or the scene loaded
    // from it.
    EXPECT_EQ(dump1, dump2);
    EXPECT_EQ(first->objectCount(), second->objectCount());
    return dump1;
  }
};

}  // namespace

TEST_F(Dump, EveryKindOfValueSurvivesADumpAndReload) {
  defineShape("Ring");
  Templates::addText("Bubble", "name: Bubble\ncomponents: [{class: Probe}]\n");
  std::string dump = roundTrip(R"(
objects:
  - name: "Scene 1: the start"
    tag: "true"
    layer: 3
    active: false
    transform: {position: [0.1, -2, 1e-7], rotation: [10, 200, 30], scale: [1, 0.5, 1]}
    components:
      - class: Probe
        enabled: false
        flag: true
        count: -2147483648
        speed: 0.3
        precise: 0.1
        label: "a \"quoted\"\nline: with # and 'marks'"
        v2: [1, 2]
        v3: [0.1, 0.2, 0.3]
        v4: [1, 2, 3, 4]
        rot: [0, 0, 1, 0]
        tint: [0.2, 0.4, 0.6, 0.8]
        mood: Angry
        numbers: [1, 2, 3]
        lines: [{who: "3", delay: 1.5, speaker: "Scene 1: the start/Kid"}, {who: ""}]
        main: {who: null}
        target: {template: Bubble}
        peer: {object: "Scene 1: the start/Kid", class: Probe, index: 1}
        any: "Scene 1: the start/Kid"
        shape: Ring
    children:
      - name: Kid
        components: [{class: Probe, label: first}, {class: Probe, label: second}]
  - name: "42"
)");
  // The values are read from a scene loaded from the dump, not from the source text.
  auto s = load(dump);
  Probe* p = s->findPath("Scene 1: the start")->getComponent<Probe>();
  EXPECT_EQ(p->label, "a \"quoted\"\nline: with # and 'marks'");
  // Kid has two Probes and index counts from 0, so index 1 is the one labelled second.
  EXPECT_EQ(p->peer->label, "second");
  // Compares pointers: the reference leads to the registered template itself, not to a copy.
  EXPECT_EQ(p->target.get(), Templates::get("Bubble"));
  // Text that looks like a number, as here and in the object named 42, must come back as the same
  // text.
  EXPECT_EQ(p->lines[0].who, "3");
  EXPECT_FLOAT_EQ(p->speed, 0.3f);
  EXPECT_TRUE(s->findPath("42"));
  EXPECT_EQ(s->findPath("Scene 1: the start")->tag, "true");
}

TEST_F(Dump, FieldsThatKeepTheirDefaultsAreLeftOut) {
  auto s = load("objects:\n  - {name: A, components: [{class: Probe, count: 3}]}\n");
  // The whole text is compared, so an extra default, such as a layer or a transform, would fail
  // the test.
  EXPECT_EQ(dumpScene(*s), "objects:\n  - name: A\n    components:\n      - class: Probe\n        count: 3\n");
}

TEST_F(Dump, ACopyOfATemplateIsWrittenOutInFull) {
  Templates::addText("Fish", "name: Fish\ncomponents: [{class: Probe, target: Fish/Tail}]\nchildren: [{name: Tail}]\n");
  std::string dump = roundTrip("objects:\n  - {template: Fish, name: F1, overrides: [{class: Probe, count: 4}]}\n");
  // The copy is renamed F1, so the template's own path Fish/Tail has to be written as F1/Tail.
  EXPECT_NE(dump.find("target: F1/Tail"), std::string::npos) << dump;
  EXPECT_EQ(dump.find("template"), std::string::npos) << dump;
}

TEST_F(Dump, ATemplateThatRefersToItsOwnRootDumpsAsItsFileSays) {
  Templates::addText("Buoy", "name: Buoy\ncomponents: [{class: Probe, target: Buoy}]\n");
  // Seen from inside the template, the reference to its root is an ordinary object path, not a
  // reference to a template.
  const std::string dump = dumpObject(*Templates::get("Buoy"));
  EXPECT_NE(dump.find("target: Buoy"), std::string::npos) << dump;
  EXPECT_EQ(dump.find("template"), std::string::npos) << dump;
  // An object elsewhere that refers to the template still names the template.
  auto s = load("objects:\n  - {name: A, components: [{class: Probe, target: {template: Buoy}}]}\n");
  EXPECT_NE(dumpScene(*s).find("template: Buoy"), std::string::npos) << dumpScene(*s);
}

TEST_F(Dump, ALiveSceneChangedDuringPlayDumpsItsCurrentState) {
  engine.registerScene("S", [] { return std::unique_ptr<SceneLoadJob>(); });
  GameObject* a = make("A");
  auto* p = a->addComponent<Probe>();
  p->count = 12;
  p->target = make("B", &a->transform());
  std::string dump = dumpScene(engine.activeScene());
  auto s = load(dump);
  // The target must be the B of the reloaded scene, found by its path A/B, and not the live object
  // that was dumped.
  EXPECT_EQ(s->findPath("A")->getComponent<Probe>()->target.get(), s->findPath("A/B"));
  EXPECT_EQ(s->findPath("A")->getComponent<Probe>()->count, 12);
}

TEST_F(Dump, EmittedTreesParseBackToTheSameTree) {
  DataNode n;
  std::string err;
  // Holds scalars that change meaning without quotes: "true" would become a bool, "#c" a comment,
  // "- z" a list item, and " lead" would lose its space. In this raw string \x01 is an escape for
  // the YAML parser.
  const char* text = R"(a: [1, "2", ~, true, "true", "", "x: y", "- z", "#c", " lead", "tab\there"]
b:
  - {c: 1}
  - []
  - {}
  - - nested
"odd key: 1": "\x01"
)";
  ASSERT_TRUE(parseData(text, n, err)) << err;
  DataNode back;
  std::string emitted = emitData(n);
  ASSERT_TRUE(parseData(emitted, back, err)) << err << "\n" << emitted;
  // Emitting the reparsed tree must give the same text; the checks below make sure that the first
  // emit had not already lost quotes or spaces.
  EXPECT_EQ(emitData(back), emitted);
  const DataNode* a = back.get("a");
  ASSERT_TRUE(a && a->isList());
  EXPECT_TRUE(a->items[1].quoted);
  EXPECT_TRUE(a->items[2].isNull());
  EXPECT_EQ(a->items[4].scalar, "true");
  EXPECT_TRUE(a->items[4].quoted);
  EXPECT_EQ(a->items[9].scalar, " lead");
  EXPECT_EQ(back.get("odd key: 1")->scalar, "\x01");
}
