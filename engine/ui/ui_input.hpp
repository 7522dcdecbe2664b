// Where the UI reads the pointer and typing from. The window build reads the engine's input;
// tests and the scenario runner can drive it with ScriptedUiInput.
#pragma once
#include <string>
#include <vector>

#include "engine/core/math.hpp"

namespace orca {

// One pointer's state this frame. The mouse is id -1 and is always present; a touch is present
// while the finger is down.
struct PointerSample {
  int id = -1;
  vec2 position{0};  // pixels, bottom-left origin
  bool pressed = false;
  vec2 scroll{0};
};

class UiInput {
 public:
  virtual ~UiInput() = default;
  // The pointers this frame.
  virtual void pointers(std::vector<PointerSample>& out) = 0;
  // Characters typed this frame: '\b' for backspace, '\n' for Return.
  virtual std::string typed() { return {}; }
};

// A pointer and keyboard set from code. State persists until changed: `press` at a point holds
// the pointer down there until `release`.
class ScriptedUiInput : public UiInput {
 public:
  void moveTo(vec2 p, int id = -1);
  void press(vec2 p, int id = -1);
  void release(int id = -1);
  void scroll(vec2 delta) { scroll_ += delta; }
  void type(const std::string& s) { typed_ += s; }

  void pointers(std::vector<PointerSample>& out) override;
  std::string typed() override;

 private:
  PointerSample& find(int id);
  std::vector<PointerSample> samples_{PointerSample{}};
  vec2 scroll_{0};
  std::string typed_;
};

}  // namespace orca
