// Describes the audio subsystem's component classes to the type registry.
#pragma once

namespace orca {

void registerAudio();

}  // namespace orca
