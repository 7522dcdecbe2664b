/*
 * Plays out what happens when bodies enter trigger volumes: fish are eaten, boats sunk, health
 * picked up, hazards touched and a tank's gun woken. The player waits far off and is moved in, so
 * that each contact starts at a known step. Results are read from the game manager's kills and
 * counter, from the player's health, and from which objects still exist. Delays are counted in
 * steps of 0.02 s, with checks shortly before and after the moment something is due.
 */
#include "engine/audio/audio_source.hpp"
#include "engine/audio/sound_clip.hpp"
#include "engine/scene/templates.hpp"
#include "game/combat/firebullet.hpp"
#include "game/creatures/PlayerDamage.hpp"
#include "game/creatures/destroyboat.hpp"
#include "game/creatures/fishhealth.hpp"
#include "game/creatures/increasehealth.hpp"
#include "game/creatures/tankdamage.hpp"
#include "tests/game/creatures/creatures_fixture.hpp"

using namespace orca;

namespace {

// Clear of the trigger volumes, which stand at the origin and reach at most 2 units from it.
const vec3 kAway{0, 0, -20};

struct PreyTest : game::testing::CreaturesFixture {
  game::GameManager* gm = nullptr;
  GameObject* player = nullptr;
  Status* status = nullptr;

  PreyTest() {
    // The manager comes first, and this player is created before any other object tagged "Player",
    // which the pickup test depends on.
    gm = gameManager();
    player = mover("Player", "Player", kAway);
    status = player->addComponent<Status>();
    auto* anim = player->addComponent<Animator>();
    anim->controller = game::testing::orcaTestController();
  }
  int kills() const { return gm->kills; }
  std::string counter() const { return gm->hudPopupManager->fishcounter->text; }

