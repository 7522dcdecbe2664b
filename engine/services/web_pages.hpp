// Opens web pages in the platform's browser. Only http and https addresses are opened; any
// other address (file:, javascript:, data:, a bare word) is refused with a log line. The
// desktop opener starts `xdg-open` directly, without a shell, with the address as its one
// argument, so nothing in an address is ever read as a command.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace orca {

class WebOpener {
 public:
  virtual ~WebOpener() = default;
  // Hands an address that has passed the checks to the platform. False when it could not.
  virtual bool open(const std::string& address) = 0;
};

class WebPages {
 public:
  // Opens `address` if it may be opened; false, with a log line, when it is refused or the
  // platform could not take it.
  static bool open(const std::string& address);
  // Why `address` may not be opened, or "" when it may.
  static std::string refusal(std::string_view address);
  // Replaces the opener (tests, other platforms); null puts the desktop opener back.
  static void setOpener(std::unique_ptr<WebOpener> opener);
  static WebOpener& opener();
};

// The desktop's opener: `xdg-open <address>` started with posix_spawn, never a shell. It
// does not wait for the browser; the child is reaped in the background.
class XdgWebOpener : public WebOpener {
 public:
  explicit XdgWebOpener(std::string program = "xdg-open") : program_(std::move(program)) {}
  bool open(const std::string& address) override;

 private:
  std::string program_;
};

// Remembers what it was asked to open (tests).
class RecordingWebOpener : public WebOpener {
 public:
  std::vector<std::string> opened;
  bool open(const std::string& address) override {
    opened.push_back(address);
    return true;
  }
};

}  // namespace orca
