/*
 * Gives the advert enums their text names, registers them for reflection and finds the advert
 * service of the running engine. Registration gets its member names from the same name() functions
 * that other code can call, so both use the same spelling.
 */
#include "engine/services/ads/advert_service.hpp"

#include "engine/core/engine.hpp"
#include "engine/reflect/describe.hpp"

namespace orca {

const char* name(AdvertCompletion v) {
  switch (v) {
    case AdvertCompletion::SKIPPED: return "SKIPPED";
    case AdvertCompletion::COMPLETED: return "COMPLETED";
    case AdvertCompletion::UNKNOWN: return "UNKNOWN";
  }
  // Reached only by a value outside the enumerators above. The switches have no default, which
  // lets a compiler warn when a new enumerator is left out.
  return "UNKNOWN";
}

const char* name(AdvertLoadError v) {
  switch (v) {
    case AdvertLoadError::INITIALIZE_FAILED: return "INITIALIZE_FAILED";
    case AdvertLoadError::INTERNAL_ERROR: return "INTERNAL_ERROR";
    case AdvertLoadError::INVALID_ARGUMENT: return "INVALID_ARGUMENT";
    case AdvertLoadError::NO_FILL: return "NO_FILL";
    case AdvertLoadError::TIMEOUT: return "TIMEOUT";
    case AdvertLoadError::UNKNOWN: return "UNKNOWN";
  }
  return "UNKNOWN";
}

const char* name(AdvertShowError v) {
  switch (v) {
    case AdvertShowError::NOT_INITIALIZED: return "NOT_INITIALIZED";
    case AdvertShowError::NOT_READY: return "NOT_READY";
    case AdvertShowError::VIDEO_PLAYER_ERROR: return "VIDEO_PLAYER_ERROR";
    case AdvertShowError::INVALID_ARGUMENT: return "INVALID_ARGUMENT";
    case AdvertShowError::NO_CONNECTION: return "NO_CONNECTION";
    case AdvertShowError::ALREADY_SHOWING: return "ALREADY_SHOWING";
    case AdvertShowError::INTERNAL_ERROR: return "INTERNAL_ERROR";
    case AdvertShowError::UNKNOWN: return "UNKNOWN";
  }
  return "UNKNOWN";
}

const char* name(AdvertInitError v) {
  switch (v) {
    case AdvertInitError::INTERNAL_ERROR: return "INTERNAL_ERROR";
    case AdvertInitError::INVALID_ARGUMENT: return "INVALID_ARGUMENT";
    case AdvertInitError::UNKNOWN: return "UNKNOWN";
  }
  return "UNKNOWN";
}

const char* name(BannerPosition v) {
  switch (v) {
    case BannerPosition::TOP_LEFT: return "TOP_LEFT";
    case BannerPosition::TOP_CENTER: return "TOP_CENTER";
    case BannerPosition::TOP_RIGHT: return "TOP_RIGHT";
    case BannerPosition::BOTTOM_LEFT: return "BOTTOM_LEFT";
    case BannerPosition::BOTTOM_CENTER: return "BOTTOM_CENTER";
    case BannerPosition::BOTTOM_RIGHT: return "BOTTOM_RIGHT";
    case BannerPosition::CENTER: return "CENTER";
  }
  // An out-of-range position reads the same as a real CENTER, as this enum has no UNKNOWN.
  return "CENTER";
}

// Null without an engine, so callers must check the result; testing exists() first keeps engine()
// from being called then.
AdvertService* Adverts::service() { return Engine::exists() ? engine().system<AdvertService>() : nullptr; }

namespace {
// Casts 0 to count - 1 to the enum, so the enumerators must run from 0 without gaps. A count of 4
// for AdvertCompletion would register a second UNKNOWN, with value 3; a count of 2 would lose a
// member.
template <class E>
void describeMembers(const char* enumName, int count) {
  std::vector<std::pair<std::string, int>> members;
  for (int i = 0; i < count; ++i) members.emplace_back(name(static_cast<E>(i)), i);
  describeEnum<E>(enumName, std::move(members));
}
}  // namespace

void describe_Adverts() {
  // Each count must match the cases in that enum's name() function and change along with them.
  describeMembers<AdvertCompletion>("AdvertCompletion", 3);
  describeMembers<AdvertLoadError>("AdvertLoadError", 6);
  describeMembers<AdvertShowError>("AdvertShowError", 8);
  describeMembers<AdvertInitError>("AdvertInitError", 3);
  describeMembers<BannerPosition>("BannerPosition", 7);
}

}  // namespace orca
