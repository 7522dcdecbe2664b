/*
 * Turns toggle changes into page swaps: TabChange starts the slide out, and TabChangeCo does the
 * swap and the slide back, timed by the one shared duration.
 */
#include "game/frontend/AvatarManager.hpp"

#include "engine/reflect/describe.hpp"
#include "engine/services/tween.hpp"

namespace game {

namespace {
constexpr float kSlideSeconds = 0.25f;
const orca::vec2 kOut{-333, 0};
const orca::TweenOptions kSnapped{orca::Ease::Linear, true, false};
}  // namespace

void AvatarManager::start() {
  // Starts at 1 so that page 0 stays as the scene has it; an empty list is simply skipped.
  for (size_t i = 1; i < ItemsContainers.size(); ++i) ItemsContainers[i]->setActive(false);
}

void AvatarManager::TabChange(int t) {
  orca::Tween::moveAnchored(*Container, kOut, kSlideSeconds, kSnapped);
  // The toggle being switched off can report a change as well; only the one now on may choose the
  // page.
  if (orca::must(toggles.at(static_cast<size_t>(t)).get()).isOn()) startSequence(TabChangeCo(t));
}

orca::Co AvatarManager::TabChangeCo(int t) {
  // Waits exactly as long as the slide out takes, so the swap is not seen.
  co_await orca::waitSeconds(kSlideSeconds);
  for (auto& page : ItemsContainers) page->setActive(false);
  orca::must(ItemsContainers.at(static_cast<size_t>(t)).get()).setActive(true);
  orca::Tween::moveAnchored(*Container, orca::vec2(0, 0), kSlideSeconds, kSnapped);
}

void describe_AvatarManager() {
  orca::describe<AvatarManager>("AvatarManager")
      .field<&AvatarManager::Container>("Container")
      .field<&AvatarManager::ItemsContainers>("ItemsContainers")
      .field<&AvatarManager::toggles>("toggles")
      .op("TabChange", &AvatarManager::TabChange);
}

}  // namespace game
