// The cross-promotion panel: shows a randomly picked promotional picture on a button (once,
// or re-picked every 5 seconds), opens the store page of the picture picked last, and leads on
// to the level list.
#pragma once
#include <string>
#include <vector>

#include "engine/core/asset.hpp"
#include "engine/core/engine.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/sprite.hpp"

namespace game {

class crosspromoadd : public orca::Component {
 public:
  orca::Ref<orca::Button> holderint;
  orca::Ref<orca::Button> holdernat;
  std::vector<orca::AssetPtr<orca::Sprite>> adsimagesnat;
  // One store page for each picture, in the same order: each entry names the setting that
  // holds the page's address ("promo.tide_racer"), so addresses stay out of scene files.
  std::vector<std::string> linkstogamesnat;
  bool playnat = false;
  bool playint = false;
  int temp = 0;

  void onEnable() override;

  void playintertitial();
  void playnative();
  void openlinktogame();
  void close();
  void close2();

 private:
  // Picks a picture at random into `temp` and puts it on `holder`'s image.
  void pick(orca::Button& holder);
};

void describe_crosspromoadd();

}  // namespace game
