// Generated art of the props: the "keycaps" texture, a card showing the four driving keys as
// arrow caps (the boat's and cars' tip picture).
#pragma once

namespace game::art {

void registerPropArt();

}  // namespace game::art
