#include "engine/prefs/register_prefs.hpp"

namespace orca {

// The store and the settings are services, not components: there is nothing to describe yet.
void registerPrefs() {}

}  // namespace orca
