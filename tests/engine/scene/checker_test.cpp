/*
 * Checks that mistakes in scene and template text are reported at the exact place, with the object
 * path and field they concern. Most tests pass text to the fixture's errorsOf and compare the
 * returned LoadErrors, either field by field or as formatted text. The largest test puts one
 * faulty line at a time into an otherwise valid scene; the others cover the outer shape of a file,
 * templates and their copies, and checkText, which must leave the scene and the templates as they
 * were.
 */
#include <gtest/gtest.h>

#include "tests/engine/scene/scene_fixture.hpp"

using namespace orca;

namespace {

// One faulty line and the single error it must cause.
struct Broken {
  const char* what;
  const char* badLine;   // replaces the line "#BAD" in the scene below
  int line, column;      // where the error must point
  const char* path;      // object path in the error
  const char* field;     // "Class.field" or "" in the error
  const char* message;   // a fragment of the message
};

// A valid scene; each case replaces one line of it.
const char* kScene = R"(objects:
  - name: Root
    components:
      - class: Probe
        precise: 1
#BAD
    children:
      - name: Child
        components: [{class: Probe}]
      - name: Twin
      - name: Twin
)";

const Broken kCases[] = {
    {"unknown class", "      - class: Missing", 6, 16, "Root", "Missing", "unknown class 'Missing'"},
    {"unknown field", "        speeed: 2", 6, 9, "Root", "Probe.speeed", "unknown field"},
    {"bool of the wrong type", "        flag: maybe", 6, 15, "Root", "Probe.flag", "expected true or false, found 'maybe'"},
    {"int given a fraction", "        count: 1.5", 6, 16, "Root", "Probe.count", "expected a whole number"},
    {"int out of range", "        count: 99999999999", 6, 16, "Root", "Probe.count", "out of range"},
    {"float given text", "        speed: fast", 6, 16, "Root", "Probe.speed", "expected a number, found 'fast'"},
    {"quoted number is text", "        speed: \"2\"", 6, 16, "Root", "Probe.speed", "expected a number"},
    {"vector number too big for a float", "        v3: [1e39, 0, 0]", 6, 14, "Root", "Probe.v3", "number 1e39 is out of range"},
    {"vector by name too big", "        v2: {x: 0, y: -4e38}", 6, 23, "Root", "Probe.v2", "number -4e38 is out of range"},
    {"rotation too big", "        rot: [0, 1e39, 0]", 6, 18, "Root", "Probe.rot", "number 1e39 is out of range"},
    {"quaternion too big", "        rot: [0, 0, 0, 1e39]", 6, 24, "Root", "Probe.rot", "out of range"},
    {"colour too big", "        tint: [1e39, 0, 0, 1]", 6, 16, "Root", "Probe.tint", "number 1e39 is out of range"},
    {"position too big", "    transform: {position: [1e39, 0, 0]}", 6, 28, "Root", "transform.position", "out of range"},
    {"scale too big", "    transform: {scale: [1, 1, 1e39]}", 6, 31, "Root", "transform.scale", "out of range"},
    {"angles too big", "    transform: {rotation: [1e39, 0, 0]}", 6, 28, "Root", "transform.rotation", "out of range"},
    {"vector too short", "        v3: [1, 2]", 6, 13, "Root", "Probe.v3", "expected [x, y, z]"},
    {"rotation of five numbers", "        rot: [1, 2, 3, 4, 5]", 6, 14, "Root", "Probe.rot", "Euler angles"},
    {"colour not a colour", "        tint: red", 6, 15, "Root", "Probe.tint", "expected a colour"},
    {"enumeration member by name", "        mood: Sleepy", 6, 15, "Root", "Probe.mood", "'Sleepy' is not a member of Mood (Calm = 0, Angry = 2)"},
    {"enumeration member by number", "        mood: 1", 6, 15, "Root", "Probe.mood", "1 is not a member of Mood"},
    {"list where a map belongs", "        main: [1]", 6, 15, "Root", "Probe.main", "expected a map of Line fields"},
    {"unknown field of a record", "        main: {who: A, volume: 3}", 6, 24, "Root", "Probe.main.volume", "unknown field of Line"},
    {"wrong type inside a list", "        lines: [{who: A}, {delay: soon}]", 6, 35, "Root", "Probe.lines[1].delay", "expected a number"},
    {"string given a map", "        label: {a: 1}", 6, 16, "Root", "Probe.label", "expected text, found a map"},
    {"dangling path", "        target: Root/Nobody", 6, 17, "Root", "Probe.target", "dangling path: no object 'Nobody' under 'Root'"},
    {"dangling top-level path", "        target: Elsewhere", 6, 17, "Root", "Probe.target", "no object 'Elsewhere' at the top level"},
    {"ambiguous path", "        target: Root/Twin", 6, 17, "Root", "Probe.target", "ambiguous: 2 objects named 'Twin' under 'Root'"},
    {"object without the component", "        peer: Root/Child/..", 6, 15, "Root", "Probe.peer", "no object '..'"},
    {"missing asset", "        shape: Blob", 6, 16, "Root", "Probe.shape", "missing asset: no shape named 'Blob'"},
    {"missing template", "        target: {template: Ghost}", 6, 28, "Root", "Probe.target", "no template named 'Ghost'"},
    {"reference of two kinds", "        target: {template: A, object: B}", 6, 17, "Root", "Probe.target", "either a template or an object path"},
    {"unknown object key", "    colour: blue", 6, 5, "Root", "", "unknown key 'colour' in an object"},
    {"bad layer", "    layer: 40", 6, 12, "Root", "", "expected a layer 0..31"},
    {"bad active flag", "    active: sometimes", 6, 13, "Root", "", "expected true or false"},
    {"bad transform key", "    transform: {pos: [1, 2, 3]}", 6, 17, "Root", "transform.pos", "unknown key"},
    {"bad transform value", "    transform: {scale: big}", 6, 24, "Root", "transform.scale", "expected [x, y, z]"},
    {"component not a map", "      - Probe", 6, 9, "Root", "", "a component is a map"},
    {"component enabled flag", "        enabled: 2", 6, 18, "Root", "Probe.enabled", "expected true or false"},
    {"syntax error", "        count: [1, 2", 7, 13, "", "", "end of sequence flow not found"},
};

}  // namespace

