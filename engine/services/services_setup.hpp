// Puts the services in place as the app starts: the local test-advert provider as the engine's
// advert service and the daily rewards, both from the settings.
#pragma once

namespace orca {

class Engine;
class Settings;

void addServices(Engine& engine, const Settings& settings, bool window);

}  // namespace orca
