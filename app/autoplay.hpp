// A simple bot that plays the game the way a player would: through the menu, the
// cross-promotion panel and the level list into a level, where it steers the orca with the
// swimming axes and the up and down buttons towards the nearest fish or boat, and answers the
// level's popups. It prints one line per level outcome ("autoplay: level 1 complete ...").
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/system.hpp"

namespace game {
class AutoplayHint;
class destroyboat;
class destruction;
class down;
class fishhealth;
class GameManager;
class up;
}  // namespace game

namespace app {

class Autoplay {
 public:
  struct Options {
    int levels = 3;            // levels to win before it stops
    bool pressButtons = true;  // false: it only swims (scenarios press the buttons themselves)
    bool print = true;         // outcome lines on stdout as well as in the log
    float giveUpSeconds = 300; // game seconds in one level before it stops trying
  };
  explicit Autoplay(Options options);
  // Looks at the scene and sets the next frame's input; call once a frame, before the step.
  void tick(orca::Engine& engine);
  bool finished() const { return finished_; }
  const std::vector<std::string>& outcomes() const { return outcomes_; }

 private:
  void menu(orca::Engine& engine);
  void levelList(orca::Engine& engine);
  void level(orca::Engine& engine);
  void tap(orca::Engine& engine);
  void swim(orca::Engine& engine);
  void endLevel(orca::Engine& engine, const char* outcome);
  void stop(orca::Engine& engine);
  void say(const std::string& line);
  void look(orca::Engine& engine);
  std::optional<orca::vec3> target(orca::vec3 from) const;
  // Presses the button on the object at `path` in the active scene; false when it is not shown.
  bool press(orca::Engine& engine, const std::string& path);
  bool shown(orca::Engine& engine, const std::string& path) const;
  bool managerShown(orca::Engine& engine);

  // What the bot last saw of the level (gathered once a second, not every frame).
  struct Seen {
    bool looked = false;     // since the visit began
    bool exhausted = false;  // nothing it saw is left to chase
    double at = 0;
    orca::Ref<orca::GameObject> player;
    orca::Ref<orca::GameObject> checkpoint;  // the live mission checkpoint (tagged "CP")
    bool checkpointSeen = false;
    orca::Ref<game::up> up;
    orca::Ref<game::down> down;
    std::vector<orca::Ref<game::fishhealth>> fish;
    std::vector<orca::Ref<game::destroyboat>> boats;
    std::vector<orca::Ref<game::destruction>> breakables;
    orca::Ref<game::AutoplayHint> hint;  // the level's hints, when it gives any
  };

  Options options_;
  Seen seen_;
  std::string scene_;
  orca::Ref<orca::GameObject> visit_;  // an object of the scene being visited
  orca::Ref<game::GameManager> manager_;  // the visited level's manager, once found
  double sceneSince_ = 0;     // real time the current scene was entered
  double levelStart_ = 0;     // game time the current level's play began
  double lastPress_ = -1;     // real time of the last button press
  double lastTap_ = -1;       // game time of the last tap of a level's own button
  double lastHintPress_ = -1; // game time of the last press of a button the level's hint names
  bool playing_ = false;      // the start popup was answered
  bool reported_ = false;     // this visit's outcome was printed
  bool attacking_ = false;    // the attack key is held (combat levels)
  int won_ = 0;
  int retries_ = 0;
  bool finished_ = false;
  std::vector<std::string> outcomes_;
};

// Runs the bot once a frame as a backend of the engine (window and headless play).
class AutoplaySystem : public orca::System {
 public:
  explicit AutoplaySystem(Autoplay::Options options) : bot_(options) {}
  void beginFrame() override;
  const Autoplay& bot() const { return bot_; }

 private:
  Autoplay bot_;
};

}  // namespace app
