// The SMTP client on libcurl: STARTTLS required (CURLUSESSL_ALL), peer and host name checked,
// login with the account, one recipient, a total timeout. Never verbose: libcurl's trace
// would show the login exchange.
#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <mutex>

#include "engine/core/log.hpp"
#include "engine/prefs/secret.hpp"
#include "engine/prefs/settings.hpp"
#include "engine/services/mail.hpp"

namespace orca {
namespace {

// The composed message and how many of its bytes libcurl has taken so far.
struct Payload {
  std::string text;
  size_t sent = 0;
};

// libcurl calls this repeatedly until it returns 0, which ends the message. With 1000 bytes of
// text and room for 400, the calls return 400, 400, 200 and 0.
size_t readPayload(char* buffer, size_t size, size_t count, void* user) {
  auto* p = static_cast<Payload*>(user);
  const size_t n = std::min(size * count, p->text.size() - p->sent);
  std::memcpy(buffer, p->text.data() + p->sent, n);
  p->sent += n;
  return n;
}

// Groups libcurl's codes into the failures callers can tell apart. Unlisted codes come out as
// Rejected, so a code with another meaning needs its own case here.
MailFailure failureOf(CURLcode c) {
  switch (c) {
    case CURLE_OPERATION_TIMEDOUT: return MailFailure::Timeout;
    case CURLE_USE_SSL_FAILED: return MailFailure::NoStartTls;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS: return MailFailure::Certificate;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER: return MailFailure::Tls;
    case CURLE_LOGIN_DENIED:
    case CURLE_AUTH_ERROR: return MailFailure::Login;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_GOT_NOTHING:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR: return MailFailure::Connection;
    default: return MailFailure::Rejected;
  }
}

// The host is pasted into a URL by `perform`, so characters such as '/', '@' or a space, which
// would change how that URL is read, are refused. The colon is let through for IPv6 addresses.
bool hostUsable(const std::string& h) {
  return !h.empty() && std::all_of(h.begin(), h.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == ':';
  });
}

// What is wrong with the server settings or the message before anything is sent.
std::string problem(const MailServer& s, const MailMessage& m) {
  // The first problem found is the one reported. `perform` reads the password through its pointer
  // without a test, so the null check below has to come before it.
  if (!hostUsable(s.host)) return "the SMTP host is missing or not a host name";
  if (s.port <= 0 || s.port > 65535) return "the SMTP port is not a port";
  if (s.user.empty()) return "no SMTP account is set";
  if (!s.password || s.password->empty()) return "no SMTP password is set";
  if (auto p = Mail::addressProblem(m.from); !p.empty()) return "sender: " + p;
  if (auto p = Mail::addressProblem(m.to); !p.empty()) return "recipient: " + p;
  return "";
}

// The error text with the password taken out, should any part of libcurl ever echo it.
std::string scrubbed(std::string text, const Secret* password) {
  const std::string_view secret = password ? password->reveal() : "";
  // An empty search text is found at position 0 every time, so the loop below would never end.
  if (secret.empty()) return text;
  for (size_t at; (at = text.find(secret)) != std::string::npos;) text.replace(at, secret.size(), "***");
  return text;
}

// Failure texts are built here so that they pass through `scrubbed`; the password may still be
// null at this point.
MailResult fail(const MailServer& s, MailFailure f, std::string why) {
  return {f, scrubbed("Mail not sent via " + s.host + ":" + std::to_string(s.port) + ": " + why, s.password)};
}

// Runs one transfer. The caller owns `payload`, `errors` (CURL_ERROR_SIZE bytes) and `rcpt`, and
// must keep them alive until this returns.
CURLcode perform(const MailServer& s, const MailMessage& m, Payload& payload, char* errors, curl_slist* rcpt) {
  CURL* c = curl_easy_init();
  if (!c) return CURLE_FAILED_INIT;
  // An IPv6 address needs brackets to keep its colons apart from the port's: "::1" becomes
  // "[::1]".
  const std::string host = s.host.find(':') != std::string::npos ? "[" + s.host + "]" : s.host;
  const std::string url = "smtp://" + host + ":" + std::to_string(s.port);
  const std::string from = "<" + m.from + ">";
  curl_easy_setopt(c, CURLOPT_URL, url.c_str());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp");
  // With this level libcurl gives up with CURLE_USE_SSL_FAILED instead of carrying on in plain
  // text, so the login is not sent unencrypted; `failureOf` turns that code into NoStartTls.
  curl_easy_setopt(c, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
  // TLS 1.2 is the lowest version accepted, not the sole one.
  curl_easy_setopt(c, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  // The value 2 asks for the certificate's name to match the host; VERIFYPEER alone checks just
  // the chain.
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!s.caFile.empty()) curl_easy_setopt(c, CURLOPT_CAINFO, s.caFile.c_str());
  curl_easy_setopt(c, CURLOPT_USERNAME, s.user.c_str());
  curl_easy_setopt(c, CURLOPT_PASSWORD, s.password->reveal());
  curl_easy_setopt(c, CURLOPT_MAIL_FROM, from.c_str());
  // libcurl copies string options but not this list, so it is freed by `attempt` after the
  // transfer.
  curl_easy_setopt(c, CURLOPT_MAIL_RCPT, rcpt);
  curl_easy_setopt(c, CURLOPT_READFUNCTION, readPayload);
  curl_easy_setopt(c, CURLOPT_READDATA, &payload);
  // Makes libcurl send a mail, pulling its text through the read callback.
  curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
  curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, s.timeoutMs);
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, s.timeoutMs);
  // Keeps libcurl from using signals for its timeouts, which matters because MailJob runs this on
  // a worker thread.
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_VERBOSE, 0L);
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errors);
  const CURLcode rc = curl_easy_perform(c);
  curl_easy_cleanup(c);
  return rc;
}

}  // namespace

MailResult Mail::send(const MailServer& s, const MailMessage& m) {
  MailResult r = attempt(s, m);
  log(r.sent() ? sentLine(s, m) : r.error);
  return r;
}

std::string Mail::sentLine(const MailServer& s, const MailMessage& m) {
  return "Mail sent to " + m.to + " via " + s.host + ":" + std::to_string(s.port);
}

MailResult Mail::attempt(const MailServer& s, const MailMessage& m) {
  if (std::string p = problem(s, m); !p.empty()) return fail(s, MailFailure::BadMessage, p);
  // Several mail jobs may get here at once, and libcurl's global setup must not be run by two
  // threads together.
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });

  Payload payload{compose(m, std::time(nullptr))};
  curl_slist* rcpt = curl_slist_append(nullptr, ("<" + m.to + ">").c_str());
  char errors[CURL_ERROR_SIZE] = {};
  const CURLcode rc = perform(s, m, payload, errors, rcpt);
  curl_slist_free_all(rcpt);
  if (rc != CURLE_OK) {
    std::string why = curl_easy_strerror(rc);
    // The buffer starts zeroed, so a first byte other than 0 means libcurl wrote details beyond
    // the general text.
    if (errors[0]) why += " (" + std::string(errors) + ")";
    return fail(s, failureOf(rc), why);
  }
  return {};
}

MailServer MailServer::from(const Settings& settings) {
  MailServer s;
  s.host = settings.getString("smtp.host");
  s.port = static_cast<int>(settings.getInt("smtp.port", 587));
  s.user = settings.getString("smtp.account");
  if (settings.has("smtp.ca_file")) s.caFile = settings.getString("smtp.ca_file");
  // Borrowed, not copied: the secret must outlive this server description. MailJob takes its own
  // copy for that reason.
  s.password = settings.smtpPassword();
  return s;
}

}  // namespace orca
