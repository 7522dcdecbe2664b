// Sending one e-mail over SMTP. The connection is upgraded with STARTTLS and refused when the
// server does not offer it; the server's certificate must chain to a trusted root and match
// the host name; the account's name and password log in. A send waits for the server, up to
// the timeout (10 seconds unless set). What went wrong goes to the developer log, naming the
// server and never the password.
#pragma once
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace orca {

class Secret;
class Settings;

struct MailMessage {
  std::string from;
  std::string to;  // one recipient
  std::string subject;
  std::string body;
};

struct MailServer {
  std::string host;
  int port = 587;
  std::string user;
  const Secret* password = nullptr;  // not owned; never printed
  std::string caFile;                // trusted roots (PEM) in place of the system's; "" for the system's
  long timeoutMs = 10000;

  // From the "smtp" settings and the password the settings found.
  static MailServer from(const Settings& settings);
};

enum class MailFailure {
  None,
  BadMessage,   // an address or the server settings are not usable; nothing was sent
  Connection,   // no connection, or it broke
  NoStartTls,   // the server does not offer STARTTLS
  Tls,          // the TLS handshake failed
  Certificate,  // the server's certificate does not validate
  Login,        // the account was refused
  Timeout,
  Rejected,     // the server refused the sender, the recipient or the message
};

struct MailResult {
  MailFailure failure = MailFailure::None;
  std::string error;  // for the developer log
  bool sent() const { return failure == MailFailure::None; }
};

class Mail {
 public:
  // Sends `message`; on failure logs "Mail not sent: ..." and says why in the result.
  static MailResult send(const MailServer& server, const MailMessage& message);
  // The same without the log line (the result's `error` holds it): safe off the main thread.
  static MailResult attempt(const MailServer& server, const MailMessage& message);
  // The log line of a message that was sent.
  static std::string sentLine(const MailServer& server, const MailMessage& message);
  // Why `address` cannot be used as a mail address, or "" when it can.
  static std::string addressProblem(std::string_view address);
  // The message as sent: headers (Date, From, To, Subject, MIME), a blank line, the body with
  // CRLF line ends.
  static std::string compose(const MailMessage& message, std::time_t date);
};

// One send on a worker thread, so the frame goes on while the server answers (up to the
// timeout). The job keeps its own copies of the server settings, the password and the message,
// so it outlives whoever started it; its log line is written by `poll`, on the caller's thread.
class MailJob {
 public:
  static std::shared_ptr<MailJob> start(const MailServer& server, const MailMessage& message);
  // The result once the send has finished (logged the first time it is returned); none while
  // it runs.
  std::optional<MailResult> poll();
  bool done() const;

  struct State;

 private:
  std::shared_ptr<State> state_;
  bool logged_ = false;
};

}  // namespace orca
