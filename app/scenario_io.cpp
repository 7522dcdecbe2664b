// The scenario runner's input and UI: scripted input through the engine's input system,
// virtual buttons pressed at the start of the next frame, and UI rectangles from the UI layout.
#include "app/scenario_io.hpp"

#include <functional>
#include <stdexcept>
#include <vector>

#include "engine/core/system.hpp"
#include "engine/input/input_system.hpp"
#include "engine/input/virtual_input.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/ui_input.hpp"

namespace app {
namespace {

// Applies queued actions at the start of the next frame, after input has been polled, so
// that a virtual button's press is an edge of that frame.
class NextFrame : public orca::System {
 public:
  std::vector<std::function<void()>> queued;
  void beginFrame() override {
    auto now = std::move(queued);
    queued.clear();
    for (auto& f : now) f();
  }
};

class EngineInput : public ScenarioInput {
 public:
  explicit EngineInput(orca::Engine& e) : input_(orca::InputSystem::ensure(e)) {
    next_ = e.system<NextFrame>();
    if (!next_) next_ = e.addSystem(std::make_unique<NextFrame>());
  }

  bool key(const std::string& name, bool down, std::string& error) override {
    return guarded(error, [&] { down ? scripted().keyDown(name) : scripted().keyUp(name); });
  }
  bool tap(const std::string& name, std::string& error) override {
    return guarded(error, [&] { scripted().tap(name); });
  }
  void axis(const std::string& name, float value) override { scripted().setAxis(name, value); }
  bool button(const std::string& name, bool down, std::string& error) override {
    if (orca::VirtualInput::buttonExists(name)) {
      next_->queued.push_back([name, down] {
        down ? orca::VirtualInput::pressButton(name) : orca::VirtualInput::releaseButton(name);
      });
      return true;
    }
    const orca::InputAxis* a = input_.state().findAxis(name);
    if (!a || a->positive.empty()) {
      error = "no button named '" + name + "' (neither an on-screen control nor a device button)";
      return false;
    }
    down ? scripted().keyDown(a->positive.front()) : scripted().keyUp(a->positive.front());
    return true;
  }
  void pointer(Pointer what, orca::vec2 p) override {
    switch (what) {
      case Pointer::Down: scripted().pointerDown(p); break;
      case Pointer::Move: scripted().pointerMove(p); break;
      case Pointer::Up: scripted().pointerUp(p); break;
    }
    uiPointer(what, p, -1);
  }
  void touch(int finger, Pointer what, orca::vec2 p) override {
    switch (what) {
      case Pointer::Down: scripted().touchBegin(finger, p); break;
      case Pointer::Move: scripted().touchMove(finger, p); break;
      case Pointer::Up: scripted().touchEnd(finger, p); break;
    }
    uiPointer(what, p, finger);
  }

 private:
  orca::ScriptedInput& scripted() { return input_.scripted(); }
  // When the UI reads a pointer of its own rather than the engine's input, move that too.
  static void uiPointer(Pointer what, orca::vec2 p, int id) {
    orca::EventSystem* events = orca::EventSystem::current();
    auto* ui = events ? dynamic_cast<orca::ScriptedUiInput*>(events->input()) : nullptr;
    if (!ui) return;
    switch (what) {
      case Pointer::Down: ui->press(p, id); break;
      case Pointer::Move: ui->moveTo(p, id); break;
      case Pointer::Up: ui->moveTo(p, id), ui->release(id); break;
    }
  }
  template <class Fn>
  static bool guarded(std::string& error, Fn fn) {
    try {
      fn();
      return true;
    } catch (const std::invalid_argument& e) {
      error = e.what();
      return false;
    }
  }
  orca::InputSystem& input_;
  NextFrame* next_ = nullptr;
};

class LaidOutUi : public ScenarioUi {
 public:
  std::optional<orca::vec2> centreOf(orca::GameObject& o, std::string& error) override {
    if (!orca::EventSystem::current()) {
      error = "there is no UI event system to send the pointer to";
      return std::nullopt;
    }
    auto r = orca::uiScreenRect(o);
    if (!r) {
      error = "it is not a UI object on a canvas";
      return std::nullopt;
    }
    return orca::vec2(r->x + r->width / 2, r->y + r->height / 2);
  }
};

}  // namespace

std::unique_ptr<ScenarioInput> makeScenarioInput(orca::Engine& engine) { return std::make_unique<EngineInput>(engine); }

std::unique_ptr<ScenarioUi> makeScenarioUi(orca::Engine&) { return std::make_unique<LaidOutUi>(); }

}  // namespace app