struct Checker : sample::SceneTest {};

TEST_F(Checker, EachKindOfMistakeIsReportedWithItsLineColumnObjectAndField) {
  // With one shape defined, the missing asset case fails on the name Blob and not because there
  // are no shapes at all.
  defineShape("Ring");
  for (const Broken& c : kCases) {
    std::string text = kScene;
    // Only the four characters of the marker are replaced. It stands at column 1 and its newline
    // stays, so badLine brings its own indentation and no line break.
    text.replace(text.find("#BAD"), 4, c.badLine);
    LoadErrors errors = errorsOf(text);
    // Exactly one error: a mistake must not set off follow-up errors. It also guards errors[0]
    // below.
    ASSERT_EQ(errors.size(), 1u) << c.what << ": " << (errors.empty() ? "no error" : errors[0].str());
    const LoadError& e = errors[0];
    EXPECT_EQ(e.line, c.line) << c.what << ": " << e.str();
    EXPECT_EQ(e.column, c.column) << c.what << ": " << e.str();
    EXPECT_EQ(e.objectPath, c.path) << c.what << ": " << e.str();
    // Joins class and field with a dot only when both are there: "Probe" and "speeed" give
    // "Probe.speeed", a field without a class stays "transform.position", and an unknown class
    // without a field gives "Missing".
    std::string field = e.className + (e.field.empty() ? "" : (e.className.empty() ? "" : ".") + e.field);
    EXPECT_EQ(field, c.field) << c.what << ": " << e.str();
    EXPECT_NE(e.str().find(c.message), std::string::npos) << c.what << ": " << e.str();
    // rfind with position 0 tests for a prefix, here "test.yaml:6:16:" for the unknown class. The
    // closing colon keeps a column of 1 from matching 16.
    EXPECT_EQ(e.str().rfind("test.yaml:" + std::to_string(c.line) + ":" + std::to_string(c.column) + ":", 0), 0u)
        << e.str();
  }
}

TEST_F(Checker, AReferenceToAComponentTheObjectLacksNamesTheClass) {
  // B comes after the reference to it. The expected message says that B lacks a Probe, not that
  // the path dangles, so references are resolved with later objects already known.
  auto errors = errorsOf("objects:\n  - name: A\n    components: [{class: Probe, peer: B}]\n  - name: B\n");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].str(), "test.yaml:3:39: A Probe.peer: object 'B' has no Probe");
}

TEST_F(Checker, EveryErrorOfAFileIsReportedNotOnlyTheFirst) {
  auto errors = errorsOf(R"(objects:
  - name: A
    components:
      - {class: Probe, count: x}
      - {class: Nope}
  - name: B
    children: [{name: C, components: [{class: Probe, speed: y}]}]
)");
  // A bad field, an unknown class and a bad field in a nested child: none of them may stop the
  // check, and the errors come in the order of the file.
  ASSERT_EQ(errors.size(), 3u);
  EXPECT_EQ(errors[0].line, 4);
  EXPECT_EQ(errors[1].line, 5);
  EXPECT_EQ(errors[2].objectPath, "B/C");
}

