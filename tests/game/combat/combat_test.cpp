/*
 * Checks when a gun launches its bullets and when those bullets disappear. Time advances in fixed
 * steps of 0.02 s, so step counts place each check just before or after a due moment. The gun
 * stays inactive until a test has set it up, and switching it on starts its schedule.
 */
#include "engine/scene/templates.hpp"
#include "game/combat/Bullet.hpp"
#include "game/combat/firebullet.hpp"
#include "tests/game/creatures/creatures_fixture.hpp"

using namespace orca;

namespace {

struct GunTest : game::testing::CreaturesFixture {
  game::firebullet* gun = nullptr;

  GunTest() {
    Templates::addText("Shot", R"(
name: Shot
components:
  - {class: SphereCollider, radius: 0.05}
  - {class: Rigidbody, useGravity: false}
  - {class: Bullet, lifeTime: 3}
)");
    GameObject* o = make("Gun");
    o->setActive(false);
    gun = o->addComponent<game::firebullet>();
    gun->bullet = Templates::get("Shot");
    gun->attackpoint = o;
    gun->adio = o->addComponent<AudioSource>();
    gun->speed = 100;
  }
  ~GunTest() override { Templates::clear(); }

  int shots() const {
    int n = 0;
    // The bullet template held by the gun is not among the objects visited, so the count starts at
    // 0.
    engine.forEachObject([&](GameObject& o) { n += o.getComponent<game::Bullet>() != nullptr; });
    return n;
  }
};

TEST_F(GunTest, HoldFlagKeepsTheScheduleButLaunchesNothingUntilTheNextTickAfterItClears) {
  gun->enable = true;
  gun->gameObject().setActive(true);
  steps(250);  // ticks at 1, 3 and 5 seconds, all held
  EXPECT_EQ(shots(), 0);
  gun->enable = false;  // at 5.0 s: nothing at once
  // 95 steps reach 6.9 s, just short of the tick at 7 s.
  steps(95);
  EXPECT_EQ(shots(), 0);
  steps(10);  // the tick at 7 s fires
  EXPECT_EQ(shots(), 1);
}

TEST_F(GunTest, SwitchingTheGunOffAndOnKeepsOneSchedule) {
  gun->gameObject().setActive(true);
  steps(10);
  for (int i = 0; i < 3; ++i) {
    gun->gameObject().setActive(false);
    gun->gameObject().setActive(true);
  }
  steps(95);  // 2.1 s after the first enabling: one shot, not one per enabling
  EXPECT_EQ(shots(), 1);
}

TEST_F(GunTest, BulletLastsItsLifeTimeOrUntilItHitsSomething) {
  GameObject* a = Templates::instantiate("Shot", {0, 0, 0}, quat(1, 0, 0, 0));
  a->getComponent<game::Bullet>()->lifeTime = 0.5f;
  // 24 steps are 0.48 s and 26 are 0.52 s, on either side of the 0.5 s lifetime.
  steps(24);
  EXPECT_EQ(shots(), 1);
  steps(2);
  EXPECT_EQ(shots(), 0);

  GameObject* wall = make("Wall");
  wall->transform().setPosition({0, 0, 2});
  wall->addComponent<BoxCollider>()->size = {4, 4, 0.2f};
  GameObject* b = Templates::instantiate("Shot", {0, 0, 0}, quat(1, 0, 0, 0));
  steps(1);
  // At 20 units a second the bullet covers 0.4 a step and meets the wall's face at 1.9 after about
  // five steps.
  b->getComponent<Rigidbody>()->setVelocity({0, 0, 20});
  for (int i = 0; i < 20 && shots() == 1; ++i) steps(1);
  EXPECT_EQ(shots(), 0);
  EXPECT_LT(engine.time.time, 2.0);  // long before its 3 seconds were up
}

}  // namespace
