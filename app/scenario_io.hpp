// What the scenario runner needs of input and the UI, behind small interfaces: the engine's
// scripted input source for keys, axes, buttons and the pointer, and the UI's layout for the
// screen rectangle of an object.
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/math.hpp"

namespace app {

class ScenarioInput {
 public:
  virtual ~ScenarioInput() = default;
  // Each takes effect in the next frame; `false` with `error` set when the name is unknown.
  virtual bool key(const std::string& name, bool down, std::string& error) = 0;
  virtual bool tap(const std::string& name, std::string& error) = 0;  // down next frame, up after
  virtual void axis(const std::string& name, float value) = 0;
  virtual bool button(const std::string& name, bool down, std::string& error) = 0;
  enum class Pointer { Down, Move, Up };
  virtual void pointer(Pointer what, orca::vec2 position) = 0;  // pixels, bottom-left origin
  virtual void touch(int finger, Pointer what, orca::vec2 position) = 0;  // one finger of several
};

class ScenarioUi {
 public:
  virtual ~ScenarioUi() = default;
  // The centre of an object's screen rectangle (pixels, bottom-left origin); nothing with
  // `error` set when it has none.
  virtual std::optional<orca::vec2> centreOf(orca::GameObject& o, std::string& error) = 0;
};

// The implementations over the engine's input system and UI.
std::unique_ptr<ScenarioInput> makeScenarioInput(orca::Engine& engine);
std::unique_ptr<ScenarioUi> makeScenarioUi(orca::Engine& engine);

}  // namespace app
