/*
 * Each operation looks up the current advert service and acts only if that is the test provider.
 * Skip and click go to the advert on screen, while the others write into the provider's live
 * settings. Those are read when a load finishes or a show is asked for, so a forced load error
 * also reaches loads already under way.
 */
#include "engine/services/ads/test_advert_control.hpp"

#include <algorithm>
#include <optional>

#include "engine/core/log.hpp"
#include "engine/reflect/describe.hpp"
#include "engine/services/ads/test_advert_provider.hpp"

namespace orca {
namespace {

// The member named `text`, "" for none; false when no member has that name.
template <class E>
bool parseFailure(const std::string& text, int count, std::optional<E>& out) {
  if (text.empty()) {
    out.reset();
    return true;
  }
  // Relies on the members running from 0 without gaps and on `count` covering them: "NO_FILL"
  // matches at i = 3 of the 6 load errors.
  for (int i = 0; i < count; ++i)
    if (text == name(static_cast<E>(i))) {
      out = static_cast<E>(i);
      return true;
    }
  // `out` is untouched here, so a failure forced earlier stays in force.
  return false;
}

}  // namespace

TestAdvertProvider* TestAdvertControl::provider(const char* what) const {
  // The cast gives null both for another service and for none, so both end in the log line.
  auto* p = dynamic_cast<TestAdvertProvider*>(Adverts::service());
  if (!p) log(std::string("TestAdvertControl.") + what + ": the advert service is not the test provider");
  return p;
}

void TestAdvertControl::Skip() {
  if (auto* p = provider("Skip")) p->skip();
}

void TestAdvertControl::Click() {
  if (auto* p = provider("Click")) p->click();
}

void TestAdvertControl::FailLoads(std::string error) {
  auto* p = provider("FailLoads");
  if (p && !parseFailure(error, 6, p->settings().loadFailure))
    log("TestAdvertControl.FailLoads: no load error is called '" + error + "'");
}

void TestAdvertControl::FailShows(std::string error) {
  auto* p = provider("FailShows");
  if (p && !parseFailure(error, 8, p->settings().showFailure))
    log("TestAdvertControl.FailShows: no show error is called '" + error + "'");
}

void TestAdvertControl::SetFill(float fill) {
  // Out-of-range values are pulled in: 1.5 becomes 1, and -0.2 becomes 0, which makes loads end in
  // NO_FILL.
  if (auto* p = provider("SetFill")) p->settings().fill = std::clamp(fill, 0.0f, 1.0f);
}

void TestAdvertControl::SetVideoSeconds(float seconds) {
  if (auto* p = provider("SetVideoSeconds")) p->settings().videoSeconds = std::max(0.0f, seconds);
}

void describe_TestAdvertControl() {
  describe<TestAdvertControl>("TestAdvertControl")
      .op("Skip", &TestAdvertControl::Skip)
      .op("Click", &TestAdvertControl::Click)
      .op("FailLoads", &TestAdvertControl::FailLoads)
      .op("FailShows", &TestAdvertControl::FailShows)
      .op("SetFill", &TestAdvertControl::SetFill)
      .op("SetVideoSeconds", &TestAdvertControl::SetVideoSeconds);
}

}  // namespace orca
