/*
 * Checks mail addresses and writes out the message text with its headers. `compose` puts the
 * sender and recipient into the headers as they are, so both must have passed `addressProblem`
 * first, as `attempt` sees to. The subject needs no such check, since it is cleaned on the way in.
 */
#include <cctype>
#include <cstdio>
#include <string>

#include "engine/services/mail.hpp"

namespace orca {
namespace {

// Turns three bytes into four characters of six bits each and pads a shorter tail with '=': "Hi"
// becomes "SGk=".
std::string base64(std::string_view in) {
  static const char* k = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  size_t i = 0;
  for (; i + 2 < in.size(); i += 3) {
    // Without the unsigned casts, a byte from 0x80 up could be negative and spoil the bits of its
    // neighbours.
    unsigned v = (unsigned char)in[i] << 16 | (unsigned char)in[i + 1] << 8 | (unsigned char)in[i + 2];
    out += {k[v >> 18], k[(v >> 12) & 63], k[(v >> 6) & 63], k[v & 63]};
  }
  if (i + 1 == in.size()) {
    unsigned v = (unsigned char)in[i] << 16;
    out += {k[v >> 18], k[(v >> 12) & 63], '=', '='};
  } else if (i + 2 == in.size()) {
    unsigned v = (unsigned char)in[i] << 16 | (unsigned char)in[i + 1] << 8;
    out += {k[v >> 18], k[(v >> 12) & 63], k[(v >> 6) & 63], '='};
  }
  return out;
}

// A header value on one line; words outside ASCII encoded as the mail standards ask.
std::string headerText(std::string_view s) {
  // Line breaks become spaces, so a subject cannot begin a header of its own. One byte from 0x80
  // up has the whole line encoded: "é" in UTF-8 becomes "=?UTF-8?B?w6k=?=".
  std::string line;
  bool ascii = true;
  for (char c : s) {
    line += (c == '\r' || c == '\n') ? ' ' : c;
    if (static_cast<unsigned char>(c) >= 0x80) ascii = false;
  }
  return ascii ? line : "=?UTF-8?B?" + base64(line) + "?=";
}

// A lone CR, a lone LF and a CR LF pair each come out as one CR LF; the pair's LF is skipped so it
// does not count twice.
std::string crlf(std::string_view body) {
  std::string out;
  out.reserve(body.size() + body.size() / 32);
  for (size_t i = 0; i < body.size(); ++i) {
    const char c = body[i];
    if (c == '\r') {
      out += "\r\n";
      if (i + 1 < body.size() && body[i + 1] == '\n') ++i;
    } else if (c == '\n') {
      out += "\r\n";
    } else {
      out += c;
    }
  }
  // The body must end with a line break, and an empty body becomes a single one. The size test
  // comes first because `size() - 2` would wrap around on a shorter text.
  if (out.size() < 2 || out.compare(out.size() - 2, 2, "\r\n") != 0) out += "\r\n";
  return out;
}

bool domainChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.'; }

}  // namespace

std::string Mail::addressProblem(std::string_view a) {
  if (a.empty()) return "the address is empty";
  if (a.size() > 254) return "the address is too long";
  const size_t at = a.find('@');
  if (at == std::string_view::npos || a.find('@', at + 1) != std::string_view::npos)
    return "the address needs exactly one @";
  const std::string_view local = a.substr(0, at), domain = a.substr(at + 1);
  if (local.empty() || local.size() > 64) return "the part before @ is empty or too long";
  for (char c : local) {
    const auto u = static_cast<unsigned char>(c);
    // Refuses control characters, spaces, bytes outside ASCII and punctuation such as '>', which
    // would close the angle brackets that the headers and the SMTP sender put around the address.
    if (u <= 0x20 || u >= 0x7f || std::string_view("<>()[],;:\\\"").find(c) != std::string_view::npos)
      return "the part before @ holds a character an address cannot";
  }
  if (domain.empty() || domain.front() == '.' || domain.back() == '.' || domain.find("..") != std::string_view::npos ||
      domain.front() == '-')
    return "the domain is not a host name";
  for (char c : domain)
    if (!domainChar(c)) return "the domain is not a host name";
  return "";
}

std::string Mail::compose(const MailMessage& m, std::time_t date) {
  // Day and month names in English whatever the locale, as the mail standards write them.
  static const char* days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::tm tm{};
  // UTC, to agree with the fixed "+0000" below. The variant with its own buffer is needed because
  // worker threads compose messages too.
  gmtime_r(&date, &tm);
  char when[64];
  std::snprintf(when, sizeof when, "%s, %02d %s %04d %02d:%02d:%02d +0000", days[tm.tm_wday], tm.tm_mday,
                months[tm.tm_mon], tm.tm_year + 1900, tm.tm_hour, tm.tm_min, tm.tm_sec);
  std::string out;
  out += "Date: " + std::string(when) + "\r\n";
  out += "From: <" + m.from + ">\r\n";
  out += "To: <" + m.to + ">\r\n";
  out += "Subject: " + headerText(m.subject) + "\r\n";
  out += "MIME-Version: 1.0\r\n";
  out += "Content-Type: text/plain; charset=UTF-8\r\n";
  // The body is sent as its raw UTF-8 bytes, without the encoding a subject gets.
  out += "Content-Transfer-Encoding: 8bit\r\n";
  out += "\r\n";
  out += crlf(m.body);
  return out;
}

}  // namespace orca
