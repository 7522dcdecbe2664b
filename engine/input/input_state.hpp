// The device side of input for one frame: keys and buttons with their edges, pointer, wheel,
// touches, controller sticks, typed text, and the named axes and buttons computed from them.
// Input sources (SDL, scripted) feed it while the input system polls; Input reads it.
#pragma once
#include <array>
#include <bitset>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/input/input.hpp"
#include "engine/input/key_code.hpp"

namespace orca {

enum class PadAxis : uint8_t { LeftX, LeftY, RightX, RightY, Count };

// Where the analog part of a named axis comes from.
enum class AxisSource : uint8_t { None, MouseX, MouseY, Wheel, LeftStickX, LeftStickY, RightStickX, RightStickY };

// A named axis or button. Buttons are axes whose positive keys press them.
struct InputAxis {
  std::string name;
  std::vector<KeyCode> positive;  // keys, pointer buttons or pad buttons that push towards +1
  std::vector<KeyCode> negative;  // ... towards -1
  AxisSource analog = AxisSource::None;
  bool smoothed = false;     // keys ramp at `sensitivity` per second and fall back at `gravity`
  float sensitivity = 1.0f;  // per second, towards a held key's target (smoothed only)
  float gravity = 0.0f;      // per second, back to 0 with no key held (smoothed only)
  float scale = 1.0f;        // multiplies the analog part
  float dead = 0.0f;         // analog values of smaller magnitude read 0
  bool snap = false;         // reversing direction jumps to 0 first
};

// The axes and buttons every game gets (see input.hpp).
std::vector<InputAxis> defaultAxes();

class InputState {
 public:
  InputState();

  // ---- feeding, from sources while the input system polls ----
  void setKey(KeyCode k, bool down);
  void pointerMoveTo(vec2 position);    // absolute, pixels from the bottom-left
  void pointerMoveBy(vec2 delta);       // relative motion (locked cursor)
  void scroll(vec2 delta);
  // A touch from the device, identified by any 64-bit id of the source's own.
  void touch(int64_t sourceId, TouchPhase phase, vec2 position);
  void setPadAxis(PadAxis axis, float value);  // -1..1, up and right positive
  void addText(std::string_view utf8);
  // Holds a named axis at a value regardless of the devices (scripts), until cleared.
  void overrideAxis(const std::string& name, float value);
  void clearAxisOverride(const std::string& name);

  // ---- the frame ----
  // Clears last frame's edges and motion and applies releases deferred from it.
  void beginFrame();
  // After every source has polled: smooths the named axes over `dt` real seconds.
  void finishFrame(float dt);

  // ---- reading ----
  // Edges ("down", "up") are this frame's, or inside a physics step those since the last step.
  bool key(KeyCode k) const;
  bool keyDown(KeyCode k) const;
  bool keyUp(KeyCode k) const;
  bool anyKey() const { return held_.any(); }
  bool anyKeyDown() const;
  vec2 pointer() const { return pointer_; }
  vec2 pointerDelta() const { return pointerDelta_; }
  vec2 scrollDelta() const { return scroll_; }
  const std::vector<Touch>& touches() const { return touches_; }
  const std::string& text() const { return text_; }
  float padAxis(PadAxis a) const { return pad_[static_cast<int>(a)]; }

  // Named axes and buttons; false when no axis of that name exists.
  bool axis(std::string_view name, bool raw, float& out) const;
  enum class Edge { Held, Down, Up };
  bool button(std::string_view name, Edge edge, bool& out) const;
  void defineAxis(InputAxis a);  // replaces an axis of the same name
  const InputAxis* findAxis(std::string_view name) const;
  void resetAxes();

 private:
  struct AxisSlot {
    InputAxis def;
    float value = 0.0f;  // smoothed key part
  };
  struct TouchSlot {
    int64_t sourceId;
    Touch touch;
    bool endPending = false;  // began and ended in one frame: ends next frame
  };
  float keyTarget(const InputAxis& a) const;
  float analogValue(const InputAxis& a) const;
  const AxisSlot* slot(std::string_view name) const;
  int freeFingerId() const;

  bool heldBefore(int i) const;  // held when the edges being read began

  std::bitset<kKeyCodeCount> held_, down_, up_, deferredUp_;
  std::array<uint64_t, kKeyCodeCount> downAt_{}, upAt_{};  // stamps of each key's latest edges
  vec2 pointer_{0.0f}, pointerDelta_{0.0f}, scroll_{0.0f};
  float pad_[static_cast<int>(PadAxis::Count)] = {};
  std::vector<TouchSlot> touchSlots_;
  std::vector<Touch> touches_;
  int64_t pointerTouch_ = -1;  // source id of the touch acting as the pointer
  std::string text_;
  std::vector<AxisSlot> axes_;
  std::map<std::string, float, std::less<>> overrides_;
};

}  // namespace orca
