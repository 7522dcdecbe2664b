#include "engine/ui/engine_ui_input.hpp"

#include "engine/input/input.hpp"

namespace orca {
namespace {

class EngineUiInput : public UiInput {
 public:
  void pointers(std::vector<PointerSample>& out) override {
    int n = Input::touchCount();
    for (int i = 0; i < n; ++i) {
      Touch t = Input::getTouch(i);
      bool down = t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
      out.push_back({t.fingerId, t.position, down, vec2(0)});
    }
    if (n > 0) return;
    const vec2 at(Input::mousePosition());
    const bool pressed = Input::getMouseButton(0);
    const vec2 scroll = Input::mouseScrollDelta();
    // The mouse is a pointer once it has moved, pressed or scrolled: until then (a headless run,
    // a phone) there is no mouse over the screen to test.
    mouseSeen_ = mouseSeen_ || at != vec2(0) || pressed || scroll != vec2(0);
    if (mouseSeen_) out.push_back({-1, at, pressed, scroll});
  }

  std::string typed() override {
    std::string s = Input::inputString();
    if (Input::getKeyDown(KeyCode::Backspace) && s.find('\b') == std::string::npos) s += '\b';
    bool enter = Input::getKeyDown(KeyCode::Return) || Input::getKeyDown(KeyCode::KeypadEnter);
    if (enter && s.find('\n') == std::string::npos && s.find('\r') == std::string::npos) s += '\n';
    return s;
  }

 private:
  bool mouseSeen_ = false;
};

}  // namespace

std::unique_ptr<UiInput> makeEngineUiInput() { return std::make_unique<EngineUiInput>(); }

}  // namespace orca
