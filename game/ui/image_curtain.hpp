// The curtain the image fades share: the image covers the screen over 1 second, stays for the
// hold time, then shows fully and clears over 2 seconds; `atClear` runs as it starts to clear.
#pragma once
#include <functional>

#include "engine/core/engine.hpp"
#include "engine/ui/image.hpp"

namespace game {

// Fades `image` up and returns the sequence that waits `hold` seconds and clears it.
orca::Co curtainWait(orca::Ref<orca::Image> image, float hold, std::function<void()> atClear);
void beginCurtain(orca::Image& image);

}  // namespace game
