// A one-line (or multi-line) text entry. A click focuses it; while focused, typed characters
// are added, backspace removes the last one, and Return ends the edit (single-line) .
#pragma once
#include <string>

#include "engine/core/ref.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_event.hpp"

namespace orca {

enum class ContentType { Standard = 0, IntegerNumber = 1, DecimalNumber = 2, EmailAddress = 3, Password = 4 };
enum class LineType { SingleLine = 0, MultiLineSubmit = 1, MultiLineNewline = 2 };

class InputField : public Selectable, public PointerClickHandler {
 public:
  Ref<Text> textComponent;
  Ref<Graphic> placeholder;  // shown while the text is empty
  int characterLimit = 0;    // 0: none
  ContentType contentType = ContentType::Standard;
  LineType lineType = LineType::SingleLine;
  UiEvent<std::string> onValueChanged;
  UiEvent<std::string> onEndEdit;

  void awake() override;
  void onEnable() override;
  void onDisable() override;

  const std::string& text() const { return text_; }
  // Sets the text (cut to the limit); the change listeners run once when it changed.
  void setText(const std::string& t);
  void setTextWithoutNotify(const std::string& t);
  bool isFocused() const { return focused_; }
  void activateInputField();
  void deactivateInputField();

  // Typed input while focused: characters, '\b' for backspace, '\n' or '\r' for Return.
  void processTyping(const std::string& typed);

  void onPointerClick(PointerEvent& e) override;

 private:
  friend void describe_InputField();
  bool accepts(uint32_t c) const;
  void set(const std::string& t, bool notify);
  void updateDisplay();
  std::string text_;
  bool focused_ = false;
};

// The field that is focused, if any.
InputField* focusedInputField();

}  // namespace orca
