/*
 * Plays the bubble mini-game from spawn to removal. A spawner copies a random template under the
 * background, the bubble rises, and it ends either in the spawner's own trigger area or by being
 * touched, when it flies to the coin point and is removed after 3 seconds. The static flag
 * bubble_bool ties spawner and bubbles together, so a test that destroys a bubble by hand also
 * clears it to get the next one. Progress is followed through the saved coins, object tags and
 * exact log lines, so rewording a log message breaks these tests.
 */
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/circle_collider2d.hpp"
#include "engine/physics/physics2d_world.hpp"
#include "engine/scene/templates.hpp"
#include "engine/ui/image.hpp"
#include "game/economy/bubble_touch_reward.hpp"
#include "game/economy/bubblescript.hpp"
#include "tests/game/economy/economy_fixture.hpp"

namespace game::testing {
namespace {

// The collider radius of 50 matches half the 100 x 100 rectangle, so the touching edge is the
// visible one. Burst and Pop begin switched off, which lets a test see the touch switch them on.
constexpr const char* kBubble = R"(
name: Bubble
tag: coin
components:
  - {class: RectTransform, sizeDelta: [100, 100]}
  - {class: Image}
  - {class: Rigidbody2D, gravityScale: 0}
  - {class: CircleCollider2D, radius: 50}
  - {class: bubble_touch_reward, particale_bubble: Bubble/Burst, bubble_sound: Bubble/Pop}
children:
  - {name: Burst, active: false}
  - {name: Pop, active: false}
)";

// A background at the centre of a 1920 × 1080 screen, a spawner whose trigger area is out of
// the way until a test moves it, and the point touched bubbles fly to.
struct Bubbles : Economy {
  orca::GameObject* background = make("Background");
  orca::GameObject* spawnerObject = nullptr;
  bubblescript* spawner = nullptr;
  orca::GameObject* coinpos = make("CoinPos");

  Bubbles() {
    // No world gravity, so bubbles move only by what their scripts do.
    orca::Physics2DWorld::ensure(engine).setGravity({0, 0});
    orca::Templates::clear();
    orca::Templates::addText("Bubble", kBubble, "Bubble.yaml");
    orca::Templates::addText("PlainBubble", std::string(kBubble) + "", "PlainBubble.yaml");
    // The second template is the same text under another tag, so any difference in pay between the
    // two comes from the tag alone.
    orca::Templates::get("PlainBubble")->tag = "bubble";
    background->transform().setPosition({960, 540, 0});
    coinpos->tag = "coinpos";
    coinpos->transform().setPosition({100, 900, 0});
    spawnerObject = make("Spawner");
    spawnerObject->transform().setPosition({0, 50000, 0});
    auto* area = spawnerObject->addComponent<orca::BoxCollider2D>();
    area->isTrigger = true;
    area->size = {400, 4};
    spawner = spawnerObject->addComponent<bubblescript>();
    spawner->back_ground = background;
  }
  // Templates are held globally and would otherwise carry over into later tests.
  ~Bubbles() override { orca::Templates::clear(); }

