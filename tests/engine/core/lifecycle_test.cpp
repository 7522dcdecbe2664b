/*
 * Pins down the order and timing of component callbacks, object removal and scene changes.
 * Recorder components append "id.callback" to a list reached through a global pointer, and the
 * tests compare that list after running frames. Small components local to a test act from inside
 * update or onDestroy, because removals and scene changes requested during a frame behave
 * differently from immediate ones. The list is often cleared between steps so that each check sees
 * only the callbacks of the last step.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/reflect/describe.hpp"
#include "tests/support/testing.hpp"

using namespace orca;

namespace {

// Null switches recording off, which lets a test build objects without their callbacks entering
// the list.
std::vector<std::string>* g_calls = nullptr;

struct Recorder : Component {
  // Callbacks that run before a test assigns an id are recorded under "r".
  std::string id = "r";
  void rec(const std::string& what) { if (g_calls) g_calls->push_back(id + "." + what); }
  void awake() override { rec("awake"); }
  void onEnable() override { rec("enable"); }
  void start() override { rec("start"); }
  void update() override { rec("update"); }
  void fixedUpdate() override { rec("fixed"); }
  void lateUpdate() override { rec("late"); }
  void onDisable() override { rec("disable"); }
  void onDestroy() override { rec("destroy"); }
};

struct Lifecycle : ::testing::Test, orca::testing::EngineFixture {
  std::vector<std::string> calls;
  Lifecycle() {
    g_calls = &calls;
    describe<Recorder>("Recorder").field<&Recorder::id>("id");
  }
  // calls is destroyed before the EngineFixture base, so a callback during that base's teardown
  // would otherwise write into a dead vector.
  ~Lifecycle() override { g_calls = nullptr; }
  Recorder* add(GameObject* o, const std::string& id) {
    // On a live, active object awake and onEnable run inside this call, before the id is set on
    // the next line.
    auto* r = o->addComponent<Recorder>();
    r->id = id;
    return r;
  }
};

}  // namespace

TEST_F(Lifecycle, SceneLoadWakesAndEnablesInFileOrderThenStartsBeforeFirstUpdate) {
  engine.registerScene("S", sceneFromCode([&](Scene& s) {
    GameObject* a = s.create("a");
    GameObject* b = s.create("b", &a->transform());
    GameObject* c = s.create("c");
    // Built while the scene is not live: no callbacks yet.
    g_calls = nullptr;
    add(a, "a");
    add(b, "b");
    add(c, "c");
    g_calls = &calls;
  }));
  ASSERT_TRUE(engine.loadSceneNow("S"));
  // Each object is woken and enabled before the next one is woken, and the child b comes between
  // its parent a and the later root c.
  EXPECT_EQ(calls, (std::vector<std::string>{"a.awake", "a.enable", "b.awake", "b.enable", "c.awake", "c.enable"}));
  calls.clear();
  // This step length brings exactly one fixed update, so each phase appears once per object; every
  // start comes before even the first fixed update.
  engine.step(0.02f);
  EXPECT_EQ(calls, (std::vector<std::string>{"a.start", "b.start", "c.start", "a.fixed", "b.fixed", "c.fixed",
                                             "a.update", "b.update", "c.update", "a.late", "b.late", "c.late"}));
}

TEST_F(Lifecycle, CopyDuringPlayWakesAtOnceAndStartsBeforeItsNextUpdate) {
  GameObject* tmpl = make("tmpl");
  // Being inactive, the template takes no part in the frames, so the recorded calls belong to the
  // copy alone. The copy still reports as "t", because id is a described field and is copied with
  // the component.
  tmpl->setActive(false);
  g_calls = nullptr;
  add(tmpl, "t");
  g_calls = &calls;
  struct Spawner : Component {
    GameObject* tmpl = nullptr;
    bool done = false;
    void update() override {
      if (done) return;
      done = true;
      GameObject* c = orca::engine().instantiate(*tmpl);
      // The copy starts out inactive like its template, so this is the moment it wakes, in the
      // middle of a frame's updates.
      c->setActive(true);
    }
  };
  make("spawner")->addComponent<Spawner>()->tmpl = tmpl;
  engine.step(1.0f / 60);
  // No start or update appears yet: an object woken during the update phase waits for the next
  // frame.
  EXPECT_EQ(calls, (std::vector<std::string>{"t.awake", "t.enable"}));
  calls.clear();
  engine.step(1.0f / 60);
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.front(), "t.start");
  EXPECT_NE(std::find(calls.begin(), calls.end(), "t.update"), calls.end());
}

TEST_F(Lifecycle, DeactivationDisablesChildrenAndReactivationEnablesWithoutSecondAwake) {
  GameObject* p = make("p");
  GameObject* c = make("c", &p->transform());
  add(c, "c");
  frames(1);
  calls.clear();
  // Only the parent is switched off; the child is disabled because its state in the hierarchy
  // depends on its ancestors.
  p->setActive(false);
  EXPECT_FALSE(c->activeInHierarchy());
  EXPECT_EQ(calls, (std::vector<std::string>{"c.disable"}));
  calls.clear();
  frames(1);
  EXPECT_TRUE(calls.empty());
  p->setActive(true);
  EXPECT_EQ(calls, (std::vector<std::string>{"c.enable"}));
}

TEST_F(Lifecycle, RemovalTakesEffectAtTheEndOfTheFrame) {
  GameObject* a = make("a");
  add(a, "a");
  struct Killer : Component {
    GameObject* victim = nullptr;
    bool stillThere = false;
    void update() override {
      orca::engine().destroy(victim);
      // Looking the object up straight after asking for its removal shows that it can still be
      // found for the rest of the frame.
      stillThere = orca::engine().find("a") != nullptr;
    }
  };
  auto* k = make("k")->addComponent<Killer>();
  k->victim = a;
  // A Ref turns empty when its object is removed, whereas the raw pointer a would be left dangling
  // after the frame.
  Ref<GameObject> ref(a);
  frames(1);
  EXPECT_TRUE(k->stillThere);
  EXPECT_FALSE(ref);
  EXPECT_NE(std::find(calls.begin(), calls.end(), "a.destroy"), calls.end());
  // The victim got its update in the frame it was removed.
  EXPECT_NE(std::find(calls.begin(), calls.end(), "a.update"), calls.end());
}

TEST_F(Lifecycle, DelayedRemovalAfterGameSeconds) {
  GameObject* a = make("a");
  Ref<GameObject> ref(a);
  engine.destroy(a, 0.5f);
  // At 0.4 s the 0.5 s delay is still running; the next 0.15 s brings the total to 0.55 s and past
  // it.
  seconds(0.4);
  EXPECT_TRUE(ref);
  seconds(0.15);
  EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, SceneChangeTakesEffectAtTheEndOfTheFrame) {
  engine.registerScene("Next", sceneFromCode([](Scene& s) { s.create("inNext"); }));
  // Static because member functions of a local struct cannot use the test's automatic variables,
  // and because the value must outlive the Loader, which goes with the old scene.
  static std::string seenDuring;
  struct Loader : Component {
    void update() override {
      orca::engine().loadScene("Next");
      seenDuring = orca::engine().activeScene().name();
    }
  };
  // The marker would survive if the Loader's update never ran, so the check below also proves that
  // it did.
  seenDuring = "unset";
  make("l")->addComponent<Loader>();
  frames(1);
  EXPECT_EQ(seenDuring, "");
  EXPECT_EQ(engine.activeScene().name(), "Next");
  EXPECT_NE(engine.find("inNext"), nullptr);
}

TEST_F(Lifecycle, AsyncLoadReportsProgressOverFramesAndTakesOver) {
  struct ThreeSteps : SceneLoadJob {
    int n = 0;
    // Each call creates one object and returns the share done, 1/3, 2/3 and then 1, which ends the
    // load.
    float advance(Scene& s) override {
      s.create("o" + std::to_string(n));
      return static_cast<float>(++n) / 3.0f;
    }
  };
  engine.registerScene("Big", [] { return std::make_unique<ThreeSteps>(); });
  auto op = engine.loadSceneAsync("Big");
  std::vector<float> seen;
  while (!op->done) {
    // Progress is read before each frame, so the second reading is the 1/3 left by the first
    // advance, and the final 1 is never collected because done is set by then.
    seen.push_back(op->progress);
    frames(1);
  }
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_FLOAT_EQ(seen[1], 1.0f / 3.0f);
  EXPECT_EQ(engine.activeScene().name(), "Big");
}

TEST_F(Lifecycle, UnknownSceneStaysWhereItWas) {
  make("here");
  engine.loadScene("Nowhere");
  frames(1);
  EXPECT_NE(engine.find("here"), nullptr);
  EXPECT_TRUE(loggedContains("Nowhere"));
}

TEST_F(Lifecycle, SurvivorsOfASceneLoadKeepRunning) {
  engine.registerScene("A", sceneFromCode([](Scene&) {}));
  GameObject* keep = make("keep");
  add(keep, "k");
  engine.dontDestroyOnLoad(keep);
  frames(1);
  // Cleared so that a "k.update" found later can only come from after the scene load.
  calls.clear();
  ASSERT_TRUE(engine.loadSceneNow("A"));
  frames(1);
  EXPECT_NE(engine.find("keep"), nullptr);
  EXPECT_NE(std::find(calls.begin(), calls.end(), "k.update"), calls.end());
}

TEST_F(Lifecycle, ComponentDisabledBeforeStartStartsWhenFirstEnabled) {
  GameObject* a = make("a");
  Recorder* r = add(a, "a");
  // By now the component has been woken and enabled, but no frame has run, so its start is still
  // due and is put off rather than lost.
  r->setEnabled(false);
  frames(2);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "a.start"), 0);
  r->setEnabled(true);
  frames(1);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "a.start"), 1);
  // It woke once, when added (before its id was set).
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "r.awake"), 1);
}

// A component that removes another object as its scene ends (a list closing with its
// drop-down, say): the removal goes with the scene, and the next frame reads nothing freed.
TEST_F(Lifecycle, RemovalsAskedForAsASceneEndsGoWithIt) {
  struct Closer : Component {
    Ref<GameObject> list;
    void onDestroy() override {
      // The list may already be gone, depending on the order in which the scene is torn down, so
      // the reference is resolved before use.
      if (GameObject* l = list.get()) orca::engine().destroy(l);
    }
  };
  engine.registerScene("Menu", sceneFromCode([](Scene& s) {
    GameObject* list = s.create("List");
    s.create("Dropdown")->addComponent<Closer>()->list = list;
  }));
  engine.registerScene("Next", sceneFromCode([](Scene& s) { s.create("inNext"); }));
  ASSERT_TRUE(engine.loadSceneNow("Menu"));
  frames(1);
  engine.loadScene("Next");
  frames(2);  // the sanitizer build reported a read of the freed list here
  EXPECT_EQ(engine.activeScene().name(), "Next");
  // The first round changed scene at the end of a frame; this one replaces it immediately, so the
  // removal is requested outside any frame.
  ASSERT_TRUE(engine.loadSceneNow("Menu"));
  ASSERT_TRUE(engine.loadSceneNow("Next"));
  frames(1);
  EXPECT_NE(engine.find("inNext"), nullptr);
}
