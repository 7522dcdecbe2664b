/*
 * Gathers the set-up of the game's UI components in a single call, register_ui. Each describe
 * function gives the reflection system a class name with the fields and operations it exposes, and
 * the last call adds a sprite generator instead of a component. A new component needs both its
 * include and its call here.
 */
#include "game/ui/register_ui.hpp"

#include "game/ui/AnimateText.hpp"
#include "game/ui/AnimationPlayer.hpp"
#include "game/ui/AnimatorPlayer.hpp"
#include "game/ui/BarScript.hpp"
#include "game/ui/Canvas_Script.hpp"
#include "game/ui/DraggableImage.hpp"
#include "game/ui/FadeInOut.hpp"
#include "game/ui/Fadercall.hpp"
#include "game/ui/ImageFadder.hpp"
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
#include "game/ui/fadein.hpp"
#include "game/ui/fadeout.hpp"
#include "game/ui/forbtnslidercheck.hpp"
#include "game/ui/godzillafadein.hpp"
#include "game/ui/play_anim_on_ui_button.hpp"
#include "game/ui/activity_pictures.hpp"
#include "game/ui/textureforplayer.hpp"
#include "game/ui/typewriter.hpp"

namespace game {

// Enumerations and records first: the component fields that use them name their types.
// A derived class comes after its base.
void register_ui() {
  describe_AnimateText();
  describe_AnimationPlayer();
  describe_AnimatorPlayer();
  describe_BarScript();
  describe_Canvas_Script();
  describe_DraggableImage();
  describe_FadeInOut();
  describe_Fadercall();
  describe_ImageFadder();
  // Must stay ahead of describe_LabelImagewithVideo, which names LabeImage as its base.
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
  describe_fadein();
  describe_fadeout();
  describe_forbtnslidercheck();
  describe_godzillafadein();
  describe_play_anim_on_ui_button();
  describe_textureforplayer();
  describe_typewriter();
  // Registers no class: it adds the "seapicture" generator, through which asset entries ask for a
  // picture by name and size.
  art::registerSeaPictures();
}

}  // namespace game
