/*
 * Sends a text as a chain of bridge calls, each of which can fail, and supplies two bridges to run
 * it against. `sendText` fills an intent through handles and starts it from the activity; the
 * desktop bridge keeps such intents in a map and acts on them in `start`. The recording bridge
 * notes each call, then passes it to a desktop bridge of its own for the answer. One process-wide
 * bridge serves callers that name none.
 */
#include "engine/services/share.hpp"

#include "engine/core/log.hpp"

namespace orca {
namespace {

std::unique_ptr<PlatformBridge>& current() {
  static std::unique_ptr<PlatformBridge> b;
  return b;
}

const std::map<std::string, std::string>& intentConstants() {
  static const std::map<std::string, std::string> c = {
      {"ACTION_SEND", "android.intent.action.SEND"},
      {"EXTRA_SUBJECT", "android.intent.extra.SUBJECT"},
      {"EXTRA_TEXT", "android.intent.extra.TEXT"},
  };
  return c;
}

// A handle is written with a hash, so object 2 reads "#2" and differs from the string "2".
std::string text(const PlatformBridge::Arg& a) {
  return std::holds_alternative<std::string>(a) ? std::get<std::string>(a)
                                                : "#" + std::to_string(std::get<PlatformBridge::Object>(a));
}

}  // namespace

bool Share::sendText(const std::string& subject, const std::string& text) { return sendText(bridge(), subject, text); }

// The constants and the activity are fetched up front, then the `else if` chain runs the steps in
// order and stops at the first that fails, keeping its name for the log. A missing activity is
// noticed only after the intent has been filled.
bool Share::sendText(PlatformBridge& b, const std::string& subject, const std::string& text) {
  const PlatformBridge::Object intent = b.newObject(kIntentClass);
  if (!intent) {
    log("Share failed: no " + std::string(kIntentClass) + " on this platform");
    return false;
  }
  auto action = b.staticString(kIntentClass, "ACTION_SEND");
  auto subjectKey = b.staticString(kIntentClass, "EXTRA_SUBJECT");
  auto textKey = b.staticString(kIntentClass, "EXTRA_TEXT");
  const PlatformBridge::Object activity = b.currentActivity();
  const char* failed = nullptr;
  if (!action || !subjectKey || !textKey) failed = "the intent's constants are missing";
  else if (!b.call(intent, "setAction", {*action})) failed = "setAction";
  else if (!b.call(intent, "setType", {std::string("text/plain")})) failed = "setType";
  else if (!b.call(intent, "putExtra", {*subjectKey, subject})) failed = "putExtra (subject)";
  else if (!b.call(intent, "putExtra", {*textKey, text})) failed = "putExtra (text)";
  else if (!activity) failed = "there is no current activity";
  else if (!b.call(activity, "startActivity", {intent})) failed = "startActivity";
  // Reached by success and by each failure after the intent was made, so the handle is given back
  // either way. An early return above would skip it.
  b.release(intent);
  if (failed) log(std::string("Share failed: ") + failed);
  return !failed;
}

// Destroys the bridge held before, so a reference obtained from `bridge` must not be kept across
// this call.
void Share::setBridge(std::unique_ptr<PlatformBridge> bridge) { current() = std::move(bridge); }

PlatformBridge& Share::bridge() {
  auto& b = current();
  // Made on first use, and again after a null was set.
  if (!b) b = std::make_unique<DesktopBridge>();
  return *b;
}

// ---- the desktop bridge ------------------------------------------------------------------

DesktopBridge::DesktopBridge(Clipboard clipboard)
    : clipboard_(clipboard ? std::move(clipboard) : Clipboard(setClipboardText)) {}

// Handles count up from 2, since 0 means none and 1 is the activity; a released number is not
// given out again.
PlatformBridge::Object DesktopBridge::newObject(const std::string& className) {
  if (className != Share::kIntentClass) return 0;
  intents_[next_] = {};
  return next_++;
}

std::optional<std::string> DesktopBridge::staticString(const std::string& className, const std::string& field) {
  if (className != Share::kIntentClass) return std::nullopt;
  auto it = intentConstants().find(field);
  if (it == intentConstants().end()) return std::nullopt;
  return it->second;
}

// The activity answers only `startActivity`; other targets must be intents not yet released. A
// wrong method name, argument count or argument type gives false and changes nothing.
bool DesktopBridge::call(Object target, const std::string& method, const std::vector<Arg>& args) {
  if (target == kActivity) return method == "startActivity" && start(args);
  auto it = intents_.find(target);
  if (it == intents_.end()) return false;
  // Null when the argument is absent or is a handle instead of a string.
  auto str = [&](size_t i) -> const std::string* {
    return i < args.size() ? std::get_if<std::string>(&args[i]) : nullptr;
  };
  Intent& in = it->second;
  if (method == "setAction" && args.size() == 1 && str(0)) in.action = *str(0);
  else if (method == "setType" && args.size() == 1 && str(0)) in.type = *str(0);
  else if (method == "putExtra" && args.size() == 2 && str(0) && str(1)) in.extras[*str(0)] = *str(1);
  else return false;
  return true;
}

// Takes exactly one argument, the handle of a live intent whose action is the send action.
bool DesktopBridge::start(const std::vector<Arg>& args) {
  const Object* o = args.size() == 1 ? std::get_if<Object>(&args[0]) : nullptr;
  auto it = o ? intents_.find(*o) : intents_.end();
  if (it == intents_.end() || it->second.action != intentConstants().at("ACTION_SEND")) return false;
  auto& extras = it->second.extras;
  // A missing extra counts as an empty string, and the space stays: "Hi" and "there" give "Hi
  // there".
  const std::string shared = extras[intentConstants().at("EXTRA_SUBJECT")] + " " + extras[intentConstants().at("EXTRA_TEXT")];
  log("Shared: " + shared);
  // The clipboard's failure does not fail the share, which has already been logged.
  if (clipboard_(shared)) log("Share text copied to the clipboard");
  return true;
}

// ---- the recording bridge ----------------------------------------------------------------

PlatformBridge::Object RecordingBridge::newObject(const std::string& className) {
  calls.push_back("new " + className);
  return answers_.newObject(className);
}

std::optional<std::string> RecordingBridge::staticString(const std::string& className, const std::string& field) {
  calls.push_back("static " + className + "." + field);
  return answers_.staticString(className, field);
}

PlatformBridge::Object RecordingBridge::currentActivity() {
  calls.push_back("activity");
  return answers_.currentActivity();
}

// Gives lines such as "call #2 setType text/plain".
bool RecordingBridge::call(Object target, const std::string& method, const std::vector<Arg>& args) {
  std::string line = "call #" + std::to_string(target) + " " + method;
  for (auto& a : args) line += " " + text(a);
  calls.push_back(line);
  // The line is recorded before this, so failed calls show too. With `failCalls` set the inner
  // bridge is not asked, and its intents stay unchanged.
  return !failCalls && answers_.call(target, method, args);
}

void RecordingBridge::release(Object o) {
  calls.push_back("release #" + std::to_string(o));
  answers_.release(o);
}

}  // namespace orca
