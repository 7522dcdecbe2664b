// Puts the services in place as the app starts: the local test-advert provider as the engine's
// advert service (with its card and banner on screen in window mode), the daily rewards, both
// from the settings, and the built-in screen-fader template.
#pragma once

namespace orca {

class Engine;
class Settings;

void addServices(Engine& engine, const Settings& settings, bool window);

}  // namespace orca
