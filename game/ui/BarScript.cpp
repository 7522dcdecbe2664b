/*
 * Both ops go through step, which looks up the image on each press.
 */
#include "game/ui/BarScript.hpp"

#include "engine/reflect/describe.hpp"
#include "engine/ui/image.hpp"

namespace game {

void BarScript::barPllus() { step(1.0f); }
void BarScript::barMinus() { step(-1.0f); }

void BarScript::step(float by) {
  orca::Image& bar = orca::must(gameObject().getComponent<orca::Image>());
  // From 0.3, a plus asks for 1.3 and a minus for -0.7, which the image's range turns into 1 and
  // 0.
  bar.setFillAmount(bar.fillAmount() + by);
}

void describe_BarScript() {
  orca::describe<BarScript>("BarScript").op("barPllus", &BarScript::barPllus).op("barMinus", &BarScript::barMinus);
}

}  // namespace game
