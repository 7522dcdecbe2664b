/*
 * Holds an animator still until its button is pressed, then lets it run and disposes of the
 * button.
 */
#include "game/ui/play_anim_on_ui_button.hpp"

#include "engine/reflect/describe.hpp"

namespace game {

void play_anim_on_ui_button::start() {
  // Replaces whatever was set in the Text field with the button on this object.
  Text = gameObject().getComponent<orca::Button>();
  ani->setEnabled(false);
  yourcanvas->setEnabled(true);
}

void play_anim_on_ui_button::Press() {
  Text->setEnabled(true);
  ani->setEnabled(true);
  // The 1-second delay keeps the button in place while the animation begins.
  orca::engine().destroy(Text.get(), 1.0f);
  yourcanvas->setEnabled(true);
}

void describe_play_anim_on_ui_button() {
  using P = play_anim_on_ui_button;
  orca::describe<P>("play_anim_on_ui_button")
      .field<&P::Text>("Text")
      .field<&P::ani>("ani")
      .field<&P::yourcanvas>("yourcanvas")
      .op("Press", &P::Press);
}

}  // namespace game