  game::fishhealth* fish(vec3 at) {
    auto* f = volume<game::fishhealth>("Fish", at);
    // A child of the fish, so it disappears with it; inactive, so that activeSelf() later proves
    // the fish turned it on.
    GameObject* blood = make("Blood", &f->transform());
    blood->setActive(false);
    f->blood = blood;
    return f;
  }
  game::PlayerDamage* hazard(vec3 at, int damage) {
    auto* h = volume<game::PlayerDamage>("Hazard", at);
    h->damage = damage;
    h->gameObject().addComponent<AudioSource>()->playOnAwake = false;
    // 4410 samples at 44100 a second make a clip of 0.1 s.
    h->hurt = SoundClip::fromFloat("Hurt", std::vector<float>(4410, 0.1f), 1, 44100);
    return h;
  }
};

TEST_F(PreyTest, EatenFishCountsAKillShowsBloodAndGoesAfterOneSecond) {
  game::fishhealth* f = fish({0, 0, 0});
  GameObject* blood = f->blood.get();
  // Gives the new components a step to start before anything touches them.
  steps(1);
  moveTo(player, {0, 0, 0});
  EXPECT_EQ(kills(), 1);
  EXPECT_EQ(counter(), "1");
  EXPECT_EQ(gm->score, 200);
  EXPECT_TRUE(blood->activeSelf());
  EXPECT_TRUE(player->getComponent<Animator>()->getCurrentStateInfo(0).isName("fisheat"));
  // With the step inside moveTo this makes 49 steps, or 0.98 s, so the fish is still there. Three
  // more reach 1.04 s.
  steps(48);
  EXPECT_NE(engine.find("Fish"), nullptr);
  steps(3);
  EXPECT_EQ(engine.find("Fish"), nullptr);
  EXPECT_EQ(kills(), 1);
  EXPECT_TRUE(noMissingReference());
}

TEST_F(PreyTest, FishCountsOncePerEntryAndOnlyForThePlayer) {
  fish({0, 0, 0});
  GameObject* shark = mover("Shark", "Enemy", kAway);
  steps(1);
  // The shark enters the same volume first, which shows that the tag decides and not the mere
  // contact.
  moveTo(shark, {0, 0, 0});
  EXPECT_EQ(kills(), 0);
  moveTo(player, {0, 0, 0});
  steps(10);  // staying inside is one entry
  EXPECT_EQ(kills(), 1);
  moveTo(player, kAway);
  moveTo(player, {0, 0, 0});  // back within the second: a second kill
  EXPECT_EQ(kills(), 2);
  EXPECT_EQ(counter(), "2");
}

TEST_F(PreyTest, BoatSunkByTheFinsLeavesItsWreckAndCountsAKill) {
  GameObject* boat = make("Boat");
  // Position and turn differ from those of the range at the origin, so a wreck with this pose can
  // only have taken it from the boat.
  boat->transform().setPositionAndRotation({1, 0, 0}, math::euler(0, 45, 0));
  auto* sink = volume<game::destroyboat>("BoatRange", {0, 0, 0});
  GameObject* wreck = make("Wreck");
  wreck->setActive(false);
  sink->destroy = wreck;
  sink->gm = gm;
  sink->destroyparent = boat;
  GameObject* fins = mover("Fins", "fins", kAway);
  steps(1);
  moveTo(player, {0, 0, 0});  // the body is no fin
  EXPECT_EQ(kills(), 0);
  moveTo(fins, {0, 0, 0});
  EXPECT_EQ(kills(), 1);
  // The kill counts at once, but the objects are looked up only after a further step.
  steps(1);
  EXPECT_EQ(engine.find("Boat"), nullptr);
  int wrecks = 0;
  engine.forEachObject([&](GameObject& o) {
    // Leaves out the inactive original and takes names that begin with "Wreck", so just the copies
    // are counted.
    if (&o != wreck && o.name.rfind("Wreck", 0) == 0) {
      ++wrecks;
      EXPECT_TRUE(math::approximately(o.transform().position(), vec3(1, 0, 0)));
      EXPECT_NEAR(o.transform().eulerAngles().y, 45.0f, 1e-3f);
    }
  });
  EXPECT_EQ(wrecks, 1);
}

TEST_F(PreyTest, HealthPickupTable) {
  struct Case {
    float before, after;
  };
  // The cases follow three bands: up to 300 gains 100, above 300 and up to 500 is filled to 500,
  // and more than 500 is left alone. So 300 gives 400 but 301 gives 500, and even -40 becomes 60.
  for (Case c : {Case{250, 350}, Case{350, 500}, Case{450, 500}, Case{500, 500}, Case{620, 620}, Case{300, 400},
                 Case{301, 500}, Case{-40, 60}}) {
    SCOPED_TRACE(c.before);
    EXPECT_FLOAT_EQ(game::increasehealth::healed(c.before), c.after);
  }
}

TEST_F(PreyTest, HealthPickupHealsThePlayerFoundAtStartAndIsUsedUpEvenWhenFull) {
  for (float before : {250.0f, 500.0f}) {
    SCOPED_TRACE(before);
    status->health = before;
    volume<game::increasehealth>("Pickup", {0, 0, 0});
    GameObject* other = mover("Other", "Player", kAway);  // a second "Player": not the one found first
    other->addComponent<Status>()->health = 10;
    steps(1);
    // The second player touches the pickup, yet the first one's health changes: whoever enters
    // sets it off, and the healing goes to the player looked up at start.
    moveTo(other, {0, 0, 0});
    EXPECT_FLOAT_EQ(status->health, game::increasehealth::healed(before));
    EXPECT_FLOAT_EQ(other->getComponent<Status>()->health, 10);
    steps(1);
    EXPECT_EQ(engine.find("Pickup"), nullptr);
    // Removed so that the next round again has one player when its pickup starts.
    engine.destroy(other);
    steps(1);
  }
}

TEST_F(PreyTest, HazardHurtsThePlayerKillingOnlyBelowZero) {
  struct Case {
    float health;
    int damage;
    bool dies;
  };
  // A Ref turns false once its object is gone, whereas the plain status pointer would be left
  // dangling.
  Ref<Status> alive = status;
  // 100 - 100 = 0 is survived and 100 - 101 = -1 is not. The deadly case must stay last, since no
  // player is left after it.
  for (Case c : {Case{100, 100, false}, Case{100, 30, false}, Case{100, 101, true}}) {
    SCOPED_TRACE(c.damage);
    status->health = c.health;
    hazard({0, 0, 0}, c.damage);
    steps(1);
    moveTo(player, {0, 0, 0});  // a death removes the player at the end of this frame
    EXPECT_EQ(!alive, c.dies);
    if (alive) {
      EXPECT_FLOAT_EQ(status->health, c.health - static_cast<float>(c.damage));
    }
    EXPECT_EQ(engine.find("Hazard"), nullptr);  // removed at the end of that frame too
    EXPECT_NE(engine.find("Hazard hurt"), nullptr);  // while the hurt sound plays on
    if (c.dies) break;
    moveTo(player, kAway);
  }
  EXPECT_EQ(engine.find("Player"), nullptr);
  steps(10);
  EXPECT_EQ(engine.find("Hazard hurt"), nullptr);  // the 0.1 s clip is over
}

TEST_F(PreyTest, HazardTouchedByAnythingElseGoesTwoSecondsLater) {
  hazard({0, 0, 0}, 50);
  GameObject* rock = mover("Rock", "Untagged", kAway);
  steps(1);
  moveTo(rock, {0, 0, 0});
  EXPECT_FLOAT_EQ(status->health, 100);
  // With the step of the contact this is 98 steps, or 1.96 s; three more pass the two seconds.
  steps(97);
  EXPECT_NE(engine.find("Hazard"), nullptr);
  steps(3);
  EXPECT_EQ(engine.find("Hazard"), nullptr);
}

// Adds an inactive gun 30 units away and a range that wakes it when the player stays inside.
// Shells come from a template given as text, and as templates outlive the test, the destructor
// clears them.
struct TankTest : PreyTest {
  game::firebullet* gun = nullptr;

