/*
 * Builds the provider's settings from the "ads.test" keys, starting from the struct's defaults.
 * Each key is read on its own, so a bad value is logged with its origin and does not disturb the
 * others.
 */
#include <optional>
#include <string>

#include "engine/core/log.hpp"
#include "engine/prefs/settings.hpp"
#include "engine/services/ads/test_advert_provider.hpp"

namespace orca {
namespace {

// A failure setting names a member ("NO_FILL"); "" means none.
template <class E>
void readFailure(const Settings& s, const char* key, int count, std::optional<E>& out) {
  // An absent key leaves `out` alone, while a present but empty one clears it.
  if (!s.has(key)) return;
  const std::string v = s.getString(key);
  if (v.empty()) {
    out.reset();
    return;
  }
  // `count` must match the enum's size, as in the 3, 6 and 8 passed by from(); a member beyond it
  // would be reported as unknown.
  for (int i = 0; i < count; ++i)
    if (v == name(static_cast<E>(i))) {
      out = static_cast<E>(i);
      return;
    }
  log("Setting " + std::string(key) + " (" + s.origin(key) + "): unknown failure '" + v + "'; none used");
}

void readSeconds(const Settings& s, const char* key, float& out) {
  if (!s.has(key)) return;
  const double v = s.getFloat(key, out);
  // Zero is accepted and makes the step due at once; -1 for the load time leaves 0.5.
  if (v < 0) {
    log("Setting " + std::string(key) + " (" + s.origin(key) + "): must not be negative; " +
        std::to_string(out) + " used");
    return;
  }
  out = static_cast<float>(v);
}

}  // namespace

TestAdvertSettings TestAdvertSettings::from(const Settings& s) {
  TestAdvertSettings t;
  if (s.has("ads.test.supported")) t.supported = s.getBool("ads.test.supported", t.supported);
  readSeconds(s, "ads.test.init_seconds", t.initSeconds);
  readSeconds(s, "ads.test.load_seconds", t.loadSeconds);
  readSeconds(s, "ads.test.video_seconds", t.videoSeconds);
  if (s.has("ads.test.fill")) {
    const double f = s.getFloat("ads.test.fill", t.fill);
    // Not clamped, unlike TestAdvertControl::SetFill: -0.2 leaves the default of 1 rather than
    // giving 0.
    if (f < 0 || f > 1)
      log("Setting ads.test.fill (" + s.origin("ads.test.fill") + "): must lie in 0..1; 1 used");
    else
      t.fill = static_cast<float>(f);
  }
  readFailure(s, "ads.test.init_failure", 3, t.initFailure);
  readFailure(s, "ads.test.load_failure", 6, t.loadFailure);
  readFailure(s, "ads.test.show_failure", 8, t.showFailure);
  return t;
}

}  // namespace orca
