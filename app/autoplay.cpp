#include "app/autoplay.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <typeinfo>

#include "engine/core/log.hpp"
#include "engine/kits/combat/attack_trigger.hpp"
#include "engine/input/input_system.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/pointer_event.hpp"
#include "game/creatures/VerticalButton.hpp"
#include "game/creatures/down.hpp"
#include "game/creatures/destroyboat.hpp"
#include "game/creatures/fishhealth.hpp"
#include "game/creatures/up.hpp"
#include "game/frontend/levelmanager.hpp"
#include "game/level/AutoplayHint.hpp"
#include "game/level/GameManager.hpp"
#include "game/level/outcome/destruction.hpp"

namespace app {

namespace {

constexpr double kSettle = 0.6;       // real seconds to wait before acting in a new scene or popup
constexpr float kBoatDepth = -3.0f;   // how deep to pass under a boat so the fin strikes it
constexpr float kDepthSlack = 0.35f;  // depth difference the up and down buttons leave alone
constexpr double kLookEvery = 1.0;    // game seconds between looks round the scene for prey

double now(orca::Engine& e) { return e.time.realtimeSinceStartup; }

orca::ScriptedInput* scripted(orca::Engine& e) {
  auto* input = e.system<orca::InputSystem>();
  return input ? &input->scripted() : nullptr;
}

void holdButton(game::VerticalButton* b, bool down) {
  if (!b || !b->isActiveAndEnabled() || b->isPressed() == down) return;
  orca::PointerEvent ev;
  if (down) b->onPointerDown(ev);
  else b->onPointerUp(ev);
}

}  // namespace

Autoplay::Autoplay(Options options) : options_(options) {}

void Autoplay::tick(orca::Engine& engine) {
  if (finished_) return;
  // A scene loaded again (the next level is scene "3" once more) is a new visit: the object the
  // bot remembers from the last one is gone.
  const std::string& scene = engine.activeScene().name();
  if (scene != scene_ || !visit_) {
    scene_ = scene;
    visit_ = engine.activeScene().roots().empty() ? nullptr : engine.activeScene().roots().front();
    sceneSince_ = now(engine);
    playing_ = reported_ = false;
    seen_ = {};
    manager_ = nullptr;
  }
  if (now(engine) - sceneSince_ < kSettle) return;
  if (scene == "Menu") menu(engine);
  else if (scene == "levelselecion") levelList(engine);
  else if (managerShown(engine)) level(engine);  // "3", "Level1", ...
}

// Whether the scene has a game manager on an active object: the one found before while it
// stays so (a walk over every object each frame cost more than the rest of the bot).
bool Autoplay::managerShown(orca::Engine& engine) {
  game::GameManager* m = manager_.get();
  if (!m || !m->gameObject().activeInHierarchy()) manager_ = m = engine.findObjectOfType<game::GameManager>();
  return m != nullptr;
}

void Autoplay::menu(orca::Engine& engine) {
  if (!options_.pressButtons) return;
  if (press(engine, "Popups/PrivacyPopup/OK")) return;
  if (press(engine, "Popups/CrossPromo/Panel/Continue")) return;
  press(engine, "MenuCanvas/PlayPanel/PlayButton");
}

void Autoplay::levelList(orca::Engine& engine) {
  if (!options_.pressButtons) return;
  auto* list = engine.findObjectOfType<game::levelmanager>();
  if (!list || !list->container) return;
  // The newest unlocked level: the one a player who keeps winning plays next.
  int open = std::max(orca::Prefs::getInt("openlevel"), 1);
  orca::Transform* b = list->container->transform().child(static_cast<size_t>(open - 1));
  if (b) {
    press(engine, b->gameObject().path());
    return;
  }
  say("autoplay: level " + std::to_string(open) + " is not on the level list (every level there is won); stopping");
  stop(engine);
}

void Autoplay::level(orca::Engine& engine) {
  if (shown(engine, "PopCanvas/LevelUpPopup")) return endLevel(engine, "complete");
  if (shown(engine, "PopCanvas/LevelFailPopup")) return endLevel(engine, "failed");
  if (shown(engine, "PopCanvas/StartOKButton")) {
    if (options_.pressButtons) press(engine, "PopCanvas/StartOKButton");
    return;
  }
  if (!playing_ && engine.time.timeScale > 0 && game::GameManager::Instance) {
    playing_ = true;
    levelStart_ = engine.time.time;
  }
  if (playing_ && engine.time.time - levelStart_ > options_.giveUpSeconds) {
    reported_ = false;
    endLevel(engine, "given up");
    return stop(engine);
  }
  tap(engine);
  swim(engine);
}

// A level played by tapping: its button, pressed as fast as the level's hint says.
void Autoplay::tap(orca::Engine& engine) {
  look(engine);
  game::AutoplayHint* hint = seen_.hint.get();
  if (!hint || !playing_) return;
  auto usable = [](orca::Button* b) { return b && b->gameObject().activeInHierarchy() && b->isInteractable(); };
  const double now = engine.time.time;
  if (usable(hint->tap.get()) && now - lastTap_ >= hint->tapInterval) {
    lastTap_ = now;
    hint->tap->press();
  }
  // The buttons a scenario presses itself (an action button, a dialogue's skip) only in full play.
  if (!options_.pressButtons || now - lastHintPress_ < 1.0) return;
  for (auto& b : hint->press)
    if (usable(b.get())) {
      lastHintPress_ = now;
      b->press();
      return;
    }
}

void Autoplay::swim(orca::Engine& engine) {
  look(engine);
  orca::GameObject* orca = seen_.player.get();
  // While it tows a vehicle the orca gives up its tag; the game manager still knows it.
  if (!orca && game::GameManager::Instance) orca = game::GameManager::Instance->player.get();
  orca::ScriptedInput* in = scripted(engine);
  if (!orca || !in) return;
  // A combat level's fighter aims by itself: the bot only holds the attack.
  if (orca->getComponent<orca::AttackTrigger>()) {
    if (!attacking_) in->keyDown(orca::KeyCode::LeftControl);
    attacking_ = true;
    return;
  }
  game::up* up = seen_.up.get();
  game::down* down = seen_.down.get();
  const orca::vec3 p = orca->transform().position(), f = orca->transform().forward();
  auto t = target(p);
  seen_.exhausted = !t;  // look again at once: new prey may have come
  if (!t) {
    in->setAxis("Vertical", 0);
    in->setAxis("Horizontal", 0);
    return;
  }
  orca::vec3 d = *t - p;
  const float flat = std::hypot(d.x, d.z);
  // The signed angle from the heading to the target about the up axis (right is positive).
  float angle = std::atan2(f.z * d.x - f.x * d.z, f.x * d.x + f.z * d.z) * 57.2958f;
  in->setAxis("Horizontal", std::clamp(angle / 25.0f, -1.0f, 1.0f));
  // Slow down for tight turns near the target, but never below the speed that still turns.
  const bool tight = std::abs(angle) > 45 && flat < 6;
  in->setAxis("Vertical", tight ? 0.35f : 1.0f);
  holdButton(up, d.y > kDepthSlack);
  holdButton(down, d.y < -kDepthSlack);
}

void Autoplay::endLevel(orca::Engine& engine, const char* outcome) {
  if (auto* in = scripted(engine)) {
    in->setAxis("Vertical", 0);
    in->setAxis("Horizontal", 0);
  }
  holdButton(seen_.up.get(), false);
  holdButton(seen_.down.get(), false);
  if (!reported_) {
    reported_ = true;
    const int kills = game::GameManager::Instance ? game::GameManager::Instance->kills : 0;
    char line[160];
    std::snprintf(line, sizeof line, "autoplay: level %d %s after %.1f s with %d kills", orca::Prefs::getInt("key"),
                  outcome, playing_ ? engine.time.time - levelStart_ : 0.0, kills);
    say(line);
    const bool won = std::string(outcome) == "complete";
    won_ += won;
    retries_ = won ? 0 : retries_ + 1;
    lastPress_ = now(engine);
  }
  if (!options_.pressButtons) return;
  if (won_ >= options_.levels || retries_ > 1) return stop(engine);
  if (now(engine) - lastPress_ < kSettle) return;
  if (shown(engine, "PopCanvas/LevelUpPopup")) press(engine, "PopCanvas/LevelUpPopup/NextButton");
  else press(engine, "PopCanvas/LevelFailPopup/ReloadButton");
}

void Autoplay::say(const std::string& line) {
  outcomes_.push_back(line);
  orca::log(line);
  if (options_.print && !orca::Log::echoing()) std::printf("%s\n", line.c_str());  // the echo printed it
  std::fflush(stdout);
}

// What the bot steers by, gathered again only every so often: walking every object of the
// scene each frame was most of a headless step.
void Autoplay::look(orca::Engine& engine) {
  // Checkpoints hand over to the next one as they are reached: look again soon once the one
  // being swum to is gone.
  const orca::GameObject* checkpoint = seen_.checkpoint.get();
  const bool handedOver = seen_.checkpointSeen && !(checkpoint && checkpoint->activeInHierarchy());
  const double every = seen_.exhausted || handedOver ? kLookEvery / 10 : kLookEvery;
  if (seen_.looked && engine.time.time - seen_.at < every) return;
  seen_ = {};
  seen_.looked = true;
  seen_.at = engine.time.time;
  engine.forEachObject([this](orca::GameObject& o) {  // one walk for everything it looks for
    if (!o.activeInHierarchy()) return;
    if (!seen_.player && o.compareTag("Player")) seen_.player = &o;
    if (!seen_.checkpoint && o.compareTag("CP")) seen_.checkpoint = &o, seen_.checkpointSeen = true;
    // These classes have no subclasses: their exact type is tested, far cheaper than casting
    // every component of the scene six ways.
    for (auto& c : o.components()) {
      const std::type_info& type = typeid(*c);
      orca::Component* p = c.get();
      if (type == typeid(game::fishhealth)) seen_.fish.emplace_back(static_cast<game::fishhealth*>(p));
      else if (type == typeid(game::destroyboat)) seen_.boats.emplace_back(static_cast<game::destroyboat*>(p));
      else if (type == typeid(game::destruction)) seen_.breakables.emplace_back(static_cast<game::destruction*>(p));
      else if (type == typeid(game::AutoplayHint) && !seen_.hint && p->isActiveAndEnabled())
        seen_.hint = static_cast<game::AutoplayHint*>(p);
      else if (type == typeid(game::up) && !seen_.up) seen_.up = static_cast<game::up*>(p);
      else if (type == typeid(game::down) && !seen_.down) seen_.down = static_cast<game::down*>(p);
    }
  });
}

namespace {

// Away from what the level says to keep away from, bending back towards the middle of the sea.
std::optional<orca::vec3> flee(const game::AutoplayHint& hint, orca::vec3 from) {
  if (!hint.avoid || !hint.avoid->activeInHierarchy()) return std::nullopt;
  orca::vec3 away = from - hint.avoid->transform().position();
  away.y = 0;
  if (glm::length(away) > hint.avoidRadius || glm::length(away) < 1e-3f) return std::nullopt;
  orca::vec3 home{-from.x, 0, -from.z};
  orca::vec3 dir = glm::normalize(away) + (glm::length(home) > 1e-3f ? 0.6f * glm::normalize(home) : orca::vec3(0));
  return orca::vec3{from.x, -4.0f, from.z} + 10.0f * glm::normalize(dir);
}

}  // namespace

// Where to swim next: the live mission checkpoint or ring (tagged "CP") when there is one, the
// level's route when it has one, away from its danger, else the nearest fish not yet eaten, boat
// or breakable.
std::optional<orca::vec3> Autoplay::target(orca::vec3 from) const {
  if (orca::GameObject* checkpoint = seen_.checkpoint.get(); checkpoint && checkpoint->activeInHierarchy())
    return checkpoint->transform().position();
  if (game::AutoplayHint* hint = seen_.hint.get()) {
    if (orca::GameObject* place = hint->next(from)) {
      orca::vec3 p = place->transform().position();
      if (hint->depth != 0) p.y = hint->depth;
      return p;
    }
    if (hint->avoid) return flee(*hint, from);
  }
  std::optional<orca::vec3> best;
  float bestD = 1e9f;
  auto consider = [&](orca::vec3 p) {
    float d = glm::distance(p, from);
    if (d < bestD) bestD = d, best = p;
  };
  for (auto& r : seen_.fish)
    if (game::fishhealth* f = r.get(); f && f->gameObject().activeInHierarchy() && !(f->blood && f->blood->activeSelf()))
      consider(f->transform().position());
  for (auto& r : seen_.boats)
    if (game::destroyboat* b = r.get(); b && b->gameObject().activeInHierarchy()) {
      orca::vec3 p = b->transform().position();
      consider({p.x, kBoatDepth, p.z});
    }
  for (auto& r : seen_.breakables)
    if (game::destruction* d = r.get(); d && d->isActiveAndEnabled()) consider(d->transform().position());
  return best;
}

void Autoplay::stop(orca::Engine& engine) {
  finished_ = true;
  if (options_.pressButtons) engine.quit();
}

bool Autoplay::shown(orca::Engine& engine, const std::string& path) const {
  orca::GameObject* o = engine.activeScene().findPath(path);
  return o && o->activeInHierarchy();
}

bool Autoplay::press(orca::Engine& engine, const std::string& path) {
  if (!shown(engine, path)) return false;
  auto* b = engine.activeScene().findPath(path)->getComponent<orca::Button>();
  if (!b || !b->isInteractable() || now(engine) - lastPress_ < kSettle) return false;
  lastPress_ = now(engine);
  b->press();
  return true;
}

void AutoplaySystem::beginFrame() { bot_.tick(orca::engine()); }

}  // namespace app
