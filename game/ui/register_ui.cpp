#include "game/ui/register_ui.hpp"

#include "game/ui/AnimationPlayer.hpp"
#include "game/ui/AnimatorPlayer.hpp"
#include "game/ui/BarScript.hpp"
#include "game/ui/Canvas_Script.hpp"
#include "game/ui/DraggableImage.hpp"
#include "game/ui/LabeImage.hpp"
#include "game/ui/LabelImagewithVideo.hpp"
#include "game/ui/MoveImage.hpp"
#include "game/ui/PlaceInOrder.hpp"
#include "game/ui/SlotHandler.hpp"
#include "game/ui/barManager.hpp"
#include "game/ui/buttondisable.hpp"
#include "game/ui/charactertexture.hpp"
#include "game/ui/charctext.hpp"
#include "game/ui/dragdrop.hpp"
#include "game/ui/forbtnslidercheck.hpp"
#include "game/ui/play_anim_on_ui_button.hpp"
#include "game/ui/textureforplayer.hpp"

namespace game {

// Enumerations and records first: the component fields that use them name their types.
// A derived class comes after its base.
void register_ui() {
  describe_AnimationPlayer();
  describe_AnimatorPlayer();
  describe_BarScript();
  describe_Canvas_Script();
  describe_DraggableImage();
  describe_LabeImage();
  describe_LabelImagewithVideo();
  describe_MoveImage();
  describe_PlaceInOrder();
  describe_SlotHandler();
  describe_barManager();
  describe_buttondisable();
  describe_charactertexture();
  describe_charctext();
  describe_dragdrop();
  describe_forbtnslidercheck();
  describe_play_anim_on_ui_button();
  describe_textureforplayer();
}

}  // namespace game
