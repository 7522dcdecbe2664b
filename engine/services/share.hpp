// Sharing a text through the platform's share sheet. The send-intent steps (make an intent,
// set its action and type, put the subject and the text in it, start it from the current
// activity) run against a small bridge to the platform's classes, so each platform, and each
// test, plugs in its own bridge. The desktop's puts the subject and text on the clipboard
// (when a window is up) and in the log.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace orca {

class PlatformBridge {
 public:
  using Object = int;  // a handle to an object on the platform's side; 0 is none
  using Arg = std::variant<std::string, Object>;

  virtual ~PlatformBridge() = default;
  // A new object of the class, made without constructor arguments; 0 when it cannot be made.
  virtual Object newObject(const std::string& className) = 0;
  // The value of a static string field of a class; none when there is no such field.
  virtual std::optional<std::string> staticString(const std::string& className, const std::string& field) = 0;
  // The engine's current activity; 0 when there is none.
  virtual Object currentActivity() = 0;
  // Calls a method; false when the call failed.
  virtual bool call(Object target, const std::string& method, const std::vector<Arg>& args) = 0;
  // Lets go of an object made by newObject.
  virtual void release(Object) {}
};

class Share {
 public:
  static constexpr const char* kIntentClass = "android.content.Intent";

  // Starts the send intent for `text` with `subject`; false, with a log line, when a step fails.
  static bool sendText(const std::string& subject, const std::string& text);
  static bool sendText(PlatformBridge& bridge, const std::string& subject, const std::string& text);
  // Replaces the bridge (tests, other platforms); null puts the desktop bridge back.
  static void setBridge(std::unique_ptr<PlatformBridge> bridge);
  static PlatformBridge& bridge();
};

// The desktop's bridge: it knows the intent class and its constants, and starting a send
// intent logs the subject and text and puts them, joined by a space, on the clipboard.
class DesktopBridge : public PlatformBridge {
 public:
  using Clipboard = std::function<bool(const std::string&)>;
  // The clipboard defaults to the window's (nothing when no window is up).
  explicit DesktopBridge(Clipboard clipboard = {});

  Object newObject(const std::string& className) override;
  std::optional<std::string> staticString(const std::string& className, const std::string& field) override;
  Object currentActivity() override { return kActivity; }
  bool call(Object target, const std::string& method, const std::vector<Arg>& args) override;
  void release(Object o) override { intents_.erase(o); }

 private:
  static constexpr Object kActivity = 1;
  struct Intent {
    std::string action, type;
    std::map<std::string, std::string> extras;
  };
  bool start(const std::vector<Arg>& args);

  Clipboard clipboard_;
  std::map<Object, Intent> intents_;
  Object next_ = 2;
};

// Records every bridge call as one line ("new android.content.Intent", "call 2 setType
// text/plain", ...) and answers like the desktop bridge (tests).
class RecordingBridge : public PlatformBridge {
 public:
  std::vector<std::string> calls;
  bool failCalls = false;  // every call answers false

  Object newObject(const std::string& className) override;
  std::optional<std::string> staticString(const std::string& className, const std::string& field) override;
  Object currentActivity() override;
  bool call(Object target, const std::string& method, const std::vector<Arg>& args) override;
  void release(Object o) override;

 private:
  DesktopBridge answers_{[](const std::string&) { return true; }};
};

// The window's clipboard (SDL); false when no window is up.
bool setClipboardText(const std::string& text);

}  // namespace orca
