/*
 * Fills the type registry with the UI types by calling one describe function for each, then
 * registers the UI assets. The functions are declared here by hand and defined in other source
 * files, so a new component needs both a declaration and a call. The order matters where one type
 * builds on another, as the notes in registerUi() say.
 */
#include "engine/ui/register_ui.hpp"

namespace orca {

void describe_Button();
void describe_Canvas();
void describe_CanvasGroup();
void describe_Dropdown();
void describe_GUIStyle();
void describe_Graphic();
void describe_HoldButton();
void describe_HorizontalLayoutGroup();
void describe_Image();
void describe_InputField();
void describe_KeyShortcut();
void describe_RectMask2D();
void describe_RectTransform();
void describe_ScrollRect();
void describe_Scrollbar();
void describe_Selectable();
void describe_Slider();
void describe_Text();
void describe_Toggle();
void describe_ToggleGroup();
void describe_UiEvents();
void registerUiAssets();

void registerUi() {
  // Bases and shared records first: the classes below inherit their fields.
  describe_UiEvents();
  describe_Graphic();
  describe_Selectable();

  describe_Button();
  describe_Canvas();
  describe_CanvasGroup();
  describe_Dropdown();
  describe_HoldButton();
  describe_HorizontalLayoutGroup();
  describe_Image();
  describe_InputField();
  describe_KeyShortcut();
  describe_RectMask2D();
  describe_RectTransform();
  describe_ScrollRect();
  describe_Scrollbar();
  describe_Slider();
  describe_Text();
  describe_GUIStyle();  // after Text, which names TextAnchor
  describe_Toggle();
  describe_ToggleGroup();

  registerUiAssets();
}

}  // namespace orca
