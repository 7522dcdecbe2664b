/*
 * Starts the share first and words the status text from the result, so a failed start is reported
 * as such.
 */
#include "game/frontend/share.hpp"

#include "engine/prefs/settings.hpp"
#include "engine/reflect/describe.hpp"
#include "engine/services/share.hpp"

namespace game {

void share::shareus() {
  const std::string text = orca::Settings::global().getString("share.store_address");
  const bool started = orca::Share::sendText("Hi Guys Download This Game At", text);
  // The status text is optional: without it the share has still been attempted, only unreported.
  if (!status) return;
  status->text = started ? "Shared! On a computer the link is on the clipboard: paste it anywhere."
                         : "Sharing is not available on this device.";
}

void describe_share() {
  orca::describe<share>("share").field<&share::status>("status").op("shareus", &share::shareus);
}

}  // namespace game
