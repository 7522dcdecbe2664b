// The test adverts on screen: while an advert shows, a full-screen card with "Test advert",
// its placement, a countdown and a skip button (a press anywhere else on the card counts as a
// click on the advert); while the banner is up, a strip at its position.
#pragma once
#include "engine/core/engine.hpp"

namespace orca {

class Button;
class Text;
class TestAdvertProvider;

class TestAdvertView : public Component {
 public:
  // Drawn over the game's canvases and the HUD's fader, under the scene fader.
  static constexpr int kSortingOrder = 20000;

  void lateUpdate() override;

  // Builds the view for `provider` on an object that survives scene changes.
  static TestAdvertView* create(TestAdvertProvider& provider);

  GameObject* card() const { return card_.get(); }
  GameObject* banner() const { return banner_.get(); }
  Button* skipButton() const;
  Text* countdown() const;

 private:
  void build();
  void placeBanner();

  TestAdvertProvider* provider_ = nullptr;
  Ref<GameObject> card_, banner_;
  Ref<Text> placement_, countdown_, bannerText_;
  Ref<Button> skip_;
};

}  // namespace orca