  TankTest() {
    Templates::addText("Shell", R"(
name: Shell
components:
  - {class: SphereCollider, radius: 0.05}
  - {class: Rigidbody, useGravity: false}
)");
    GameObject* gunObject = make("Gun");
    gunObject->transform().setPosition({0, 0, 30});
    // Inactive before the component is added, so that firing is not scheduled until the range
    // turns the gun on.
    gunObject->setActive(false);
    gun = gunObject->addComponent<game::firebullet>();
    gun->bullet = Templates::get("Shell");
    gun->attackpoint = gunObject;
    gun->adio = gunObject->addComponent<AudioSource>();
    gun->speed = 500;
    gun->enable = true;
    volume<game::tankdamage>("TankRange", {0, 0, 0}, vec3(4))->gun = gunObject;
  }
  ~TankTest() override { Templates::clear(); }

  int shots() const {
    int n = 0;
    // Counts shells that exist now, which equals shots fired only as long as none has been
    // removed.
    engine.forEachObject([&](GameObject& o) { n += o.getComponent<SphereCollider>() && o.name.find("Shell") != std::string::npos; });
    return n;
  }
  // Steps until the gun shows (the range reports the player staying from its second step).
  void enterRange() {
    moveTo(player, {0, 0, 0});
    for (int i = 0; i < 3 && !gun->gameObject().activeSelf(); ++i) steps(1);
    // An ASSERT in a helper ends only the helper; the calling test runs on.
    ASSERT_TRUE(gun->gameObject().activeSelf());
    // The flag runs against its name: false while the gun may fire, true when the player has left.
    EXPECT_FALSE(gun->enable);
  }
};

TEST_F(TankTest, GunShowsAndFiresOnlyWhileThePlayerStaysInRange) {
  steps(100);
  EXPECT_EQ(shots(), 0);
  enterRange();
  steps(47);  // the first shot comes 1 second after the gun came on, then one every 2 seconds
  EXPECT_EQ(shots(), 0);
  steps(4);
  EXPECT_EQ(shots(), 1);
  steps(100);
  EXPECT_EQ(shots(), 2);

  moveTo(player, kAway);
  EXPECT_FALSE(gun->gameObject().activeSelf());
  EXPECT_TRUE(gun->enable);
  // Six seconds, enough for three more shots had leaving the range not stopped them.
  steps(300);
  EXPECT_EQ(shots(), 2);

  enterRange();  // back in range: the same schedule fires again at its next tick
  // Two seconds hold just one tick of the schedule, wherever in it the player came back.
  steps(100);
  EXPECT_EQ(shots(), 3);
  EXPECT_TRUE(noMissingReference());
}

TEST_F(TankTest, ShellIsLaunchedFromTheMuzzleAlongItsForwardAxis) {
  gun->gameObject().transform().setEulerAngles({0, 90, 0});  // facing +x
  // Sets by hand what the range would set, so no player is needed.
  gun->enable = false;
  gun->gameObject().setActive(true);
  // 1.04 s, just past the first shot and well before the second, so there is one shell to find.
  steps(52);
  GameObject* flying = nullptr;
  engine.forEachObject([&](GameObject& o) {
    // Asking for the Rigidbody here is what lets the checks below use it without a further test.
    if (o.name.find("Shell") != std::string::npos && o.getComponent<Rigidbody>()) flying = &o;
  });
  ASSERT_NE(flying, nullptr);
  // One push of 500 during one 0.02 s step on a body of mass 1.
  EXPECT_NEAR(flying->getComponent<Rigidbody>()->velocity().x, 500 * 0.02f, 0.05f);
  EXPECT_NEAR(flying->getComponent<Rigidbody>()->velocity().z, 0.0f, 1e-3f);
}

}  // namespace

namespace {

TEST_F(PreyTest, EnemyDeathCountsAKillOnTheGameManager) {
  GameObject* shark = mover("Shark", "Enemy", {5, 0, 0});
  Status* s = shark->addComponent<Status>();
  steps(1);
  // Called directly, without any damage, to show that dying itself reports the kill.
  s->Death();
  EXPECT_EQ(kills(), 1);
  EXPECT_EQ(counter(), "1");
  steps(1);
  EXPECT_EQ(engine.find("Shark"), nullptr);
}

}  // namespace
