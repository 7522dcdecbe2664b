/*
 * Turns a right drop into a spoken description. Slotted looks up the dropped object's name in
 * Draggables, and the index found there picks both the sprite and the clip, so those lists must
 * keep the same order as Draggables. PlayDescription then runs as a timed sequence and makes the
 * completion check itself at its end, so the activity does not finish while a clip is still being
 * waited for.
 */
#include "game/ui/LabelImagewithVideo.hpp"

#include "engine/core/log.hpp"
#include "engine/reflect/describe.hpp"
#include "game/ui/SlotHandler.hpp"

namespace game {

// Relies on SlotHandler::onDrop setting SlottedObject before it sends the "Slotted" message. The
// first entry with the same name wins, so two draggables sharing a name would both get the earlier
// one's description.
void LabelImagewithVideo::Slotted() {
  ++RightDecisions;
  orca::GameObject* dropped = SlotHandler::SlottedObject.get();
  for (size_t j = 0; dropped && j < Draggables.size(); ++j) {
    if (Draggables[j].get() == nullptr || Draggables[j]->name != dropped->name) continue;
    orca::log("IN iF");
    startSequence(PlayDescription(static_cast<int>(j)));
    return;
  }
  // Reached only when nothing was dropped or no entry has its name; a matched drop has returned
  // above and leaves this check to PlayDescription.
  if (allPlaced()) ActivityCompleted();
}

orca::Co LabelImagewithVideo::PlayDescription(int j) {
  orca::log("IN PLayDescritption");
  const auto index = static_cast<size_t>(j);
  // An index past the end of the sprites leaves the previous sprite in place, and the image is
  // still shown.
  if (index < DescriptionSprites.size()) DescriptionImage->sprite = DescriptionSprites[index];
  DescriptionImage->gameObject().setActive(true);
  // Without a clip there is no wait, so the image is switched on and off again in the same run.
  if (const orca::AssetPtr<orca::SoundClip>* clip = clipFor(index); clip && *clip) {
    orca::AudioSource& source = orca::must(gameObject().getComponent<orca::AudioSource>());
    source.clip = *clip;
    source.play();
    co_await orca::waitSeconds((*clip)->length());
  }
  DescriptionImage->gameObject().setActive(false);
  if (allPlaced()) ActivityCompleted();
}

// The clip of entry j in the chosen language; none for another language or a missing entry.
const orca::AssetPtr<orca::SoundClip>* LabelImagewithVideo::clipFor(size_t j) const {
  const std::vector<orca::AssetPtr<orca::SoundClip>>* clips = nullptr;
  if (Language == "English") clips = &DescriptionEnglishAudio;
  if (Language == "Arabic") clips = &DescriptionArabicAudio;
  if (!clips) return nullptr;
  if (j >= clips->size()) {
    orca::log("LabelImagewithVideo on '" + gameObject().path() + "': no " + Language + " clip for picture " +
              std::to_string(j));
    return nullptr;
  }
  // The pointer leads into the member vector, so it must not be kept across a change to that list.
  return &(*clips)[j];
}

void describe_LabelImagewithVideo() {
  using L = LabelImagewithVideo;
  orca::describe<L>("LabelImagewithVideo")
      .base<LabeImage>()
      .field<&L::DescriptionImage>("DescriptionImage")
      .field<&L::DescriptionSprites>("DescriptionSprites")
      .field<&L::DescriptionEnglishAudio>("DescriptionEnglishAudio")
      .field<&L::DescriptionArabicAudio>("DescriptionArabicAudio");
}

}  // namespace game
