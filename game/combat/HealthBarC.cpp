/*
 * Draws the player's panel afresh at each GUI call from the live status. awake() settles the
 * player reference and the width of the figure labels; onGUI() then fetches the status, has
 * widths() turn it into pixel lengths, and draws the backing first, the bars over it and the text
 * last. Without a player or a status nothing is drawn.
 */
#include "game/combat/HealthBarC.hpp"

#include <cstdio>

#include "engine/kits/combat/status.hpp"
#include "engine/reflect/describe.hpp"
#include "engine/render/texture.hpp"

namespace game {

void HealthBarC::awake() {
  // A player assigned beforehand is kept; the tag lookup is only a fallback.
  if (!player) player = orca::engine().findWithTag("Player");
  // The width of a full bar, 1.6 * 100 = 160 pixels by default, so the figures keep their place
  // however short the bar is drawn.
  hptext = barMultiply * 100;
}

// Each width is a percentage times barMultiply: health 175 of 350 is 50, which gives 80 pixels.
// Mana and experience are cast to float before the division, so 1 of 3 counts as 33.3 percent and
// not 33.
HealthBarC::Widths HealthBarC::widths(const orca::Status& s) const {
  Widths w{};
  w.hp = s.health * 100 / s.maxHealth * barMultiply;
  w.mp = barMultiply * static_cast<float>(s.mana * 100) / static_cast<float>(s.maxMana);
  w.exp = barMultiply * static_cast<float>(s.exp * 100) / static_cast<float>(s.maxExp);
  return w;
}

std::string HealthBarC::number(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
  return buf;
}

void HealthBarC::onGUI() {
  orca::GameObject* p = player.get();
  orca::Status* s = p ? p->getComponent<orca::Status>() : nullptr;
  if (!s) return;
  Widths w = widths(*s);
  using orca::Gui;
  using orca::Rect;
  // The sizes are ints, and braces do not allow an int variable to narrow to float without a cast.
  auto f = [](int v) { return static_cast<float>(v); };
  Gui::drawTexture(Rect{maxHpBarPosition.x, maxHpBarPosition.y, f(maxHpBarWidth), f(maxHpBarHeigh)}, maxHpBar);
  Gui::drawTexture(Rect{hpBarPosition.x, hpBarPosition.y, w.hp, f(barHeight)}, hpBar);
  Gui::drawTexture(Rect{mpBarPosition.x, mpBarPosition.y, w.mp, f(barHeight)}, mpBar);
  Gui::drawTexture(Rect{expBarPosition.x, expBarPosition.y, w.exp, f(expBarHeight)}, expBar);
  Gui::label(Rect{levelPosition.x, levelPosition.y, 50, 50}, std::to_string(s->level), textStyle);
  Gui::label(Rect{hpBarPosition.x, hpBarPosition.y, hptext, f(barHeight)},
             number(s->health) + "/" + number(s->maxHealth), hpTextStyle);
  Gui::label(Rect{mpBarPosition.x, mpBarPosition.y, hptext, f(barHeight)},
             std::to_string(s->mana) + "/" + std::to_string(s->maxMana), hpTextStyle);
}

void describe_HealthBarC() {
  using H = HealthBarC;
  orca::describe<H>("HealthBarC")
      .field<&H::maxHpBar>("maxHpBar")
      .field<&H::hpBar>("hpBar")
      .field<&H::mpBar>("mpBar")
      .field<&H::expBar>("expBar")
      .field<&H::maxHpBarPosition>("maxHpBarPosition")
      .field<&H::hpBarPosition>("hpBarPosition")
      .field<&H::mpBarPosition>("mpBarPosition")
      .field<&H::expBarPosition>("expBarPosition")
      .field<&H::levelPosition>("levelPosition")
      .field<&H::maxHpBarWidth>("maxHpBarWidth")
      .field<&H::maxHpBarHeigh>("maxHpBarHeigh")
      .field<&H::barHeight>("barHeight")
      .field<&H::expBarHeight>("expBarHeight")
      .field<&H::textStyle>("textStyle")
      .field<&H::hpTextStyle>("hpTextStyle")
      .field<&H::barMultiply>("barMultiply")
      .field<&H::player>("player");
}

}  // namespace game
