/*
 * Checks how PlayerManager applies the stored "PlayerSelect" to a combat rig, or to a spawner when
 * the scene has no rig yet. The fixture builds one rig and two sets of character parts, where an
 * index of 0 or 1 means the same character in each list. Tests call start() directly instead of
 * running a frame, so they can change the preference and apply it again on the same objects.
 */
#include <memory>

#include "engine/anim/animator.hpp"
#include "engine/kits/combat/attack_trigger.hpp"
#include "engine/kits/combat/status.hpp"
#include "engine/kits/combat/third_person_controller.hpp"
#include "engine/ui/image.hpp"
#include "game/combat/SkillScript.hpp"
#include "game/combat/SpawnPlayerC.hpp"
#include "game/frontend/PlayerManager.hpp"
#include "tests/game/frontend/frontend_bench.hpp"

namespace game::testing {
namespace {

using orca::Prefs;

// A rig as a combat scene builds it, both characters' parts beside it.
struct Rig : FrontendBench {
  PlayerManager* pm = nullptr;
  orca::GameObject* rig = nullptr;
  // The two controllers are empty and are told apart only by which object the animator points to.
  std::shared_ptr<orca::AnimatorController> first = std::make_shared<orca::AnimatorController>();
  std::shared_ptr<orca::AnimatorController> second = std::make_shared<orca::AnimatorController>();

  Rig() {
    pm = make("PlayerManager")->addComponent<PlayerManager>();
    rig = make("Thirdperson");
    // The components sit on the rig object itself, where the tests look them up with
    // getComponent().
    rig->addComponent<orca::Animator>();
    rig->addComponent<orca::Status>();
    rig->addComponent<orca::AttackTrigger>();
    rig->addComponent<SkillScript>();
    rig->addComponent<orca::ThirdPersonController>();
    pm->Thirdperson = rig;
    pm->KongAnim = first;
    pm->Godzillaanim = second;
    for (int c = 0; c < 2; ++c) {
      const std::string n = std::to_string(c);
      // Only the model is a child of the rig; the attack point, skill point and body are separate
      // objects.
      pm->Player.emplace_back(make("Model" + n, &rig->transform()));
      pm->Player.back()->setActive(false);
      pm->Attackpoint.emplace_back(make("Attack" + n));
      pm->Skillpoint.emplace_back(make("Skill" + n));
      pm->DeadBody.emplace_back(make("Dead" + n));
    }
    // There are two pictures for each of the three buttons: character c sees picture 2 * b + c on
    // button b, so the second character's last button shows Picture5.
    for (int i = 0; i < 6; ++i) pm->spriteimages.push_back(picture("Picture" + std::to_string(i)));
    for (int b = 0; b < 3; ++b) pm->buttonsprite.emplace_back(&rect("Button" + std::to_string(b))->gameObject());
  }
  std::string shown(int button) const {
    return pm->buttonsprite[static_cast<size_t>(button)]->getComponent<orca::Image>()->sprite->name;
  }
  // The result is dereferenced without a check, which relies on the constructor having added the
  // component.
  orca::AttackTrigger& attack() const { return *rig->getComponent<orca::AttackTrigger>(); }
  orca::ThirdPersonController& move() const { return *rig->getComponent<orca::ThirdPersonController>(); }
};

TEST_F(Rig, TheStoredChoiceSetsTheRigUpAsTheFirstOrTheSecondCharacter) {
  struct Case {
    const char* name;
    int select;  // -1: a fresh install
    int c;
    float turn, delay;
    const char* pictures[3];
  } cases[] = {
      {"fresh install", -1, 0, 50, 1.0f, {"Picture0", "Picture2", "Picture4"}},
      {"the first", 0, 0, 50, 1.0f, {"Picture0", "Picture2", "Picture4"}},
      {"the second", 1, 1, 180, 1.2f, {"Picture1", "Picture3", "Picture5"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // Clearing the preferences lets the -1 row run with no "PlayerSelect" at all, which must give
    // the same result as a stored 0.
    Prefs::deleteAll();
    if (k.select >= 0) Prefs::setInt("PlayerSelect", k.select);
    // All rows share one rig, so the models are switched off again to give each row the same
    // starting state.
    for (auto& m : pm->Player) m->setActive(false);
    pm->start();
    EXPECT_EQ(rig->getComponent<orca::Animator>()->controller, k.c == 0 ? first : second);
    EXPECT_TRUE(pm->Player[static_cast<size_t>(k.c)]->activeSelf());
    // With two characters, 1 - c is the other one: 0 gives 1 and 1 gives 0.
    EXPECT_FALSE(pm->Player[static_cast<size_t>(1 - k.c)]->activeSelf());
    EXPECT_EQ(rig->getComponent<orca::Status>()->deathBody.get(), pm->DeadBody[static_cast<size_t>(k.c)].get());
    EXPECT_EQ(attack().attackPoint.get(), pm->Attackpoint[static_cast<size_t>(k.c)].get());
    EXPECT_EQ(attack().skillPoint.get(), pm->Skillpoint[static_cast<size_t>(k.c)].get());
    // SkillScript is given the attack point, the same object as the attack trigger's, and not the
    // skill point.
    EXPECT_EQ(rig->getComponent<SkillScript>()->attackpoint.get(), pm->Attackpoint[static_cast<size_t>(k.c)].get());
    EXPECT_FLOAT_EQ(attack().firstAttackDelay, k.delay);
    EXPECT_FLOAT_EQ(move().movingTurnSpeed, k.turn);
    EXPECT_FLOAT_EQ(move().stationaryTurnSpeed, k.turn);
    for (int b = 0; b < 3; ++b) EXPECT_EQ(shown(b), k.pictures[b]) << b;
  }
}

TEST_F(Rig, AnUnknownChoiceLeavesTheRigAsTheSceneBuiltIt) {
  Prefs::setInt("PlayerSelect", 2);
  // The values are read before start() so that the checks compare with what the rig had, not with
  // fixed numbers.
  const float turn = move().movingTurnSpeed, delay = attack().firstAttackDelay;
  pm->start();
  EXPECT_FALSE(pm->Player[0]->activeSelf());
  EXPECT_FALSE(pm->Player[1]->activeSelf());
  EXPECT_EQ(rig->getComponent<orca::Animator>()->controller, nullptr);
  EXPECT_FLOAT_EQ(move().movingTurnSpeed, turn);
  EXPECT_FLOAT_EQ(attack().firstAttackDelay, delay);
  EXPECT_TRUE(loggedContains("PlayerSelect 2 names no character"));
}

TEST_F(Rig, ASceneThatCopiesItsPlayerInGetsTheChosenCharactersRig) {
  // Without a rig of its own, the manager hands the chosen entry of `rigs` to the spawner as its
  // player.
  pm->Thirdperson = nullptr;
  auto* spawner = make("PlayerSpawn")->addComponent<SpawnPlayerC>();
  pm->spawn = &spawner->gameObject();
  pm->rigs = {make("FirstRig"), make("SecondRig")};
  Prefs::setInt("PlayerSelect", 1);
  pm->start();
  EXPECT_EQ(spawner->player.get(), pm->rigs[1].get());
  // Choosing again on the same spawner shows that start() replaces a player set earlier.
  Prefs::setInt("PlayerSelect", 0);
  pm->start();
  EXPECT_EQ(spawner->player.get(), pm->rigs[0].get());
}

}  // namespace
}  // namespace game::testing