TEST_F(Checker, TheFileItselfMustHaveTheRightShape) {
  // Messages that begin with a place pin it as well: in "  - {name: a/b}" the name starts at
  // column 12. The unclosed list in the last case is only required to give an error that names the
  // file.
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {"- a\n- b\n", "1:1: a scene file is a map with a list of objects, found a list"},
      {"objects: 3\n", "1:10: objects are a list, found '3'"},
      {"objects: []\nlights: on\n", "2:1: unknown key 'lights'"},
      {"objects:\n  - 7\n", "2:5: an object is a map"},
      {"objects:\n  - {tag: Player}\n", "an object needs a name"},
      {"objects:\n  - {name: a/b}\n", "2:12: a/b: an object's name cannot contain '/'"},
      {"objects:\n  - name: A\n    name: B\n", "3:5: key 'name' appears twice"},
      {"objects:\n  - name: [x\n", "test.yaml:"},
  };
  for (auto& c : cases) {
    auto errors = errorsOf(c.text);
    // More than one error is allowed here; only the first is compared.
    ASSERT_FALSE(errors.empty()) << c.text;
    EXPECT_NE(errors[0].str().find(c.message), std::string::npos) << errors[0].str();
  }
  EXPECT_TRUE(errorsOf("").empty());  // an empty file is an empty scene
}

TEST_F(Checker, TemplateProblemsAreFoundInTheTemplateAndAtItsCopies) {
  // Faulty templates can be added; their problems show up when they are checked or copied.
  Templates::addText("Loop", "name: Loop\nchildren: [{template: Loop}]\n", "Loop.yaml");
  Templates::addText("Bad", "name: Bad\ncomponents: [{class: Probe, count: no}]\n", "Bad.yaml");
  Templates::addText("Good", "name: Good\ncomponents: [{class: Probe}]\nchildren: [{name: Tail}]\n", "Good.yaml");
  LoadErrors loop;
  EXPECT_FALSE(Templates::check("Loop", loop));
  ASSERT_FALSE(loop.empty());
  EXPECT_NE(loop[0].str().find("Loop.yaml:2:23: Loop/Loop: template 'Loop' contains a copy of itself"), std::string::npos)
      << loop[0].str();
  // A copy of a broken template gives one error at the copy, 2:15, which quotes the template's
  // first error with its own file and place, so both ends can be found.
  auto bad = errorsOf("objects:\n  - template: Bad\n");
  ASSERT_EQ(bad.size(), 1u);
  EXPECT_NE(bad[0].str().find("test.yaml:2:15: Bad: template 'Bad' has errors; the first: Bad.yaml:2:36: Bad Probe.count: expected a whole number"), std::string::npos)
      << bad[0].str();
  // An override without an object key applies to the template's root; otherwise its path starts
  // with the root's name, as in Good/Tail. Tail exists but has no components, which tells a
  // missing component apart from the dangling path Good/Fin.
  struct Case {
    const char* copy;
    const char* message;
  } cases[] = {
      {"{template: Good, overrides: [{object: Good/Fin, class: Probe}]}", "dangling path in the template"},
      {"{template: Good, overrides: [{class: Other}]}", "the template's object has no Other to override"},
      {"{template: Good, overrides: [{class: Probe, nope: 1}]}", "Good Probe.nope: unknown field"},
      {"{template: Good, overrides: [{object: Good/Tail, class: Probe}]}", "no Probe to override"},
      {"{template: Good, extra: 1}", "unknown key 'extra' in a template copy"},
      {"{template: Ghost}", "no template named 'Ghost'"},
  };
  for (auto& c : cases) {
    auto errors = errorsOf(std::string("objects:\n  - ") + c.copy + "\n");
    ASSERT_EQ(errors.size(), 1u) << c.copy;
    EXPECT_NE(errors[0].str().find(c.message), std::string::npos) << errors[0].str();
  }
}

TEST_F(Checker, CheckingAFileKeepsNothing) {
  LoadErrors errors;
  EXPECT_TRUE(checkText("objects:\n  - {name: A}\n", "a.yaml", ContentKind::Scene, errors));
  EXPECT_TRUE(checkText("name: T\ncomponents: [{class: Probe}]\n", "t.yaml", ContentKind::Template, errors));
  EXPECT_FALSE(checkText("name: T\ncomponents: [{class: Probe, count: z}]\n", "t.yaml", ContentKind::Template, errors));
  // The list is shared by the three calls, so a size of 1 also shows that the two valid texts
  // added nothing.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].str(), "t.yaml:2:36: T Probe.count: expected a whole number, found 'z'");
  // The scene text with object A passed its check, yet the active scene must stay empty; likewise
  // the valid template T must not be registered.
  EXPECT_EQ(engine.activeScene().objectCount(), 0u);
  EXPECT_FALSE(Templates::has("T"));
}
