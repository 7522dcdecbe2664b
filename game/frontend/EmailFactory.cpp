/*
 * Checks the form, hands the message to a background job and reports the outcome in the status
 * text. SendEmail starts the job and update polls it once a frame until a result arrives. job_
 * serves as both the handle and the busy flag: it is set only while a send is unfinished.
 */
#include "game/frontend/EmailFactory.hpp"

#include "engine/core/log.hpp"
#include "engine/prefs/secret.hpp"
#include "engine/prefs/settings.hpp"
#include "engine/reflect/describe.hpp"
#include "engine/services/mail.hpp"

namespace game {

using orca::MailFailure;
using orca::Settings;

namespace {

const char* const kNotSetUp =
    "Mail is not set up on this device. Put the mail account's password in the ORCA_SMTP_PASSWORD "
    "environment variable, or in the private file that smtp.password_file names in settings.toml.";

// Turns a result into the player's text; None is the success case, and the three encryption
// failures share one message. The return after the switch covers a value that matches no case.
std::string whyNotSent(MailFailure f) {
  switch (f) {
    case MailFailure::None: return "Sent. Thank you for writing to us!";
    case MailFailure::BadMessage: return "Not sent: the addresses or the mail settings cannot be used.";
    case MailFailure::Connection: return "Not sent: the mail server could not be reached. Try again later.";
    case MailFailure::NoStartTls:
    case MailFailure::Tls:
    case MailFailure::Certificate: return "Not sent: the mail server could not prove who it is.";
    case MailFailure::Login: return "Not sent: the mail server refused the game's account.";
    case MailFailure::Timeout: return "Not sent: the mail server did not answer in time.";
    case MailFailure::Rejected: return "Not sent: the mail server refused the message.";
  }
  return "Not sent.";
}

}  // namespace

void EmailFactory::start() {
  // Only an empty field is filled, and without notifying, so listeners do not take it for typing.
  if (recipientEmail->text().empty()) recipientEmail->setTextWithoutNotify(Settings::global().getString("smtp.team_address"));
}

void EmailFactory::update() {
  if (!job_) return;
  std::optional<orca::MailResult> r = job_->poll();
  // No result yet means the job is still running, so it is kept for the next frame.
  if (!r) return;
  // Dropping the job lets SendEmail accept a new message, after a failure as well as a success.
  job_.reset();
  tell(whyNotSent(r->failure));
}

// Reports the first problem found: missing mail settings come before the sender's address, and
// that before the recipient.
std::string EmailFactory::problem() const {
  const Settings& settings = Settings::global();
  const orca::Secret* password = settings.smtpPassword();
  // The null test on the password must stay ahead of the empty() call that follows it.
  if (settings.getString("smtp.host").empty() || settings.getString("smtp.account").empty() || !password ||
      password->empty())
    return kNotSetUp;
  if (!orca::Mail::addressProblem(SenderEmail->text()).empty()) return "Please enter your own e-mail address.";
  // The game's account writes to the game's team only, never to an address typed in.
  if (recipientEmail->text() != settings.getString("smtp.team_address"))
    return "This form writes to the game's team only.";
  return "";
}

void EmailFactory::SendEmail() {
  // Replacing a running job would lose its result, so a second press only changes the status.
  if (job_) return tell("Still sending, please wait...");
  if (std::string p = problem(); !p.empty()) {
    // The problem texts are fixed, so no typed address ends up in the log.
    orca::log("Mail not sent: " + p);
    return tell(p);
  }
  const Settings& settings = Settings::global();
  orca::MailMessage message{SenderEmail->text(), recipientEmail->text(), settings.getString("smtp.subject"),
                            bodyMessage->text()};
  job_ = orca::MailJob::start(orca::MailServer::from(settings), message);
  tell("Sending...");
}

void EmailFactory::tell(const std::string& text) { status->text = text; }

void describe_EmailFactory() {
  orca::describe<EmailFactory>("EmailFactory")
      .field<&EmailFactory::bodyMessage>("bodyMessage")
      .field<&EmailFactory::recipientEmail>("recipientEmail")
      .field<&EmailFactory::SenderEmail>("SenderEmail")
      .field<&EmailFactory::status>("status")
      .op("SendEmail", &EmailFactory::SendEmail);
}

}  // namespace game
