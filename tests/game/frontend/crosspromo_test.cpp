/*
 * Opens the cross-promotion panel in its two modes and checks which picture it picks, how often,
 * and which link follows from it. Switching the panel object on starts the picking: playint picks
 * once into one holder, playnat picks repeatedly into the other. The picked index is kept in temp
 * and serves both the picture and link lists, so these must stay in the same order.
 */
#include <gtest/gtest.h>

#include "engine/prefs/settings.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "game/frontend/crosspromoadd.hpp"
#include "tests/game/frontend/frontend_bench.hpp"

namespace game::testing {
namespace {

struct CrossPromo : FrontendBench {
  crosspromoadd* panel = nullptr;
  orca::GameObject* panelObject = nullptr;

  CrossPromo() {
    scene("levelselecion");
    orca::Settings::global().loadText(R"(
[promo]
one = "https://store.example.org/one"
two = "https://store.example.org/two"
three = "https://store.example.org/three"
)", "shipped");
    panelObject = make("CrossPromo");
    // Off before the component is added, so that its opening code runs when a test switches it on,
    // with all fields filled.
    panelObject->setActive(false);
    panel = panelObject->addComponent<crosspromoadd>();
    panel->holderint = holder("Interstitial");
    panel->holdernat = holder("Native");
    panel->adsimagesnat = {picture("one"), picture("two"), picture("three")};
    // These are keys into the settings loaded above, not the addresses themselves.
    panel->linkstogamesnat = {"promo.one", "promo.two", "promo.three"};
  }
  orca::Button* holder(const std::string& name) {
    orca::GameObject* o = make(name);
    o->addComponent<orca::Image>();
    o->setActive(false);
    return o->addComponent<orca::Button>();
  }
  std::string shown(orca::Button* b) {
    auto& s = b->gameObject().getComponent<orca::Image>()->sprite;
    return s ? s->name : "";
  }
  // Counts picks through the log, where a pick appears as a line holding just its index. With
  // three pictures that is 0, 1 or 2; a fourth picture would need its own number here.
  int picks() const {
    int n = 0;
    for (auto& l : logged()) n += l == "0" || l == "1" || l == "2";
    return n;
  }
};

TEST_F(CrossPromo, TheOneShotModePicksOncePerOpening) {
  panel->playint = true;
  panelObject->setActive(true);
  EXPECT_TRUE(panel->holderint->gameObject().activeSelf());
  EXPECT_FALSE(panel->holdernat->gameObject().activeSelf());
  const std::string first = shown(panel->holderint.get());
  EXPECT_EQ(first, panel->adsimagesnat[static_cast<size_t>(panel->temp)]->name);
  // Long enough for two five-second repeats, had this mode any.
  seconds(12);
  EXPECT_EQ(shown(panel->holderint.get()), first);
  EXPECT_EQ(picks(), 1);
}

// Picks fall at 0, 5 and 10 seconds: still one after 4.9, two after 5.1, three after 10.1.
TEST_F(CrossPromo, TheChangingModePicksAtOnceAndEveryFiveSeconds) {
  panel->playnat = true;
  panelObject->setActive(true);
  frames(1);
  EXPECT_TRUE(panel->holdernat->gameObject().activeSelf());
  EXPECT_EQ(picks(), 1);
  seconds(4.9);
  EXPECT_EQ(picks(), 1);
  seconds(0.2);
  EXPECT_EQ(picks(), 2);
  seconds(5);
  EXPECT_EQ(picks(), 3);
  // Closed and opened again, the panel gains a second repeating pick.
  panel->close();
  EXPECT_FALSE(panelObject->activeSelf());
  EXPECT_FALSE(panel->holdernat->gameObject().activeSelf());
  panelObject->setActive(true);
  seconds(5.05);
  // Three from the first opening, one at once on reopening, and one from each of the two repeating
  // picks within the next 5.05 seconds.
  EXPECT_EQ(picks(), 6);
}

TEST_F(CrossPromo, TheLinkOpenedIsTheOneOfThePicturePickedLast) {
  panel->playint = true;
  panel->playnat = true;
  panelObject->setActive(true);
  for (int i = 0; i < 4; ++i) {
    seconds(5);
    panel->openlinktogame();
    const std::string name = panel->adsimagesnat[static_cast<size_t>(panel->temp)]->name;
    EXPECT_EQ(shown(panel->holdernat.get()), name);
    // The pictures are named after the last part of their links, so the name alone tells whether
    // both lists were read at the same index.
    EXPECT_EQ(web->opened.back(), "https://store.example.org/" + name);
  }
}

TEST_F(CrossPromo, ContinueLoadsTheLevelListWhateverTheMode) {
  for (bool nat : {false, true}) {
    panel->playnat = nat;
    panel->playint = !nat;
    panelObject->setActive(true);
    panel->close2();
    frames(1);
    EXPECT_EQ(engine.activeScene().name(), "levelselecion");
    // close2 replaced the scene and the panel with it, so the second mode needs a fresh scene and
    // a panel built again.
    engine.loadSceneNow("levelselecion");
    panelObject = make("CrossPromo");
    panel = panelObject->addComponent<crosspromoadd>();
    panel->holderint = holder("Interstitial");
    panel->holdernat = holder("Native");
    panel->adsimagesnat = {picture("one")};
  }
}

TEST_F(CrossPromo, MissingPicturesOrLinksAreMissingReferencesNotCrashes) {
  panel->adsimagesnat.clear();
  panel->linkstogamesnat.clear();
  panel->playint = true;
  panelObject->setActive(true);
  frames(1);
  EXPECT_TRUE(loggedContains("Missing reference: crosspromoadd.adsimagesnat"));
  // Called directly from the test, so the exception arrives here; the one raised while opening was
  // turned into a log line.
  EXPECT_THROW(panel->openlinktogame(), orca::MissingReference);
  EXPECT_TRUE(web->opened.empty());
}

}  // namespace
}  // namespace game::testing
