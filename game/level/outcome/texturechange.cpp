/*
 * Drives two chooser panels that share three helpers: open() and close() pair a panel with the HUD
 * controls, and apply() puts a material on a group of renderers. The button methods only select
 * the panel, or the renderer group and material index, to pass on. A choice takes effect as soon
 * as it is pressed, so closing a panel has nothing left to save.
 */
#include "game/level/outcome/texturechange.hpp"

#include "engine/reflect/describe.hpp"
#include "game/level/outcome/story_support.hpp"

namespace game {

void texturechange::open(const orca::Ref<orca::GameObject>& panel) {
  panel->setActive(true);
  story::hideControls();
}

void texturechange::close(const orca::Ref<orca::GameObject>& panel) {
  panel->setActive(false);
  story::showControls();
}

// Gives every renderer in `to` the same material entry, so all walls or all sofas change together.
void texturechange::apply(std::vector<orca::Ref<orca::MeshRenderer>>& to,
                          const std::vector<orca::AssetPtr<orca::Material>>& mats, size_t index) {
  // A material list shorter than the buttons expect makes the extra buttons do nothing: with two
  // entries, index 2 is ignored.
  if (index >= mats.size()) return;
  for (auto& r : to) {
    // Only the first slot is replaced and further slots keep their materials; a renderer without
    // slots gets its first one here.
    if (r->materials.empty()) r->materials.push_back(mats[index]);
    else r->materials[0] = mats[index];
  }
}

void texturechange::yesbtn() { open(colorpanel); }
void texturechange::sofayes() { open(sofapanel); }
// The indices fix the order of `wallmats` and `sofamats`, so reordering either list changes what
// its buttons show.
void texturechange::white() { apply(walls, wallmats, 0); }
void texturechange::purple() { apply(walls, wallmats, 1); }
void texturechange::Bluee() { apply(walls, wallmats, 2); }
void texturechange::Sofa1() { apply(sofas, sofamats, 0); }
void texturechange::Sofa2() { apply(sofas, sofamats, 1); }
void texturechange::Sofa3() { apply(sofas, sofamats, 2); }
void texturechange::donebtn() { close(colorpanel); }
void texturechange::nobtn() { close(colorpanel); }
void texturechange::sofadonebtn() { close(sofapanel); }
void texturechange::sofano() { close(sofapanel); }

void describe_texturechange() {
  orca::describe<texturechange>("texturechange")
      .field<&texturechange::colorpanel>("colorpanel")
      .field<&texturechange::sofapanel>("sofapanel")
      .field<&texturechange::walls>("walls")
      .field<&texturechange::sofas>("sofas")
      .field<&texturechange::wallmats>("wallmats")
      .field<&texturechange::sofamats>("sofamats")
      .op("yesbtn", &texturechange::yesbtn)
      .op("sofayes", &texturechange::sofayes)
      .op("white", &texturechange::white)
      .op("purple", &texturechange::purple)
      .op("Bluee", &texturechange::Bluee)
      .op("Sofa1", &texturechange::Sofa1)
      .op("Sofa2", &texturechange::Sofa2)
      .op("Sofa3", &texturechange::Sofa3)
      .op("donebtn", &texturechange::donebtn)
      .op("nobtn", &texturechange::nobtn)
      .op("sofadonebtn", &texturechange::sofadonebtn)
      .op("sofano", &texturechange::sofano);
}

}  // namespace game
