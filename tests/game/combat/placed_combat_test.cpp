// The pieces the combat arenas' rigs and props are made of: an object kept for a rematch, aimed
// shooting, a mount, the giants' legacy clips, the whirl that travels with its caller and its
// arms that share its damage.
#include "engine/anim/animation.hpp"
#include "engine/core/scene.hpp"
#include "engine/input/key_code.hpp"
#include "engine/kits/combat/attack_trigger.hpp"
#include "engine/kits/combat/bullet_status.hpp"
#include "engine/kits/combat/follow_camera.hpp"
#include "engine/kits/combat/third_person_controller.hpp"
#include "engine/physics/character_controller.hpp"
#include "game/combat/BulletChildGetDamageC.hpp"
#include "game/combat/BulletSetParentC.hpp"
#include "game/combat/DontDestroyOnloadC.hpp"
#include "game/combat/GlobalConditionC.hpp"
#include "game/combat/MountLegacyC.hpp"
#include "game/combat/SetAnimationSpeedC.hpp"
#include "game/combat/SwitchAimModeC.hpp"
#include "game/combat/UpperBodyAnimationMixC.hpp"
#include "tests/game/creatures/creatures_fixture.hpp"

using namespace orca;

namespace {

struct PlacedCombatTest : game::testing::CreaturesFixture {
  // Objects waiting for removal are not counted, so a copy that has given way no longer shows even
  // before it is deleted.
  int countNamed(const std::string& name) const {
    int n = 0;
    engine.forEachObject([&](GameObject& o) { n += o.name == name && !o.removalPending(); });
    return n;
  }
  // A clip that moves `target`'s local position to `to` over one second.
  static AssetPtr<AnimationClip> clip(const std::string& name, const std::string& target, vec3 to,
                                      WrapMode wrap = WrapMode::Loop, int layer = 0) {
    auto c = std::make_shared<AnimationClip>();
    c->name = name;
    c->wrapMode = wrap;
    c->layer = layer;
    // The track runs in a straight line from the origin, so a position tells how far the clip has
    // played: with a target of z = 2, z = 0.5 means a quarter of a second at normal speed. The
    // target is a path below the object that holds the Animation.
    c->motion.tracks = {PropertyTrack{"position", target, {{0, vec3(0)}, {1, to}}}};
    return c;
  }
  // The Player tag is what lets this object ride the mount, and the speed of 5 is the baseline
  // that the mount tests compare against.
  GameObject* fighter(const std::string& name = "Giant") {
    GameObject* g = make(name);
    g->tag = "Player";
    g->addComponent<CharacterController>()->radius = 0.5f;
    g->addComponent<ThirdPersonController>()->moveSpeed = 5;
    return g;
  }
};

// --- Kept for a rematch -------------------------------------------------------------------

TEST_F(PlacedCombatTest, AKeptObjectOutlivesReloadsOfItsSceneOnceAndLeavesForAnother) {
  // The function runs again at each load, so every reload of the arena brings a fresh Keeper to
  // compete with the kept one. The menu's Keeper has the same name but no component, which shows
  // that a plain namesake is left alone.
  engine.registerScene("Arena", sceneFromCode([](Scene& s) { s.create("Keeper")->addComponent<game::DontDestroyOnloadC>(); }));
  engine.registerScene("Menu", sceneFromCode([](Scene& s) { s.create("Keeper"); }));
  ASSERT_TRUE(engine.loadSceneNow("Arena"));
  frames(1);
  GameObject* kept = engine.find("Keeper");
  ASSERT_NE(kept, nullptr);
  // Living in the persistent scene is what lets the object survive the unloading of the arena.
  EXPECT_EQ(kept->scene(), &engine.persistentScene());
  Ref<GameObject> first(kept);
  // The second pass shows that the kept object still wins after it has already displaced one copy.
  for (int load = 0; load < 2; ++load) {
    ASSERT_TRUE(engine.loadSceneNow("Arena"));
    frames(1);
    EXPECT_EQ(countNamed("Keeper"), 1) << "load " << load;  // the fresh copy gave way
    EXPECT_EQ(engine.find("Keeper"), first.get());
  }
  ASSERT_TRUE(engine.loadSceneNow("Menu"));
  frames(2);
  EXPECT_FALSE(first);  // gone: nothing of the arena stays in the menu
  EXPECT_EQ(countNamed("Keeper"), 1);  // the menu's own
}

TEST_F(PlacedCombatTest, ObjectsOfOneNameKeptForDifferentScenesDoNotDisplaceEachOther) {
  // Both cameras share a name and both ask to be kept. If the name alone decided, the reef's
  // camera would give way to the harbour's.
  engine.registerScene("Harbour", sceneFromCode([](Scene& s) { s.create("Cam")->addComponent<game::DontDestroyOnloadC>(); }));
  engine.registerScene("Reef", sceneFromCode([](Scene& s) { s.create("Cam")->addComponent<game::DontDestroyOnloadC>(); }));
  ASSERT_TRUE(engine.loadSceneNow("Harbour"));
  frames(1);
  ASSERT_TRUE(engine.loadSceneNow("Reef"));
  frames(2);
  GameObject* cam = engine.find("Cam");
  ASSERT_NE(cam, nullptr);  // the reef's own, kept; the harbour's left
  EXPECT_EQ(countNamed("Cam"), 1);
  // The home scene tells the two cameras apart, since their names are equal.
  EXPECT_EQ(cam->getComponent<game::DontDestroyOnloadC>()->home(), "Reef");
}

// --- Aimed shooting -----------------------------------------------------------------------

TEST_F(PlacedCombatTest, TabSwitchesToAimedShootingAndBack) {
  GameObject* g = fighter();
  auto* attack = g->addComponent<AttackTrigger>();
  attack->aimRange = 30;
  auto* aim = g->addComponent<game::SwitchAimModeC>();
  // The aim component is given no pointer to the camera or to the crosshair, so it has to find
  // both by itself.
  GameObject* camObj = make("Main Camera");
  auto* cam = camObj->addComponent<FollowCamera>();
  cam->target = g;
  // These starting values, with the aim range of 30, are what leaving the aimed mode must bring
  // back.
  cam->distance = 16;
  cam->pitch = 24;
  GameObject* hud = make("HUD");
  GameObject* cross = make("Crosshair", &hud->transform());
  cross->setActive(false);

  input->keyDown(KeyCode::Tab);
  frames(1);
  // The key is released over a frame of its own, so a toggle on release would undo the switch and
  // fail the checks below.
  input->keyUp(KeyCode::Tab);
  frames(1);
  EXPECT_TRUE(aim->aiming());
  EXPECT_FLOAT_EQ(attack->aimRange, 0);  // straight ahead
  EXPECT_FLOAT_EQ(cam->distance, 16 * game::SwitchAimModeC::kCloser);
  EXPECT_FLOAT_EQ(cam->pitch, game::SwitchAimModeC::kAimPitch);
  EXPECT_TRUE(cross->activeSelf());

  // Called directly, the switch takes effect without a frame, including the restored camera and
  // crosshair.
  aim->SwitchAim();
  EXPECT_FALSE(aim->aiming());
  EXPECT_FLOAT_EQ(attack->aimRange, 30);
  EXPECT_FLOAT_EQ(cam->distance, 16);
  EXPECT_FLOAT_EQ(cam->pitch, 24);
  EXPECT_FALSE(cross->activeSelf());

  // Aiming is switched on again first, so that disabling the component has something to restore.
  aim->SwitchAim();
  aim->setEnabled(false);  // a fighter switched off leaves the camera and its aim as they were
  frames(1);
  EXPECT_FLOAT_EQ(attack->aimRange, 30);
  EXPECT_FLOAT_EQ(cam->distance, 16);
}

// --- The mount ----------------------------------------------------------------------------

struct MountTest : PlacedCombatTest {
  GameObject* whale = nullptr;
  game::MountLegacyC* mount = nullptr;
  Animation* anim = nullptr;
  MountTest() {
    whale = make("Whale");
    whale->tag = "Mount";
    whale->transform().setPosition({10, 0, 0});
    // The trigger is centred on x = 10 with a radius of 3, so along the x axis it reaches from 7
    // to 13.
    auto* trigger = whale->addComponent<SphereCollider>();
    trigger->isTrigger = true;
    trigger->radius = 3;
    make("Body", &whale->transform());
    anim = whale->addComponent<Animation>();
    // With automatic play off, the clip that sounds out as playing is the mount's own choice.
    anim->playAutomatically = false;
    mount = whale->addComponent<game::MountLegacyC>();
    mount->idleAnimation = clip("idle", "Body", {0, 1, 0});
    mount->movingAnimation = clip("moving", "Body", {0, 2, 0});
    mount->ridingAnimation = clip("riding", "Body", {0, 3, 0});
    // Getting on and off play once and end after their second, which lets the mount move on to
    // another clip. The other three loop.
    mount->getOnAnimation = clip("getOn", "Body", {0, 4, 0}, WrapMode::Once);
    mount->getOffAnimation = clip("getOff", "Body", {0, 5, 0}, WrapMode::Once);
  }
};

TEST_F(MountTest, APlayerSwimmingInRidesItFasterAndGIsOff) {
  GameObject* g = fighter();
  // Ten units from the mount's centre, the fighter starts outside the trigger, so the later move
  // counts as an entry.
  g->transform().setPosition({0, 0, 0});
  steps(2);
  EXPECT_EQ(mount->playing(), "idle");
  EXPECT_EQ(mount->rider(), nullptr);

  moveTo(g, {9, 0, 0});
  steps(1);
  ASSERT_EQ(mount->rider(), g);
  // The whale becomes the child of its rider, not the reverse. The player's controller goes on
  // moving the player and the mount follows.
  EXPECT_EQ(whale->transform().parent(), &g->transform());
  EXPECT_NEAR(whale->transform().localPosition().y, -game::MountLegacyC::kSeatDepth, 1e-4f);
  EXPECT_NEAR(whale->transform().localPosition().z, game::MountLegacyC::kSeatAhead, 1e-4f);
  EXPECT_FLOAT_EQ(g->getComponent<ThirdPersonController>()->moveSpeed, 5 * game::MountLegacyC::kSpeedUp);
  EXPECT_EQ(mount->playing(), "getOn");
  // The get-on clip lasts 1 s, so 1.2 s is enough for it to give way to the riding clip.
  seconds(1.2);  // the get-on clip has played out; the rider stands
  EXPECT_EQ(mount->playing(), "riding");
  // The mount picks its moving clip from the rider's change of position; these ten moves of 0.2
  // supply it.
  for (int i = 0; i < 10; ++i) moveTo(g, g->transform().position() + vec3(0, 0, 0.2f));
  EXPECT_EQ(mount->playing(), "moving");
  EXPECT_NEAR(whale->transform().position().z, g->transform().position().z + game::MountLegacyC::kSeatAhead, 1e-3f);

  input->keyDown(KeyCode::G);
  frames(1);
  input->keyUp(KeyCode::G);
  EXPECT_EQ(mount->rider(), nullptr);
  EXPECT_EQ(whale->transform().parent(), nullptr);
  // A detached object needs a scene of its own again, and the whale must return to the active one.
  EXPECT_EQ(whale->scene(), &engine.activeScene());
  // The seat offset below the rider is taken back, so the whale is left level with the player.
  EXPECT_NEAR(whale->transform().position().y, g->transform().position().y, 1e-4f);
  EXPECT_FLOAT_EQ(g->getComponent<ThirdPersonController>()->moveSpeed, 5);
  EXPECT_EQ(mount->playing(), "getOff");
  // The player is still within the trigger after getting off. Remounting on mere contact would put
  // the rider straight back on.
  steps(5);
  EXPECT_EQ(mount->rider(), nullptr);  // still inside: staying on is no new entry
  seconds(1.2);
  EXPECT_EQ(mount->playing(), "idle");
}

TEST_F(MountTest, OnlyThePlayerGetsOnAndTheEndOfTheFightLetsItOff) {
  // The eel sits about 1.4 units from the centre, well inside the trigger, so its tag is what
  // keeps it off.
  GameObject* eel = mover("Eel", "Enemy", {9, 0, 1});
  steps(2);
  EXPECT_EQ(mount->rider(), nullptr);
  eel->transform().setPosition({30, 0, 0});
  GameObject* g = fighter();
  g->transform().setPosition({9, 0, 0});
  steps(2);
  ASSERT_EQ(mount->rider(), g);
  game::GlobalConditionC::freezeAll = true;  // the fight stands still
  frames(1);
  // The flag is static, so it is cleared straight after the frame to keep it out of the tests that
  // follow.
  game::GlobalConditionC::freezeAll = false;
  EXPECT_EQ(mount->rider(), nullptr);
  EXPECT_EQ(whale->transform().parent(), nullptr);
}

TEST_F(MountTest, ARiderBeatenWhileRidingLeavesTheMountBehind) {
  GameObject* g = fighter();
  g->transform().setPosition({9, 0, 0});
  steps(2);
  ASSERT_EQ(mount->rider(), g);
  // The whale is a child of the rider at this point and would be destroyed along with it unless
  // the mount lets go first.
  engine.destroy(g);  // as the death does: gone at the end of the frame
  frames(2);
  EXPECT_EQ(countNamed("Giant"), 0);
  EXPECT_EQ(countNamed("Whale"), 1);
  EXPECT_EQ(whale->transform().parent(), nullptr);
}

// --- The giants' clips --------------------------------------------------------------------

TEST_F(PlacedCombatTest, TheAttackClipMovesOnlyTheUpperBodyWhileTheLegsKeepTheirClip) {
  GameObject* g = fighter();
  g->setActive(false);  // set up as a scene file would, before it wakes
  GameObject* model = make("Model", &g->transform());
  GameObject* upper = make("Upper", &model->transform());
  make("Head", &upper->transform());
  make("Leg", &model->transform());
  auto* status = g->addComponent<Status>();
  status->mainModel = model;
  auto* legacy = model->addComponent<Animation>();
  legacy->clip = clip("paddle", "Leg", {0, 0, 1});
  // The strike lies on layer 1, above the paddle on layer 0, so without a restriction it would
  // take over whatever it animates.
  auto strike = clip("strike", "Upper/Head", {0, 0, 2}, WrapMode::Once, 1);
  // This track holds the leg at y = -3 for the whole strike. It serves as a marker: if the clip
  // reached beyond the upper body, the leg's height would show it.
  strike->motion.tracks.push_back(PropertyTrack{"position", "Leg", {{0, vec3(0, -3, 0)}, {1, vec3(0, -3, 0)}}});
  legacy->clips = {legacy->clip, strike};
  auto* speed = g->addComponent<game::SetAnimationSpeedC>();
  speed->model = model;
  speed->animations = {legacy->clip};
  speed->speed = 2;
  auto* mix = g->addComponent<game::UpperBodyAnimationMixC>();
  mix->upperBody = upper;  // mainModel left empty: the status's main model
  // The null in the middle ends the list, so the last entry is not processed.
  mix->animationFile = {strike, nullptr, strike};  // stops at the first empty entry
  auto* attack = g->addComponent<AttackTrigger>();
  attack->attackPrefab = make("Shot");
  attack->attackAnimation = "strike";
  g->setActive(true);
  frames(1);
  EXPECT_FLOAT_EQ(legacy->state("paddle")->speed, 2);
  EXPECT_EQ(mix->mainModel.get(), model);

  seconds(0.1);
  ASSERT_TRUE(attack->Attack());
  // The strike has now run 0.25 s, which puts the head at 0.25 * 2 = 0.5. The paddle has run 0.35
  // s at double speed, which puts the leg near 0.7, above the bound of 0.5.
  seconds(0.25);
  EXPECT_TRUE(legacy->isPlaying("strike"));
  EXPECT_TRUE(legacy->isPlaying("paddle"));
  Transform& head = *model->transform().find("Upper/Head");
  Transform& leg = *model->transform().find("Leg");
  EXPECT_NEAR(head.localPosition().z, 0.5f, 0.05f);  // a quarter of the strike
  EXPECT_NEAR(leg.localPosition().y, 0.0f, 1e-4f);   // not braced: the paddle still has the leg
  EXPECT_GT(leg.localPosition().z, 0.5f);            // 0.35 s of paddling at twice its pace
}

TEST_F(PlacedCombatTest, ASpeedSetterWithoutAModelOnlySaysSo) {
  make("Setter")->addComponent<game::SetAnimationSpeedC>();
  frames(1);
  // The count of exactly one also rules out a message repeated within the frame.
  EXPECT_EQ(logCount("Please assign the model"), 1);
}

// --- The whirl and its arms ---------------------------------------------------------------

struct WhirlTest : PlacedCombatTest {
  GameObject* giant = nullptr;
  GameObject* whirl = nullptr;
  BulletStatus* core = nullptr;
  game::BulletSetParentC* travel = nullptr;
  WhirlTest() {
    giant = fighter();
    giant->transform().setPosition({0, 0, 5});
    whirl = mover("Whirl", "", {3, 1, 9}, 1);
    whirl->getComponent<SphereCollider>()->isTrigger = true;
    core = whirl->addComponent<BulletStatus>();
    core->totalDamage = 14;
    // The travelling component is not told its caller; it takes the shooter recorded here.
    core->shooter = giant;
    travel = whirl->addComponent<game::BulletSetParentC>();
    travel->duration = 0.6f;
  }
};

TEST_F(WhirlTest, ItTravelsWithItsCallerAtTheCallersDepthAndEndsAfterItsDuration) {
  frames(1);
  EXPECT_EQ(whirl->transform().parent(), &giant->transform());
  EXPECT_NEAR(whirl->transform().position().x, 3, 1e-4f);
  // The whirl began at z = 9 and takes over the caller's 5, while its x stays at 3.
  EXPECT_NEAR(whirl->transform().position().z, 5, 1e-4f);  // the caller's z
  giant->transform().setPosition({0, 0, 8});
  // No frame has run since the giant moved, so the new depth comes from the parent link alone.
  EXPECT_NEAR(whirl->transform().position().z, 8, 1e-4f);
  // 0.7 s is past the duration of 0.6 s set in the fixture.
  seconds(0.7);
  EXPECT_EQ(countNamed("Whirl"), 0);
}

TEST_F(WhirlTest, AWallEndsItUnlessItPenetrates) {
  struct Case {
    bool penetrate;
    int left;
  };
  for (Case c : {Case{false, 0}, Case{true, 1}}) {
    SCOPED_TRACE(c.penetrate);
    if (c.penetrate) {
      // The first case has destroyed the fixture's whirl, so the penetrating case builds another
      // with the same place and size.
      whirl = mover("Whirl", "", {3, 1, 9}, 1);
      whirl->getComponent<SphereCollider>()->isTrigger = true;
      whirl->addComponent<BulletStatus>()->shooter = giant;
      whirl->addComponent<game::BulletSetParentC>()->penetrate = true;
    }
    GameObject* wall = make("Quay");
    wall->tag = "Wall";
    // The wall stands where the whirl arrives after taking its caller's depth. At its original z =
    // 9, with a radius of 1, it would not reach a wall spanning z = 4 to 6.
    wall->transform().setPosition({3, 1, 5});
    wall->addComponent<BoxCollider>()->size = vec3(2);
    steps(3);
    EXPECT_EQ(countNamed("Whirl"), c.left);
    // The wall goes before the next whirl is made, so that each case meets just its own.
    engine.destroy(wall);
    frames(1);
  }
}

TEST_F(WhirlTest, AnArmTakesTheWhirlsDamageAndSideAndHurtsWhatItSweeps) {
  core->totalDamage = 40;
  core->shooterTag = "Player";
  GameObject* arm = mover("Arm", "", {0, 0, 0}, 1);
  arm->transform().setParent(&whirl->transform());
  arm->getComponent<SphereCollider>()->isTrigger = true;
  auto* piece = arm->addComponent<BulletStatus>();
  // The arm starts with no damage and the opposite side, so the values checked after the frame
  // must have come from its master.
  piece->totalDamage = 0;
  piece->shooterTag = "Enemy";
  // An arm that did not penetrate could be used up by its first hit.
  piece->penetrate = true;
  arm->addComponent<game::BulletChildGetDamageC>()->master = whirl;
  frames(1);
  EXPECT_EQ(piece->totalDamage, 40);
  EXPECT_EQ(piece->shooterTag, "Player");

  // The position is read after the frame, because the arm has by then travelled with the whirl to
  // the caller's depth. Half a unit apart, with radii of 1 and 0.5, the two overlap at once.
  GameObject* eel = mover("Eel", "Enemy", arm->transform().position() + vec3(0, 0, 0.5f), 0.5f);
  auto* eelStatus = eel->addComponent<Status>();
  eelStatus->health = 100;
  eelStatus->maxHealth = 100;
  // With no defence the full damage counts: 100 - 40 = 60. A second hit in the two steps would
  // leave 20.
  eelStatus->def = 0;
  // The ally overlaps the arm just as the eel does, so its unchanged health depends on its tag.
  GameObject* ally = mover("Puffer", "Ally", arm->transform().position() - vec3(0, 0, 0.5f), 0.5f);
  auto* allyStatus = ally->addComponent<Status>();
  allyStatus->health = 100;
  steps(2);
  EXPECT_FLOAT_EQ(eelStatus->health, 60);  // once, from the arm alone
  EXPECT_FLOAT_EQ(allyStatus->health, 100);
}

}  // namespace
