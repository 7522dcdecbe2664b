// A drop-down: a list of options, the selected one shown in its caption. Clicking opens the
// list over everything else; clicking an entry selects it and closes the list, clicking
// anywhere else closes it. With a template (an inactive child laid out like one entry's list,
// holding a toggle for the entry), the list is a copy of it; without one a plain list is built.
#pragma once
#include <string>
#include <vector>

#include "engine/core/asset.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_event.hpp"

namespace orca {

struct OptionData {
  std::string text;
  AssetPtr<Sprite> image;
};

class Dropdown : public Selectable, public PointerClickHandler {
 public:
  Ref<RectTransform> templateRect;  // "template" in scene files
  Ref<Text> captionText;
  Ref<Image> captionImage;
  Ref<Text> itemText;  // the entry's label inside the template
  std::vector<OptionData> options;
  UiEvent<int> onValueChanged;

  void awake() override;
  void start() override;
  void onDisable() override;

  int value() const { return value_; }
  // Selects an entry (clamped to the options); the listeners run once when it changed.
  void setValue(int v);
  void setValueWithoutNotify(int v);
  void clearOptions();
  void addOptions(const std::vector<std::string>& texts);
  void refreshShownValue();

  // Opens the list (nothing happens when it is open already).
  void show();
  void hide();
  bool isExpanded() const;
  // The open list's object, for tests and tools.
  GameObject* list() const { return list_.get(); }

  void onPointerClick(PointerEvent& e) override;

 private:
  friend void describe_Dropdown();
  void set(int v, bool notify);
  GameObject* buildList();
  GameObject* buildPlainList();
  void fillList(GameObject& list, GameObject& item);
  void buildBlocker();
  int value_ = 0;
  Ref<GameObject> list_;
  Ref<GameObject> blocker_;
};

}  // namespace orca
