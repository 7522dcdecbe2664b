/*
 * Draws immediate-mode controls into one shared draw list and reacts to the pointer in the same
 * call. beginPass must run first in a pass: it empties the list, turns the pointer state into
 * press and release edges and restarts the control ids. Controls then take ids in call order, and
 * the id stored in `hot` links a press in one pass to the drag or release in later ones.
 * Rectangles and the pointer are kept top-left based, and are flipped to bottom-left just before
 * quads are added.
 */
#include "engine/ui/gui.hpp"

#include <algorithm>

#include "engine/reflect/describe.hpp"
#include "engine/ui/text_layout.hpp"

namespace orca {
namespace {

struct GuiState {
  DrawList drawn;
  int width = 0, height = 0;
  vec2 pointer{0};  // top-left origin
  bool down = false, wasDown = false, pressed = false, released = false;
  // Id of the control holding the pointer; 0 means none, which is why ids start at 1.
  int hot = 0;
  int nextId = 1;
};

GuiState& state() {
  static GuiState s;
  return s;
}

// A GUI rectangle (top-left origin) as a screen rectangle (bottom-left origin).
Rect toScreen(const Rect& r) { return {r.x, static_cast<float>(state().height) - r.yMax(), r.width, r.height}; }

void fill(const Rect& r, Color c) {
  addRectQuad(state().drawn, DrawContext{}, toScreen(r), {0, 0, 1, 1}, tinted(c, Gui::color), nullptr, nullptr, nullptr);
}

void text(const Rect& r, const std::string& s, int size, Color c, TextAnchor align, bool wrap, const Font* font) {
  if (s.empty()) return;
  const Font& f = font ? *font : *Font::defaultFont();
  TextLayoutSettings ts;
  // The default size is settled here, before both the layout and the atlas lookup, so the two use
  // the same pixel size.
  ts.pixelSize = size > 0 ? size : 14;
  ts.alignment = align;
  ts.wrap = wrap;
  ts.truncate = false;
  ts.width = r.width;
  ts.height = r.height;
  TextLayout l = layoutText(f, s, ts);
  const FontAtlas& atlas = f.atlas(ts.pixelSize);
  Rect box = toScreen(r);
  Color tint = tinted(c, Gui::color);
  for (const LaidGlyph& g : l.glyphs)
    addRectQuad(state().drawn, DrawContext{}, {box.x + g.quad.x, box.y + g.quad.y, g.quad.width, g.quad.height}, g.uv,
                tint, nullptr, &atlas, nullptr);
}

// Pointer handling shared by the controls: returns whether this control holds the pointer.
bool track(int id, const Rect& r) {
  GuiState& s = state();
  // The hold begins on the press alone, so dragging onto a control with the button already down
  // does not grab it. Where rectangles overlap, the control called last ends up as the holder.
  if (s.pressed && r.contains(s.pointer)) s.hot = id;
  return s.hot == id;
}

bool clicked(int id, const Rect& r) {
  GuiState& s = state();
  bool held = track(id, r);
  // A release outside the rectangle ends the hold without a click, which lets the user back out of
  // a press.
  return held && s.released && r.contains(s.pointer);
}

const Color kFace{0.22f, 0.24f, 0.28f, 0.9f};
const Color kFaceHot{0.32f, 0.36f, 0.42f, 0.95f};
const Color kFaceOn{0.25f, 0.45f, 0.7f, 0.95f};
const Color kWhite{1, 1, 1, 1};

}  // namespace

// beginPass leaves this as it is, so a changed colour applies to later calls and passes until it
// is set back.
Color Gui::color{1, 1, 1, 1};

void Gui::beginPass(int width, int height, vec2 pointer, bool pointerDown) {
  GuiState& s = state();
  s.drawn.clear();
  s.drawn.width = s.width = width;
  s.drawn.height = s.height = height;
  // Flips the pointer to a top-left origin: on a screen 600 high, y 590 becomes 10.
  s.pointer = {pointer.x, static_cast<float>(height) - pointer.y};
  // Tests the previous pass's state, so it must come before `down` is updated. The holder thus
  // survives into the release pass, where clicked() still needs it, and is dropped in the pass
  // after.
  if (!s.down) s.hot = 0;  // the pointer was up: no control holds it
  s.pressed = pointerDown && !s.down;
  s.released = !pointerDown && s.down;
  s.down = pointerDown;
  // Ids match between passes only if the controls are called in the same order; a control added or
  // removed ahead of a held one shifts the hold to another.
  s.nextId = 1;
}

const DrawList& Gui::drawn() { return state().drawn; }

void Gui::label(const Rect& r, const std::string& t, const GUIStyle& style) {
  text(r, t, style.fontSize, style.textColor, style.alignment, style.wordWrap, style.font.get());
}

void Gui::drawTexture(const Rect& r, const std::shared_ptr<Texture>& texture) {
  if (!texture) return;
  addRectQuad(state().drawn, DrawContext{}, toScreen(r), {0, 0, 1, 1}, color, texture, nullptr, nullptr);
}

void Gui::box(const Rect& r, const std::string& t) {
  fill(r, {0.1f, 0.1f, 0.12f, 0.6f});
  text(r, t, 14, kWhite, TextAnchor::UpperCenter, false, nullptr);
}

bool Gui::button(const Rect& r, const std::string& t) {
  int id = state().nextId++;
  bool click = clicked(id, r);
  bool hot = state().hot == id && state().down;
  fill(r, hot ? kFaceHot : kFace);
  text(r, t, 14, kWhite, TextAnchor::MiddleCenter, false, nullptr);
  return click;
}

bool Gui::toggle(const Rect& r, bool value, const std::string& t) {
  int id = state().nextId++;
  if (clicked(id, r)) value = !value;
  // The box is at most 14 pixels and centred vertically: a row 30 high puts it 8 pixels down, with
  // an 8 pixel mark inside when on.
  float side = std::min(14.0f, r.height);
  Rect boxRect{r.x, r.y + (r.height - side) * 0.5f, side, side};
  fill(boxRect, kFace);
  if (value) fill({boxRect.x + 3, boxRect.y + 3, side - 6, side - 6}, kFaceOn);
  text({r.x + side + 4, r.y, r.width - side - 4, r.height}, t, 14, kWhite, TextAnchor::MiddleLeft, false, nullptr);
  return value;
}

namespace {

// One slider along x or y: the thumb follows the pointer while the slider is held, and the
// value maps linearly from `from` (left or top) to `to` (right or bottom).
float slider(int id, const Rect& r, float value, float from, float to, bool vertical) {
  const float length = vertical ? r.height : r.width;
  const float start = vertical ? r.y : r.x;
  const float pointer = vertical ? state().pointer.y : state().pointer.x;
  const float thumb = std::min(12.0f, length);
  // The length test keeps the divisor below positive; a track no longer than its thumb leaves the
  // value unchanged.
  if (track(id, r) && state().down && length > thumb) {
    // Half a thumb is taken off so the thumb's centre follows the pointer. For a 200 pixel track
    // starting at 10, a pointer at 110 gives (110 - 10 - 6) / 188 = 0.5, so a 0 to 20 range yields
    // 10.
    float t = std::clamp((pointer - start - thumb * 0.5f) / (length - thumb), 0.0f, 1.0f);
    value = from + (to - from) * t;
  }
  float span = to - from;
  // Dividing by the signed span lets ranges run backwards: 15 in a range from 20 to 0 sits at
  // 0.25. Only the thumb is clamped here; an out-of-range value is returned as it came until the
  // slider is dragged.
  float t = span != 0 ? std::clamp((value - from) / span, 0.0f, 1.0f) : 0.0f;
  Color thumbColor = state().hot == id ? kFaceOn : kFaceHot;
  if (vertical) {
    fill({r.x + r.width * 0.5f - 2, r.y, 4, r.height}, kFace);
    fill({r.x, r.y + (r.height - thumb) * t, r.width, thumb}, thumbColor);
  } else {
    fill({r.x, r.y + r.height * 0.5f - 2, r.width, 4}, kFace);
    fill({r.x + (r.width - thumb) * t, r.y, thumb, r.height}, thumbColor);
  }
  return value;
}

}  // namespace

float Gui::horizontalSlider(const Rect& r, float value, float leftValue, float rightValue) {
  return slider(state().nextId++, r, value, leftValue, rightValue, false);
}

float Gui::verticalSlider(const Rect& r, float value, float topValue, float bottomValue) {
  return slider(state().nextId++, r, value, topValue, bottomValue, true);
}

int Gui::toolbar(const Rect& r, int selected, const std::vector<std::string>& texts) {
  if (texts.empty()) return selected;
  float w = r.width / static_cast<float>(texts.size());
  for (size_t i = 0; i < texts.size(); ++i) {
    Rect b{r.x + w * static_cast<float>(i), r.y, w, r.height};
    // Every cell takes its own id, so changing the number of texts also shifts the ids of the
    // controls after the toolbar.
    int id = state().nextId++;
    if (clicked(id, b)) selected = static_cast<int>(i);
    fill({b.x + 1, b.y, b.width - 2, b.height}, static_cast<int>(i) == selected ? kFaceOn : kFace);
    text(b, texts[i], 14, kWhite, TextAnchor::MiddleCenter, false, nullptr);
  }
  return selected;
}

// Label styles are filled in scene files (a combat level's health panel).
void describe_GUIStyle() {
  describeRecord<GUIStyle>("GUIStyle")
      .field<&GUIStyle::fontSize>("fontSize")
      .field<&GUIStyle::textColor>("textColor")
      .field<&GUIStyle::alignment>("alignment")
      .field<&GUIStyle::wordWrap>("wordWrap")
      .field<&GUIStyle::font>("font");
}

}  // namespace orca
