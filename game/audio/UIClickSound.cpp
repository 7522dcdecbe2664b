/*
 * Hooks a sound to the button's click event, which requires a Button on the same object when start
 * runs.
 */
#include "game/audio/UIClickSound.hpp"

#include "engine/audio/sound_manager_service.hpp"
#include "engine/reflect/describe.hpp"
#include "engine/ui/button.hpp"

namespace game {

void UIClickSound::start() {
  orca::Button& button = orca::must(gameObject().getComponent<orca::Button>());
  // The listener may outlive this component, so it holds a Ref and plays only while get still
  // returns the component.
  orca::Ref<UIClickSound> self(this);
  button.onClick.addListener([self] {
    if (UIClickSound* s = self.get()) s->PlayUIsound();
  });
}

void UIClickSound::PlayUIsound() { orca::SoundManagerService::playUISound(UIsound); }

void describe_UIClickSound() {
  orca::describe<UIClickSound>("UIClickSound")
      .field<&UIClickSound::UIsound>("UIsound")
      .op("PlayUIsound", &UIClickSound::PlayUIsound);
}

}  // namespace game
