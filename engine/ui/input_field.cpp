/*
 * Holds the text of an input field, filters what is typed into it and tracks which field has the
 * focus. Typed characters pass through processTyping and accepts, then set, which applies the
 * length limit, refreshes the display and notifies; setText goes straight to set, so the content
 * type does not filter it. One shared reference names the focused field, and focused_ mirrors it
 * on the field itself, so both must change together.
 */
#include "engine/ui/input_field.hpp"

#include <cctype>

#include "engine/reflect/describe.hpp"

namespace orca {
namespace {

Ref<InputField>& focused() {
  static Ref<InputField> f;
  return f;
}

// Lengths are counted in code points, not bytes, so a limit of 5 allows five accented letters.
size_t codepoints(const std::string& s) {
  size_t n = 0;
  for (size_t i = 0; i < s.size();) decodeUtf8(s, i), ++n;
  return n;
}

// The first `limit` code points of `s`.
std::string cut(const std::string& s, size_t limit) {
  size_t i = 0;
  for (size_t n = 0; n < limit && i < s.size(); ++n) decodeUtf8(s, i);
  return s.substr(0, i);
}

// Steps back over UTF-8 continuation bytes (10xxxxxx) to the lead byte, so a backspace removes a
// whole code point: the two bytes of é go together.
void dropLast(std::string& s) {
  if (s.empty()) return;
  size_t i = s.size() - 1;
  while (i > 0 && (static_cast<uint8_t>(s[i]) & 0xC0) == 0x80) --i;
  s.erase(i);
}

}  // namespace

InputField* focusedInputField() { return focused().get(); }

// ---- lifecycle ------------------------------------------------------------------------

void InputField::awake() {
  Selectable::awake();
  onValueChanged.setOwner(this, "onValueChanged");
  onEndEdit.setOwner(this, "onEndEdit");
}

void InputField::onEnable() {
  Selectable::onEnable();
  updateDisplay();
}

void InputField::onDisable() {
  Selectable::onDisable();
  deactivateInputField();
}

// ---- text -----------------------------------------------------------------------------

void InputField::setText(const std::string& t) { set(t, true); }
void InputField::setTextWithoutNotify(const std::string& t) { set(t, false); }

void InputField::set(const std::string& t, bool notify) {
  std::string v = characterLimit > 0 && codepoints(t) > static_cast<size_t>(characterLimit)
                      ? cut(t, static_cast<size_t>(characterLimit))
                      : t;
  // An unchanged text ends here without a display update or a notification.
  if (v == text_) return;
  text_ = std::move(v);
  // The text and its display are settled before the callback runs, so a listener sees the new
  // state.
  updateDisplay();
  if (notify) onValueChanged.invoke(text_);
}

void InputField::updateDisplay() {
  // A password shows one star per code point, so multi-byte characters do not lengthen it.
  if (Text* t = textComponent.get()) t->text = contentType == ContentType::Password ? std::string(codepoints(text_), '*') : text_;
  if (Graphic* p = placeholder.get()) p->setEnabled(text_.empty());
}

// ---- focus and typing -----------------------------------------------------------------

void InputField::activateInputField() {
  if (!isInteractable()) return;
  // The previous field gives up the focus first, which runs its onEndEdit before this one takes
  // over.
  if (InputField* other = focused().get(); other && other != this) other->deactivateInputField();
  focused_ = true;
  focused() = this;
}

void InputField::deactivateInputField() {
  if (!focused_) return;
  // Cleared before the event runs, so a listener that deactivates the field again returns at once
  // and onEndEdit is not repeated.
  focused_ = false;
  if (focused().get() == this) focused() = nullptr;
  onEndEdit.invoke(text_);
}

bool InputField::accepts(uint32_t c) const {
  // The range test comes first because isdigit is undefined for values beyond an unsigned char.
  bool digit = c < 128 && std::isdigit(static_cast<int>(c));
  switch (contentType) {
    // The minus sign is judged by the text so far and typing appends at the end, so it can only
    // come first.
    case ContentType::IntegerNumber: return digit || (c == '-' && text_.empty());
    case ContentType::DecimalNumber:
      return digit || (c == '-' && text_.empty()) || (c == '.' && text_.find('.') == std::string::npos);
    case ContentType::EmailAddress:
      return c < 128 && (std::isalnum(static_cast<int>(c)) || std::string("!#$%&'*+-/=?^_`{|}~.@").find(static_cast<char>(c)) != std::string::npos);
    default: return true;
  }
}

void InputField::processTyping(const std::string& typed) {
  // focused_ is checked again for each character, since a listener called from set may drop the
  // focus; the rest of the input is then discarded.
  for (size_t i = 0; i < typed.size() && focused_;) {
    uint32_t c = decodeUtf8(typed, i);
    std::string next = text_;
    if (c == '\b') {
      dropLast(next);
    } else if (c == '\n' || c == '\r') {
      // Outside newline mode, Enter ends the edit and whatever follows it in `typed` is ignored.
      if (lineType != LineType::MultiLineNewline) {
        deactivateInputField();
        return;
      }
      // The limit is not tested here; set cuts a newline beyond it, leaving the text unchanged.
      next += '\n';
    } else if (c < 32 || !accepts(c)) {
      continue;
    } else {
      if (characterLimit > 0 && codepoints(text_) >= static_cast<size_t>(characterLimit)) continue;
      appendUtf8(next, c);
    }
    set(next, true);
  }
}

void InputField::onPointerClick(PointerEvent& e) {
  if (e.button != PointerButton::Left) return;
  activateInputField();
}

// ---- description ----------------------------------------------------------------------

void describe_InputField() {
  describeEnum<ContentType>("ContentType", {{"Standard", 0}, {"IntegerNumber", 1}, {"DecimalNumber", 2},
                                            {"EmailAddress", 3}, {"Password", 4}});
  describeEnum<LineType>("LineType", {{"SingleLine", 0}, {"MultiLineSubmit", 1}, {"MultiLineNewline", 2}});
  // The text is bound as the raw member, so a value set through the description bypasses set;
  // onEnable refreshes the display from it.
  describe<InputField>("InputField")
      .base<Selectable>()
      .field<&InputField::textComponent>("textComponent")
      .field<&InputField::placeholder>("placeholder")
      .field<&InputField::text_>("text")
      .field<&InputField::characterLimit>("characterLimit")
      .field<&InputField::contentType>("contentType")
      .field<&InputField::lineType>("lineType")
      .field<&InputField::onValueChanged>("onValueChanged")
      .field<&InputField::onEndEdit>("onEndEdit")
      .op("ActivateInputField", &InputField::activateInputField)
      .op("DeactivateInputField", &InputField::deactivateInputField);
}

}  // namespace orca
