/*
 * Finds the sound manager by tag and tweens its panel to anchored position (0, 0).
 */
#include "game/audio/Equalizer.hpp"

#include "engine/reflect/describe.hpp"
#include "engine/services/tween.hpp"
#include "engine/ui/rect_transform.hpp"

namespace game {

void Equalizer::EqSetting() {
  orca::GameObject& manager = orca::must(orca::engine().findWithTag("Equalizer"));
  orca::Transform* panel = manager.transform().child(0);
  // A missing child and a child without a RectTransform both give null, which must handles below.
  auto* rect = panel ? panel->gameObject().getComponent<orca::RectTransform>() : nullptr;
  orca::Tween::moveAnchored(orca::must(rect), orca::vec2(0, 0), 1.0f);
}

void describe_Equalizer() { orca::describe<Equalizer>("Equalizer").op("EqSetting", &Equalizer::EqSetting); }

}  // namespace game
