/*
 * Registers templates from text or from a folder, then checks the prototypes built from them and
 * the copies made of those. A prototype is kept outside the running scene and never wakes, while a
 * copy goes into the active scene and wakes there. Broken, unknown and self-containing templates
 * must give an error and not an object.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "tests/engine/scene/scene_fixture.hpp"

using namespace orca;
using sample::Probe;

struct TemplatesTest : sample::SceneTest {};

TEST_F(TemplatesTest, CopiesWakeInTheRunningSceneAndPointAtTheirOwnParts) {
  Templates::addText("Fish", R"(
name: Fish
transform: {position: [1, 0, 0]}
components: [{class: Probe, target: Fish/Tail, peer: Fish/Tail}]
children:
  - name: Tail
    components: [{class: Probe, label: tail}]
)");
  GameObject* proto = Templates::get("Fish");
  ASSERT_TRUE(proto);
  EXPECT_EQ(proto->getComponent<Probe>()->awakeCount, 0);
  EXPECT_EQ(engine.find("Fish"), nullptr);  // prototypes are not in the scene
  GameObject* a = Templates::instantiate("Fish");
  // A position and rotation given here replace the template's own, so b stands at (0, 5, 0) while
  // a keeps (1, 0, 0).
  GameObject* b = Templates::instantiate("Fish", vec3(0, 5, 0), quat(1, 0, 0, 0));
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->scene(), &engine.activeScene());
  EXPECT_EQ(a->transform().position(), vec3(1, 0, 0));
  EXPECT_EQ(b->transform().position(), vec3(0, 5, 0));
  EXPECT_EQ(a->getComponent<Probe>()->awakeCount, 1);
  // The template's path Fish/Tail must lead to the copy's own child. With two copies of the same
  // name in the scene, looking the path up there could find the wrong one.
  EXPECT_EQ(a->getComponent<Probe>()->target.get(), &a->transform().child(0)->gameObject());
  EXPECT_EQ(b->getComponent<Probe>()->peer->label, "tail");
  EXPECT_EQ(b->getComponent<Probe>()->peer.get(), b->transform().child(0)->gameObject().getComponent<Probe>());
  EXPECT_EQ(Templates::get("Fish"), proto);  // built once
}

TEST_F(TemplatesTest, ABrokenOrUnknownTemplateGivesNoneAndOneLogLine) {
  Templates::addText("Bad", "name: Bad\ncomponents: [{class: Nope}]\n", "Bad.yaml");
  EXPECT_EQ(Templates::instantiate("Bad"), nullptr);
  // Asking for the broken template a second time gives null again but must not repeat its error,
  // which the count below checks.
  EXPECT_EQ(Templates::instantiate("Bad"), nullptr);
  EXPECT_EQ(Templates::instantiate("Ghost"), nullptr);
  int lines = 0;
  // Each line equal to the whole message adds 1. Nope begins at column 22 of the second line.
  for (auto& l : logged()) lines += l == "Bad.yaml:2:22: Bad Nope: unknown class 'Nope'";
  EXPECT_EQ(lines, 1);
  EXPECT_TRUE(loggedContains("Template 'Ghost' does not exist"));
  EXPECT_EQ(engine.activeScene().objectCount(), 0u);
}

// Egg and Hen only point at each other's prototypes, so both can be built. A and B hold each other
// as children, so building either one would never end and has to be refused.
TEST_F(TemplatesTest, TemplatesMayReferToEachOtherButNotContainThemselves) {
  Templates::addText("Egg", "name: Egg\ncomponents: [{class: Probe, target: {template: Hen}}]\n");
  Templates::addText("Hen", "name: Hen\ncomponents: [{class: Probe, target: {template: Egg}}]\n");
  GameObject* egg = Templates::get("Egg");
  GameObject* hen = Templates::get("Hen");
  ASSERT_TRUE(egg && hen);
  EXPECT_EQ(egg->getComponent<Probe>()->target.get(), hen);
  EXPECT_EQ(hen->getComponent<Probe>()->target.get(), egg);
  Templates::addText("A", "name: A\nchildren: [{template: B}]\n");
  Templates::addText("B", "name: B\nchildren: [{template: A}]\n");
  LoadErrors errors;
  EXPECT_FALSE(Templates::check("A", errors));
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors[0].message.find("template 'A' contains a copy of itself"), std::string::npos) << errors[0].str();
}

TEST_F(TemplatesTest, ForgettingFilesKeepsTemplatesBuiltIntoCode) {
  std::string dir = ::testing::TempDir() + "/templates_forget";
  std::filesystem::create_directories(dir);
  FILE* f = std::fopen((dir + "/Rock.yaml").c_str(), "w");
  std::fputs("name: Rock\n", f);
  std::fclose(f);
  Templates::addFolder(dir);
  Templates::addText("Fader", "name: Fader\n");
  ASSERT_TRUE(Templates::get("Rock") && Templates::get("Fader"));
  // Drops the templates that came from the folder, even one already built like Rock, and keeps
  // those added as text.
  Templates::forgetFiles();
  EXPECT_FALSE(Templates::has("Rock"));
  EXPECT_TRUE(Templates::get("Fader"));
}
