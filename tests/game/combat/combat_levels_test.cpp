// The combat levels' components: the health panel's bars, event conditions, respawners, pets and
// delayed projectiles.
#include "engine/kits/combat/attack_trigger.hpp"
#include "engine/kits/combat/bullet_status.hpp"
#include "engine/kits/combat/friend_ai.hpp"
#include "engine/scene/templates.hpp"
#include "game/combat/DelayBulletMove.hpp"
#include "game/combat/GlobalConditionC.hpp"
#include "game/combat/HealthBarC.hpp"
#include "game/combat/RespawnMonsterC.hpp"
#include "game/combat/SpawnPetC.hpp"
#include "game/combat/UpDownObjectC.hpp"
#include "tests/game/creatures/creatures_fixture.hpp"

using namespace orca;

namespace {

struct CombatLevelTest : game::testing::CreaturesFixture {
  // The templates and the event table are static and outlive a test's engine, so they are emptied
  // here to keep one test from changing the next.
  ~CombatLevelTest() override {
    Templates::clear();
    game::GlobalConditionC::eventVar.fill(0);
  }
  int countNamed(const std::string& name) const {
    int n = 0;
    // Objects already marked for removal are left out, while inactive ones count. A switched-off
    // template therefore adds one to the result.
    engine.forEachObject([&](GameObject& o) { n += o.name == name && !o.removalPending(); });
    return n;
  }
};

TEST_F(CombatLevelTest, HealthBarIsUnclampedPastFullAndEmptyAtZero) {
  GameObject* p = make("Hero");
  p->tag = "Player";
  Status* s = p->addComponent<Status>();
  s->maxHealth = 400;
  s->mana = 150;
  s->maxMana = 100;
  s->exp = 0;
  auto* bar = make("Panel")->addComponent<game::HealthBarC>();
  struct Case {
    float health, hp;
  };
  // A full bar is 160 wide and the width is health / maxHealth * 160: 800 of 400 gives 320 and 200
  // of 400 gives 80. Mana at 150 of 100 likewise gives 240, past the full width.
  for (Case c : {Case{400, 160}, Case{800, 320}, Case{200, 80}, Case{0, 0}}) {
    s->health = c.health;
    auto w = bar->widths(*s);
    EXPECT_FLOAT_EQ(w.hp, c.hp) << c.health;
    EXPECT_FLOAT_EQ(w.mp, 240.0f);
    EXPECT_FLOAT_EQ(w.exp, 0.0f);
  }
  EXPECT_EQ(game::HealthBarC::number(350), "350");
  EXPECT_EQ(game::HealthBarC::number(350.5f), "350.5");
  EXPECT_EQ(game::HealthBarC::number(5), "5");
  frames(1);
  EXPECT_EQ(bar->player.get(), p);  // found by tag when it woke
}

TEST_F(CombatLevelTest, ASpawnConditionSpawnsOnceOrEveryFrameWhileItHolds) {
  GameObject* prize = make("Prize");
  prize->setActive(false);
  struct Case {
    bool keepUpdate, destroyWhenPass;
    int copies;
  };
  for (Case c : {Case{false, true, 1}, Case{true, false, 5}}) {
    SCOPED_TRACE(c.keepUpdate);
    // The table is shared between passes, so the second case would start with its condition
    // already met without this reset.
    game::GlobalConditionC::eventVar[3] = 0;
    auto* cond = make("Condition")->addComponent<game::GlobalConditionC>();
    cond->eventId = 3;
    cond->conditionValue = 2;
    cond->targetObject = prize;
    cond->keepUpdate = c.keepUpdate;
    cond->destroyWhenPass = c.destroyWhenPass;
    frames(2);  // below the value: nothing
    EXPECT_EQ(countNamed("Prize"), 1);
    game::GlobalConditionC::eventVar[3] = 2;
    // This call makes the first copy. With keepUpdate the four frames that follow add one each, 1
    // + 4 = 5; in the other case the condition object is destroyed after its single copy.
    cond->CheckCondition();
    frames(4);
    EXPECT_EQ(countNamed("Prize") - 1, c.copies);
    EXPECT_EQ(countNamed("Condition"), c.destroyWhenPass ? 0 : 1);
    engine.forEachObject([&](GameObject& o) {
      // The template itself is spared, because the next pass counts its copies from one existing
      // Prize.
      if (&o != prize && (o.name == "Prize" || o.name == "Condition")) engine.destroy(&o);
    });
    frames(1);
  }
}

TEST_F(CombatLevelTest, AnEventIdOutsideTheTableIsReportedNotRead) {
  auto* cond = make("Condition")->addComponent<game::GlobalConditionC>();
  // The table's entries run from 0 to 19, so 20 is the first index past its end.
  cond->eventId = 20;
  frames(1);
  EXPECT_TRUE(loggedContains("eventId 20 is outside 0..19"));
  EXPECT_EQ(countNamed("Condition"), 1);
}

TEST_F(CombatLevelTest, ARespawnerWithoutPointsRemovesItselfAfterDelayAndOneSecond) {
  GameObject* eel = make("Eel");
  eel->setActive(false);
  auto* r = make("Respawner")->addComponent<game::RespawnMonsterC>();
  r->enemy = eel;
  r->delay = 2;
  // Removal is due at 2 + 1 = 3 s, so the checks sit on either side of it, at 2.9 and 3.1 s.
  seconds(2.9);
  EXPECT_EQ(countNamed("Respawner"), 1);
  seconds(0.2);
  EXPECT_EQ(countNamed("Respawner"), 0);
  EXPECT_EQ(countNamed("Eel"), 1);  // only the template
}

TEST_F(CombatLevelTest, ARespawnerBringsOneCopyBackNearAPointUnderTheTemplatesName) {
  GameObject* eel = make("Eel");
  eel->setActive(false);
  GameObject* point = make("Point");
  point->tag = "SpawnPoint";
  point->transform().setPosition({10, 0, 20});
  auto* r = make("Respawner")->addComponent<game::RespawnMonsterC>();
  r->enemy = eel;
  r->delay = 1;
  // The offset on x and z lies between 0 and 3, which puts the copy within 10 to 13 and 20 to 23.
  // Its height stays that of the point.
  r->randomPoint = 3;
  seconds(1.1);
  ASSERT_EQ(countNamed("Eel"), 2);
  GameObject* copy = nullptr;
  // The copy bears the template's exact name, so the pointer is what tells them apart.
  engine.forEachObject([&](GameObject& o) { if (o.name == "Eel" && &o != eel) copy = &o; });
  vec3 at = copy->transform().position();
  EXPECT_TRUE(at.x >= 10 && at.x <= 13 && at.z >= 20 && at.z <= 23 && at.y == 0);
  seconds(1.1);
  EXPECT_EQ(countNamed("Respawner"), 0);
}

struct PetTest : CombatLevelTest {
  GameObject* summoner = nullptr;
  PetTest() {
    Templates::addText("TestPet", R"(
name: TestPet
tag: Ally
components:
  - {class: Status}
  - {class: FriendAI}
)");
    Templates::addText("TestCall", R"(
name: TestCall
components:
  - {class: BulletStatus}
  - class: SpawnPetC
    petPrefab: {template: TestPet}
    autoSetLvStatus: true
    minStatus: {atk: 10, def: 4, matk: 6, mdef: 3, maxHealth: 90, maxMana: 20}
    maxStatus: {atk: 80, def: 30, matk: 60, mdef: 31, maxHealth: 600, maxMana: 121}
)");
    summoner = make("Summoner");
    summoner->tag = "Player";
    summoner->addComponent<Status>();
    summoner->addComponent<AttackTrigger>();
  }
  // Setup has to name the summoner before the frame runs, because the spawning component learns
  // from the BulletStatus whose level to use and who owns the pet. The pet is then read back from
  // the summoner's AttackTrigger.
  GameObject* summon(int level) {
    summoner->getComponent<Status>()->level = level;
    GameObject* call = Templates::instantiate("TestCall", vec3(0), quat(1, 0, 0, 0));
    call->getComponent<BulletStatus>()->Setup(*summoner);
    frames(1);
    return summoner->getComponent<AttackTrigger>()->pet.get();
  }
};

TEST_F(PetTest, APetHasMinStatusAtLevelOneAndMaxStatusAtMaxLevel) {
  struct Case {
    int level, atk, def, mdef, health, mana;
  };
  // Level 50 of 100: 10*50/99 + 80*49/99 = 5 + 39 (each part truncated).
  for (Case c : {Case{1, 10, 4, 3, 90, 20}, Case{100, 80, 30, 31, 600, 121}, Case{50, 44, 16, 16, 341, 69}}) {
    // The two weights are (100 - level) / 99 for the minimum and (level - 1) / 99 for the maximum,
    // so level 1 yields the pure minimum and level 100 the pure maximum. At level 50 health is 45
    // + 296 = 341; adding before truncating would give 342.
    SCOPED_TRACE(c.level);
    GameObject* pet = summon(c.level);
    ASSERT_NE(pet, nullptr);
    Status& s = *pet->getComponent<Status>();
    EXPECT_EQ(s.atk, c.atk);
    EXPECT_EQ(s.def, c.def);
    EXPECT_EQ(s.mdef, c.mdef);
    EXPECT_FLOAT_EQ(s.maxHealth, static_cast<float>(c.health));
    EXPECT_FLOAT_EQ(s.health, s.maxHealth);
    EXPECT_EQ(s.maxMana, c.mana);
    EXPECT_EQ(pet->getComponent<FriendAI>()->master.get(), summoner);
  }
}

TEST_F(PetTest, ASecondSummonEndsTheFirstPet) {
  // The Ref turns false once its object is gone, where a raw pointer would dangle.
  Ref<GameObject> first = summon(1);
  ASSERT_TRUE(first);
  GameObject* second = summon(1);  // the first pet's death runs, and it is gone by the frame's end
  EXPECT_FALSE(first);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(countNamed("TestPet"), 1);
  EXPECT_EQ(countNamed("TestCall"), 0);  // the summoning projectiles removed themselves
}

TEST_F(CombatLevelTest, ADelayedShotHitByAWallWhileWaitingIsRemovedWithoutMoving) {
  GameObject* wall = make("Wall");
  wall->tag = "Wall";
  wall->transform().setPosition({0, 0, 0});
  wall->addComponent<BoxCollider>()->size = vec3(4);
  // The shot starts inside the wall, so contact needs no movement.
  GameObject* shot = mover("Shot", "Untagged", {0, 0, 0}, 0.3f);
  shot->getComponent<SphereCollider>()->isTrigger = true;
  shot->addComponent<BulletStatus>();
  shot->addComponent<game::DelayBulletMove>()->delay = 1;
  Ref<GameObject> alive = shot;
  steps(1);  // the first physics step meets the wall, long before the second of waiting is over
  EXPECT_FALSE(alive);
}

TEST_F(CombatLevelTest, UpDownWithZeroDurationReversesEveryFrame) {
  auto* u = make("Bobber")->addComponent<game::UpDownObjectC>();
  u->duration = 0;
  steps(1);
  // A duration of 0 has run out at every step, so the sign flips each time: -5 after the first
  // step, 5 after the second.
  EXPECT_FLOAT_EQ(u->moveY, -5.0f);
  steps(1);
  EXPECT_FLOAT_EQ(u->moveY, 5.0f);
}

}  // namespace
