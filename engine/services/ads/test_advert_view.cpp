/*
 * Mirrors the provider's state on screen by polling it. create() sets up a canvas and the view on
 * one lasting object, and build() makes the card and the banner strip once. lateUpdate() then
 * shows or hides them to match the provider, while button presses go the other way, into its
 * skip() and click(). The provider is held by plain pointer and must outlive the view.
 */
#include "engine/services/ads/test_advert_view.hpp"

#include <cmath>

#include "engine/services/ads/test_advert_provider.hpp"
#include "engine/services/ui_build.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

namespace orca {
namespace {
const Color kCardColor{0.07f, 0.10f, 0.17f, 0.97f};
const Color kSkipColor{0.85f, 0.30f, 0.25f, 1};
const Color kBannerColor{0.98f, 0.80f, 0.22f, 1};
const Color kDark{0.08f, 0.08f, 0.10f, 1};
const vec2 kBannerSize{728, 90};
}  // namespace

TestAdvertView* TestAdvertView::create(TestAdvertProvider& provider) {
  GameObject* root = engine().createObject("TestAdverts");
  engine().dontDestroyOnLoad(root);
  Canvas* canvas = root->addComponent<Canvas>();
  canvas->sortingOrder = kSortingOrder;
  auto* view = root->addComponent<TestAdvertView>();
  // lateUpdate() and the button handlers use this pointer without a null check, so it must be set
  // before either can run.
  view->provider_ = &provider;
  view->build();
  return view;
}

void TestAdvertView::build() {
  GameObject* root = &gameObject();
  GameObject* card = ui::stretched(root, "Card");
  card->addComponent<Image>()->color = kCardColor;
  card->addComponent<Button>()->onClick.addListener([this] { provider_->click(); });
  ui::text(card, "Title", {0, 220}, {1400, 150}, "Test advert", 110);
  placement_ = ui::text(card, "Placement", {0, 70}, {1400, 70}, "", 44, {0.75f, 0.8f, 0.9f, 1});
  countdown_ = ui::text(card, "Countdown", {0, -90}, {1400, 90}, "", 64);
  skip_ = ui::button(card, "Skip", {-48, -48}, {260, 96}, "Skip", kSkipColor, {1, 1});
  skip_->onClick.addListener([this] { provider_->skip(); });
  card_ = card;

  Image* strip = ui::image(root, "Banner", {0, 0}, kBannerSize, kBannerColor);
  bannerText_ = ui::text(&strip->gameObject(), "Label", {0, 0}, kBannerSize, "", 34, kDark);
  banner_ = &strip->gameObject();
  // Both start hidden. The view sits on the root, not on the card, so hiding these does not stop
  // the updates that bring them back.
  card->setActive(false);
  banner_->setActive(false);
}

Button* TestAdvertView::skipButton() const { return skip_.get(); }

Text* TestAdvertView::countdown() const { return countdown_.get(); }

void TestAdvertView::lateUpdate() {
  const auto& showing = provider_->showing();
  if (card_->activeSelf() != showing.has_value()) card_->setActive(showing.has_value());
  if (showing) {
    placement_->text = showing->placement;
    // Rounded up, so 4.2 seconds left reads 5 and the last second reads 1; 0 appears only once the
    // time is up.
    countdown_->text = "Ends in " + std::to_string(static_cast<int>(std::ceil(provider_->secondsLeft())));
  }
  const bool bannerUp = provider_->bannerVisible();
  if (banner_->activeSelf() != bannerUp) banner_->setActive(bannerUp);
  // Placed again on each update, so a position or placement changed while the banner is up takes
  // effect.
  if (bannerUp) placeBanner();
}

// The strip at the banner position's edge of the screen, centred along it.
void TestAdvertView::placeBanner() {
  // Fractions of the screen with y pointing up, so {0, 1} is the top left. CENTER keeps this
  // starting value.
  vec2 anchor{0.5f, 0.5f};
  switch (provider_->bannerPosition()) {
    case BannerPosition::TOP_LEFT: anchor = {0, 1}; break;
    case BannerPosition::TOP_CENTER: anchor = {0.5f, 1}; break;
    case BannerPosition::TOP_RIGHT: anchor = {1, 1}; break;
    case BannerPosition::BOTTOM_LEFT: anchor = {0, 0}; break;
    case BannerPosition::BOTTOM_CENTER: anchor = {0.5f, 0}; break;
    case BannerPosition::BOTTOM_RIGHT: anchor = {1, 0}; break;
    case BannerPosition::CENTER: break;
  }
  RectTransform* r = RectTransform::of(*banner_);
  // Using one point for anchors and pivot lays the strip's own corner or edge on the screen's: at
  // TOP_RIGHT its top right corner meets the screen's, with no offset needed for its size.
  r->anchorMin = r->anchorMax = r->pivot = anchor;
  r->anchoredPosition = {0, 0};
  bannerText_->text = "Test banner: " + provider_->bannerPlacement();
}

}  // namespace orca