  // Replaces the spawner's whole list, so a test can narrow the random choice to a single
  // template.
  void templates(std::initializer_list<const char*> names) {
    spawner->prefab_bubble.clear();
    for (const char* n : names) spawner->prefab_bubble.emplace_back(orca::Templates::get(n));
  }
  // Gathers bubbles of both tags. A destroyed object can still be found until its removal is
  // carried out, so those already on their way out are dropped.
  std::vector<orca::GameObject*> inFlight() const {
    auto out = engine.findAllWithTag("coin");
    for (auto* o : engine.findAllWithTag("bubble")) out.push_back(o);
    std::erase_if(out, [](orca::GameObject* o) { return o->removalPending(); });
    return out;
  }
  // Puts the trigger area just above the bubble's top, so it rises into it within a second.
  void areaAbove(orca::GameObject& bubble) {
    const orca::vec3 p = bubble.transform().position();
    // The collider grows with the object: at scale 0.5 the radius of 50 becomes 25.
    const float radius = 50 * bubble.transform().lossyScale().x;
    // The area is 4 high, so with its centre 3 above the bubble its lower edge is 1 unit away. At
    // 2 units a second the bubble gets there in half a second.
    spawnerObject->transform().setPosition({p.x, p.y + radius + 3, 0});
  }
  // Runs frames until `done` holds (at most `limit` seconds); returns the game time it took.
  double until(const std::function<bool()>& done, double limit = 10) {
    const double start = engine.time.time;
    while (!done() && engine.time.time - start < limit) frames(1);
    return engine.time.time - start;
  }
  int spawns() const { return loggedStartingWith(" instantiate"); }
};

TEST_F(Bubbles, OneBubbleAtATimeUnderTheBackgroundAtARandomSizeAndOffset) {
  templates({"Bubble", "PlainBubble"});
  frames(10);
  ASSERT_EQ(inFlight().size(), 1u);
  // Ten frames with a bubble in flight must not bring a second one.
  EXPECT_EQ(spawns(), 1);
  orca::engine().destroy(spawner->inst.get());
  bubblescript::bubble_bool = false;
  frames(1);

  bool used[2] = {false, false};
  // Both pairs start outside the possible range, so the first draw replaces them.
  float smallest = 2, largest = 0;
  int leftmost = 1000, rightmost = -1000;
  // With evenly spread draws about 7 in 100 sizes fall below 0.55 and 4 in 100 offsets below -350.
  // Over 400 rounds the chance of missing either end is far below one in a million.
  for (int i = 0; i < 400; ++i) {
    orca::GameObject* b = spawner->inst.get();
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(b->transform().parent(), &background->transform());
    const float s = spawner->bubl;
    EXPECT_TRUE(s >= 0.5f && s <= 1.2f) << s;
    EXPECT_EQ(b->transform().localScale(), orca::vec3(s));
    const int r = spawner->random_range;
    // The upper end is 379 because the draw leaves out 380 itself.
    EXPECT_TRUE(r >= -380 && r <= 379) << r;
    // Copied at the origin, a UI bubble is laid out at the screen's centre as it wakes, where
    // the background is; re-parented there, it is moved by the offset.
    const orca::vec3 local = b->transform().localPosition();
    EXPECT_NEAR(local.x, static_cast<float>(r), 1e-3f);
    EXPECT_NEAR(local.y, -262.0f, 1e-3f);
    EXPECT_NEAR(local.z, 4500.0f, 1e-3f);
    used[spawner->a] = true;
    smallest = std::min(smallest, s), largest = std::max(largest, s);
    leftmost = std::min(leftmost, r), rightmost = std::max(rightmost, r);
    orca::engine().destroy(b);
    bubblescript::bubble_bool = false;
    frames(1);
  }
  EXPECT_TRUE(used[0] && used[1]);
  EXPECT_LT(smallest, 0.55f);
  EXPECT_GT(largest, 1.15f);
  EXPECT_LT(leftmost, -350);
  EXPECT_GT(rightmost, 350);
}

TEST_F(Bubbles, ABubbleReachingTheTriggerAreaGoesAndTheNextComesThreeSecondsLater) {
  templates({"Bubble"});
  frames(1);
  orca::GameObject* first = spawner->inst.get();
  ASSERT_NE(first, nullptr);
  const float y0 = first->transform().position().y;
  frames(30);
  // Thirty frames are half a second, which at 2 units a second is 1 unit.
  EXPECT_NEAR(first->transform().position().y - y0, 1.0f, 0.1f) << "it rises at 2 units a second";
  areaAbove(*first);
  until([&] { return inFlight().empty(); });
  ASSERT_TRUE(inFlight().empty()) << "the trigger area did not take the bubble";
  // The clock starts when the bubble is gone, not when it was spawned, and the count of 2 includes
  // the first bubble.
  const double gap = until([&] { return spawns() == 2; });
  EXPECT_NEAR(gap, 3.0, 0.05);
  EXPECT_EQ(inFlight().size(), 1u);
}

TEST_F(Bubbles, TheTriggerAreaLeavesOtherObjectsAlone) {
  templates({"Bubble"});
  frames(1);
  auto* stranger = make("Stranger");
  stranger->addComponent<orca::Rigidbody2D>()->gravityScale = 0;
  stranger->addComponent<orca::CircleCollider2D>()->radius = 20;
  // Placed right inside the area, so it overlaps from the first physics step; only its lack of a
  // bubble tag can save it.
  stranger->transform().setPosition(spawnerObject->transform().position());
  frames(10);
  EXPECT_FALSE(stranger->removalPending());
  EXPECT_EQ(spawns(), 1);
}

TEST_F(Bubbles, ATouchedBubblePaysOnlyWhenTaggedCoinFliesToTheCoinPointAndGoes) {
  struct Case {
    const char* name;
    const char* bubble;
    int paid;
  };
  const Case cases[] = {{"coin bubble", "Bubble", 1}, {"plain bubble", "PlainBubble", 0}};
  for (const Case& c : cases) {
    orca::Prefs::setInt("Coins", 250);
    templates({c.bubble});
    bubblescript::bubble_bool = false;
    frames(2);  // spawned, then started
    // A Ref turns empty when its object is destroyed, which the checks below rely on; a raw
    // pointer would be left dangling.
    orca::Ref<orca::GameObject> b = spawner->inst;
    ASSERT_TRUE(b) << c.name;
    // Limits the log checks to this case, since the earlier one wrote the same lines.
    const uint64_t mark = orca::Log::mark();
    const int spawned = spawns();
    auto* touch = b->getComponent<bubble_touch_reward>();
    touch->bubble_touch();
    touch->bubble_touch();  // a second touch on the same bubble pays nothing more
    EXPECT_EQ(orca::Prefs::getInt("Coins"), 250 + c.paid) << c.name;
    // The comparison is exact, so a second line from the second touch would fail it. The message
    // is the same for both tags; only the balance tells them apart.
    EXPECT_EQ(orca::Log::since(mark), std::vector<std::string>{"you got 10 coins on click the bubble"}) << c.name;
    EXPECT_FALSE(b->getComponent<orca::Image>()->enabled()) << c.name;
    EXPECT_TRUE(b->transform().find("Burst")->gameObject().activeSelf()) << c.name;
    EXPECT_TRUE(b->transform().find("Pop")->gameObject().activeSelf()) << c.name;
    // By now the flight is over and the bubble rests on the coin point at (100, 900).
    seconds(0.4);
    const orca::vec3 p = b->transform().position();
    EXPECT_NEAR(p.x, 100, 2) << c.name;
    EXPECT_NEAR(p.y, 900, 2) << c.name;
    EXPECT_NEAR(p.z, 0, 1e-3) << c.name;
    // 0.4 + 2.55 = 2.95 seconds since the touch, just inside the 3 second life; the 0.1 below
    // takes it to 3.05.
    seconds(2.55);
    EXPECT_TRUE(b) << c.name << ": it lives 3 seconds after the touch";
    EXPECT_EQ(spawns(), spawned) << c.name << ": no new bubble while one is touched";
    seconds(0.1);
    EXPECT_FALSE(b) << c.name;
    EXPECT_TRUE(orca::Log::contains("you got 10 coins adddd", mark)) << c.name;
    EXPECT_EQ(spawns(), spawned + 1) << c.name << ": the next bubble comes";
    // Clears away the follow-up bubble so the next case can spawn from its own template.
    orca::engine().destroy(spawner->inst.get());
    frames(1);
  }
}

TEST_F(Bubbles, ATouchedBubbleTakenByTheTriggerAreaStillLetsTheNextOneCome) {
  templates({"Bubble"});
  frames(2);
  orca::GameObject* b = spawner->inst.get();
  b->getComponent<bubble_touch_reward>()->bubble_touch();
  spawnerObject->transform().setPosition({100, 900, 0});  // where the touched bubble flies
  seconds(0.5);
  EXPECT_TRUE(inFlight().empty()) << "removed by the trigger area at once";
  // The bubble was taken at some moment within the half second already run. A 3 second wait from
  // then has between 2.5 and 3 seconds left, and the bounds add 0.1 on either side.
  const double gap = until([&] { return spawns() == 2; });
  EXPECT_GT(gap, 2.4);
  EXPECT_LT(gap, 3.1);
  // That line is written at the end of a touched bubble's own sequence, so its absence shows that
  // the spawner brought the next bubble by itself.
  EXPECT_FALSE(loggedContains("you got 10 coins adddd")) << "its own sequence ended with it";
}

TEST_F(Bubbles, NoTemplatesIsAMissingReferenceNotACrash) {
  // The template list is left empty here, so the spawner has to log the gap and go on without
  // spawning.
  frames(3);
  EXPECT_TRUE(loggedContains("Missing reference: bubblescript.prefab_bubble on object 'Spawner'"));
  EXPECT_TRUE(inFlight().empty());
}

}  // namespace
}  // namespace game::testing
