/*
 * Checks an address before handing it to the current opener, and logs a refusal in a cleaned form.
 * `refusal` works on the raw text in stages, each relying on the ones before, and `printable`
 * prepares the same text for the log. The opener is a single replaceable object, made on first
 * use.
 */
#include "engine/services/web_pages.hpp"

#include <algorithm>
#include <cctype>

#include "engine/core/log.hpp"

namespace orca {
namespace {

constexpr size_t kMaxLength = 2048;

std::unique_ptr<WebOpener>& current() {
  static std::unique_ptr<WebOpener> o;
  return o;
}

bool startsWithNoCase(std::string_view s, std::string_view prefix) {
  return s.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), s.begin(), [](char a, char b) {
           // The casts matter: `tolower` is undefined for negative values, which a plain char may
           // hold.
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         });
}

// The address without a "user:password@" part after its scheme, which must not reach a log.
std::string withoutUserInfo(std::string_view a) {
  const size_t scheme = a.find("://");
  if (scheme == std::string_view::npos) return std::string(a);
  const size_t from = scheme + 3;
  // The search for '@' ends at the path, query or fragment, where that sign is ordinary text.
  const size_t end = std::min(a.find_first_of("/?#", from), a.size());
  // The last '@' ends the user part, so "u:p@h/a" after the scheme becomes "h/a".
  const size_t at = a.substr(from, end - from).rfind('@');
  if (at == std::string_view::npos) return std::string(a);
  return std::string(a.substr(0, from)) + std::string(a.substr(from + at + 1));
}

// The address as a log may show it: no user information, control characters replaced, long
// ones cut.
std::string printable(std::string_view given) {
  // Done before the cut to 200, which could otherwise drop the '@' and leave the password in view.
  const std::string a = withoutUserInfo(given);
  std::string out(a.substr(0, 200));
  for (char& c : out)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  if (a.size() > 200) out += "...";
  return out;
}

}  // namespace

// Returns the reason, or an empty string when the address may be opened.
std::string WebPages::refusal(std::string_view a) {
  if (a.empty()) return "no address";
  if (a.size() > kMaxLength) return "address too long";
  // Compared as unsigned, so bytes from 0x80 up pass.
  for (char c : a)
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return "spaces or control characters in the address";
  // Where the host part begins: just past the scheme.
  size_t rest;
  if (startsWithNoCase(a, "https://")) rest = 8;
  else if (startsWithNoCase(a, "http://")) rest = 7;
  else return "only http and https addresses are opened";
  const size_t hostEnd = a.find_first_of("/?#", rest);
  std::string_view authority = a.substr(rest, hostEnd == std::string_view::npos ? std::string_view::npos : hostEnd - rest);
  const size_t at = authority.rfind('@');
  if (at != std::string_view::npos) authority.remove_prefix(at + 1);
  // A leading colon is a port without a host, as in ":8080".
  if (authority.empty() || authority.front() == ':') return "no host in the address";
  return "";
}

bool WebPages::open(const std::string& address) {
  if (std::string why = refusal(address); !why.empty()) {
    log("Web page not opened (" + why + "): " + printable(address));
    return false;
  }
  return opener().open(address);
}

// Destroys the opener held before; after a null, the next `opener` call makes the default again.
void WebPages::setOpener(std::unique_ptr<WebOpener> opener) { current() = std::move(opener); }

WebOpener& WebPages::opener() {
  auto& o = current();
  if (!o) o = std::make_unique<XdgWebOpener>();
  return *o;
}

}  // namespace orca
