// The combat kit's rules: damage and its floor of 1, experience and levels, which side a
// projectile hurts, and the bomb's area damage.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/kits/combat/bullet_status.hpp"
#include "engine/kits/combat/combat_sides.hpp"
#include "engine/kits/combat/status.hpp"
#include "engine/kits/register_kits.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/register_physics.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "engine/ui/register_ui.hpp"
#include "tests/support/testing.hpp"

using namespace orca;

namespace {

struct CombatKitTest : ::testing::Test, orca::testing::EngineFixture {
  CombatKitTest() {
    // The comma expression runs the registrations while initialising a static, so they happen once
    // per process however many tests build this fixture.
    static bool once = (registerUi(), registerPhysics(), registerKits(), true);
    (void)once;
    PhysicsWorld::ensure(engine);
    make("GM")->tag = "GameManager";
  }
  // Builds a character that physics can touch but not move: the body is kinematic and without
  // gravity, so it stays at the given position while frames run.
  Status* fighter(const std::string& tag, vec3 at = vec3(0)) {
    GameObject* o = make(tag + " fighter");
    o->tag = tag;
    o->transform().setPosition(at);
    o->addComponent<SphereCollider>()->radius = 0.5f;
    auto* rb = o->addComponent<Rigidbody>();
    rb->isKinematic = true;
    rb->useGravity = false;
    return o->addComponent<Status>();
  }
  // Builds a projectile worth 30 damage that hangs still at the given place. Its collider is a
  // trigger, so it reports overlaps without pushing anything, and shooterTag decides whom it may
  // hurt.
  BulletStatus* shot(const std::string& side, vec3 at) {
    GameObject* o = make("Shot");
    o->transform().setPosition(at);
    auto* c = o->addComponent<SphereCollider>();
    c->isTrigger = true;
    c->radius = 0.2f;
    auto* rb = o->addComponent<Rigidbody>();
    rb->isKinematic = true;
    rb->useGravity = false;
    auto* b = o->addComponent<BulletStatus>();
    b->shooterTag = side;
    b->totalDamage = 30;
    return b;
  }
};

TEST_F(CombatKitTest, ALandedHitTakesAtLeastOneWhateverTheDefenceAndNoneWhenItDoesNotLand) {
  struct Case {
    const char* what;
    int attack, def, effective;
    bool evade, guard, invulnerable;
    int taken;
  };
  // A landed hit takes (attack - def) * effective / 100, with 1 as the least: (30 - 10) * 200 /
  // 100 = 40, while 10 - 500 and an effectiveness of 0 both end at 1. Evading, guarding and being
  // invulnerable give 0 instead, so the floor does not apply to them.
  for (Case c : {Case{"plain", 30, 10, 100, false, false, false, 20},
                 Case{"weak to the element", 30, 10, 200, false, false, false, 40},
                 Case{"defence above the attack", 10, 500, 100, false, false, false, 1},
                 Case{"immune to the element", 30, 10, 0, false, false, false, 1},
                 Case{"evaded", 30, 10, 100, true, false, false, 0},
                 Case{"guarded", 30, 10, 100, false, true, false, 0},
                 Case{"invulnerable", 30, 10, 100, false, false, true, 0}}) {
    SCOPED_TRACE(c.what);
    Status* s = fighter("Enemy");
    s->health = 100;
    s->def = c.def;
    // Index 1 matches the element passed to OnDamage below; a different index would leave the
    // case's effectiveness unused.
    s->elementEffective[1] = c.effective;
    // Only 0 and 100 are used, which keeps the random evasion out of the result.
    s->evadeChance = c.evade ? 100 : 0;
    s->guard = c.guard;
    s->invulnerable = c.invulnerable;
    EXPECT_EQ(s->OnDamage(c.attack, 1), c.taken);
    EXPECT_FLOAT_EQ(s->health, 100.0f - static_cast<float>(c.taken));
    // Removal is deferred, so a frame runs to take this fighter away before the next case makes
    // its own.
    engine.destroy(&s->gameObject());
    frames(1);
  }
}

TEST_F(CombatKitTest, HealthReachingZeroKillsOnceAndTheDeadTakeNothing) {
  Status* s = fighter("Enemy");
  s->health = 20;
  s->def = 0;
  frames(1);
  // With no defence the hit equals the remaining health, which checks that exactly 0 counts as
  // dead.
  EXPECT_EQ(s->OnDamage(20, 0), 20);
  EXPECT_TRUE(s->isDead());
  EXPECT_FLOAT_EQ(s->health, 0.0f);
  EXPECT_EQ(s->OnDamage(50, 0), 0);
}

TEST_F(CombatKitTest, ExperiencePastTheNeedLevelsUpOncePerThreshold) {
  struct Case {
    int gain, level, exp, maxExp;
  };
  // 100 to level 2, then 125 to level 3, then 156 to level 4.
  for (Case c : {Case{99, 1, 99, 100}, Case{100, 2, 0, 125}, Case{230, 3, 5, 156}, Case{400, 4, 19, 195}}) {
    SCOPED_TRACE(c.gain);
    Status* s = fighter("Player");
    s->maxExp = 100;
    // Starting almost dead makes the refill to maxHealth on a level-up visible.
    s->health = 1;
    // Each level subtracts its need and carries the rest over. A gain of 230 leaves 130 after the
    // first 100, then 5 after the next 125, which is level 3 with 156 needed. A gain of 400 passes
    // all three thresholds and keeps 400 - 100 - 125 - 156 = 19.
    s->GainEXP(c.gain);
    EXPECT_EQ(s->level, c.level);
    EXPECT_EQ(s->exp, c.exp);
    EXPECT_EQ(s->maxExp, c.maxExp);
    if (c.level > 1) EXPECT_FLOAT_EQ(s->health, s->maxHealth);
    engine.destroy(&s->gameObject());
    frames(1);
  }
}

TEST_F(CombatKitTest, AProjectileHurtsOnlyTheOtherSide) {
  struct Case {
    const char* shooter;
    const char* target;
    bool hurts;
  };
  // Player and Ally count as one side against Enemy, and an untagged shooter opposes no one here.
  for (Case c : {Case{"Player", "Enemy", true}, Case{"Player", "Player", false}, Case{"Player", "Ally", false},
                 Case{"Ally", "Enemy", true}, Case{"Enemy", "Player", true}, Case{"Enemy", "Ally", true},
                 Case{"Enemy", "Enemy", false}, Case{"Untagged", "Enemy", false}}) {
    SCOPED_TRACE(std::string(c.shooter) + " -> " + c.target);
    EXPECT_EQ(combat::opposes(c.shooter, c.target), c.hurts);
  }
  Status* player = fighter("Player", {0, 0, 0});
  Status* enemy = fighter("Enemy", {5, 0, 0});
  player->def = enemy->def = 0;
  // Each shot starts on top of a fighter of its own side, so the overlap is certain and only the
  // side rule can prevent the damage.
  BulletStatus* own = shot("Player", {0, 0, 0});
  BulletStatus* theirs = shot("Enemy", {5, 0, 0});
  frames(3);
  EXPECT_FLOAT_EQ(player->health, 100.0f);  // its own side's shot passes
  EXPECT_FLOAT_EQ(enemy->health, 100.0f);
  EXPECT_FALSE(own->gameObject().removalPending());
  EXPECT_FALSE(theirs->gameObject().removalPending());
  // The same shot now overlaps an opponent: 100 - 30 = 70, taken once although three frames run.
  own->transform().setPosition({5, 0, 0});
  frames(3);
  EXPECT_FLOAT_EQ(enemy->health, 70.0f);
  // Both projectiles share a name, so finding the enemy's one shows that the spent one has left
  // the scene.
  EXPECT_EQ(engine.find("Shot"), &theirs->gameObject());  // the player's shot is gone
}

TEST_F(CombatKitTest, ABombDamagesEachOpposingColliderInItsRadiusOnce) {
  Status* near = fighter("Enemy", {2, 0, 0});
  // A child collider with the Enemy tag but no Status of its own; its hit is charged to the
  // parent's Status.
  GameObject* second = make("Second collider", &near->gameObject().transform());
  second->tag = "Enemy";
  second->transform().setLocalPosition({0, 1.5f, 0});
  second->addComponent<BoxCollider>();
  Status* far = fighter("Enemy", {30, 0, 0});
  Status* player = fighter("Player", {-2, 0, 0});
  for (Status* s : {near, far, player}) s->def = 0;
  // Both near fighters are about 3.6 units away (2 across, 3 down), well inside the radius of 6.
  // The player is therefore spared by side and the far enemy by distance.
  BulletStatus* bomb = shot("Player", {0, 3, 0});
  bomb->bombHitSetting.enable = true;
  bomb->bombHitSetting.bombRadius = 6;
  frames(1);
  // The first call clears the enable flag, which makes the second one do nothing. The near enemy
  // loses 2 * 30, leaving 40; a repeated blast would have taken more.
  bomb->ExplosionDamage();
  bomb->ExplosionDamage();  // spent: nothing more
  EXPECT_FALSE(bomb->bombHitSetting.enable);
  EXPECT_FLOAT_EQ(near->health, 40.0f);  // two colliders of one character: two hits
  EXPECT_FLOAT_EQ(far->health, 100.0f);
  EXPECT_FLOAT_EQ(player->health, 100.0f);
}

}  // namespace
