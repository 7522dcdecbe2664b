#include "game/ui/register_ui.hpp"

#include "game/ui/AnimateText.hpp"
#include "game/ui/FadeInOut.hpp"
#include "game/ui/Fadercall.hpp"
#include "game/ui/ImageFadder.hpp"
#include "game/ui/fadein.hpp"
#include "game/ui/fadeout.hpp"
#include "game/ui/godzillafadein.hpp"
#include "game/ui/typewriter.hpp"

namespace game {

// Enumerations and records first: the component fields that use them name their types.
void register_ui() {
  describe_AnimateText();
  describe_FadeInOut();
  describe_Fadercall();
  describe_ImageFadder();
  describe_fadein();
  describe_fadeout();
  describe_godzillafadein();
  describe_typewriter();
}

}  // namespace game
