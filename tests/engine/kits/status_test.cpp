/*
 * Checks what a Status does when its character dies: whom it tells and in which order, what body
 * it leaves, and that it happens once. It also covers the health display. Stub components on the
 * manager and the character append to one global list, so the order between the two receivers can
 * be compared. Removal takes effect on a later frame, which is why the tests step a frame before
 * and after a death.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/kits/register_kits.hpp"
#include "engine/kits/combat/status.hpp"
#include "engine/reflect/describe.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/register_ui.hpp"
#include "tests/support/testing.hpp"

using namespace orca;

namespace {

std::vector<std::string> g_heard;

// Stands in for the level's manager and for a script on the dying character: both only
// record the messages they receive.
struct KitsManager : Component {
  void add() { g_heard.push_back("add"); }
  void onFail() { g_heard.push_back("onFail"); }
};
struct KitsListener : Component {
  void Died() { g_heard.push_back("Died"); }
};

struct StatusTest : ::testing::Test, orca::testing::EngineFixture {
  StatusTest() {
    // Runs once per process. Describing the stubs registers their methods under names, so that
    // they can be reached by message.
    static bool once = [] {
      registerUi();
      registerKits();
      describe<KitsManager>("KitsManager").op("add", &KitsManager::add).op("onFail", &KitsManager::onFail);
      describe<KitsListener>("KitsListener").op("Died", &KitsListener::Died);
      return true;
    }();
    (void)once;
    // The list is global and would otherwise still hold entries from the previous test.
    g_heard.clear();
    GameObject* gm = make("GM");
    gm->tag = "GameManager";
    gm->addComponent<KitsManager>();
  }
  // The position and turn differ from the defaults, so a death body left at the origin or unturned
  // would be noticed.
  Status* character(const std::string& tag) {
    GameObject* o = make("Character");
    o->tag = tag;
    o->transform().setPosition({1, 2, 3});
    o->transform().setEulerAngles({0, 90, 0});
    o->addComponent<KitsListener>();
    return o->addComponent<Status>();
  }
};

TEST_F(StatusTest, DeathTellsTheManagerByTagAndSendsItsMessageInOrder) {
  struct Case {
    std::string tag;
    std::string message;
    std::vector<std::string> heard;
  };
  // An Enemy's death reaches the manager before the character's own message goes out, a Player's
  // only after it, and an Ally's does not reach the manager.
  for (const Case& c : std::vector<Case>{{"Enemy", "Died", {"add", "Died"}},
                                         {"Player", "Died", {"Died", "onFail"}},
                                         {"Ally", "", {}},
                                         {"Enemy", "", {"add"}}}) {
    SCOPED_TRACE(c.tag + " / '" + c.message + "'");
    g_heard.clear();
    Status* s = character(c.tag);
    s->deathMessage = c.message;
    frames(1);
    s->Death();
    EXPECT_EQ(g_heard, c.heard);
    EXPECT_TRUE(s->gameObject().removalPending());
    frames(1);
    EXPECT_EQ(engine.find("Character"), nullptr);
  }
}

TEST_F(StatusTest, ACharacterDiesOnceEvenWhenTheDeathRunsTwiceBeforeItsRemoval) {
  Status* s = character("Enemy");
  frames(1);
  s->Death();
  // No frame has run, so the object still exists although its removal is pending; the second call
  // must not count the enemy again.
  s->Death();
  frames(1);
  EXPECT_EQ(g_heard, (std::vector<std::string>{"add"}));
}

TEST_F(StatusTest, DeathBodyIsLeftWhereTheCharacterDiedOrItsAbsenceLogged) {
  GameObject* body = make("Wreck");
  body->setActive(false);
  Status* s = character("Enemy");
  s->deathBody = body;
  frames(1);
  s->Death();
  frames(1);
  std::vector<GameObject*> wrecks;
  // The body is copied, so the search matches part of the name and leaves out the inactive
  // original by its address.
  engine.forEachObject([&](GameObject& o) {
    if (o.name.find("Wreck") != std::string::npos && &o != body) wrecks.push_back(&o);
  });
  ASSERT_EQ(wrecks.size(), 1u);
  EXPECT_TRUE(math::approximately(wrecks[0]->transform().position(), vec3(1, 2, 3)));
  EXPECT_NEAR(wrecks[0]->transform().eulerAngles().y, 90.0f, 1e-3f);
  EXPECT_FALSE(loggedContains("This Object didn't assign the Death Body"));

  // This character has no body assigned. It comes last because log entries stay, and the check
  // above needs the message to be absent.
  Status* player = character("Player");
  frames(1);
  player->Death();
  EXPECT_TRUE(loggedContains("This Object didn't assign the Death Body"));
}

TEST_F(StatusTest, PlayerHealthImageShowsHealthOver400EveryFrame) {
  GameObject* hud = make("HealthImage");
  Image* mask = hud->addComponent<Image>();
  Status* player = character("Player");
  Status* enemy = character("Enemy");
  player->healthMask = mask;
  enemy->healthMask = mask;
  struct Case {
    float health, fill;
  };
  // The fill is health / 400 limited to 1: 200 gives 0.5, while 500 would give 1.25 and shows as
  // 1.
  for (Case c : {Case{200, 0.5f}, Case{100, 0.25f}, Case{400, 1.0f}, Case{500, 1.0f}, Case{0, 0.0f}}) {
    player->health = c.health;
    // Both share one image; had the enemy written to it, the fill would be 40 / 400 = 0.1, which
    // matches none of the cases.
    enemy->health = 40;  // an enemy never writes the player's display
    frames(1);
    EXPECT_FLOAT_EQ(mask->fillAmount(), c.fill) << c.health;
  }
}

TEST_F(StatusTest, MissingManagerIsLoggedAsAMissingReference) {
  // The manager is gone only after the next frame, so the character is made after that.
  engine.destroy(engine.findWithTag("GameManager"));
  frames(1);
  Status* s = character("Enemy");
  frames(1);
  engine.call(s, "Death", [&] { s->Death(); });
  EXPECT_TRUE(loggedContains("Missing reference: Status"));
}

}  // namespace
