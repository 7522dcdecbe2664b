// Sending on a worker thread: the thread owns a copy of everything the send reads and hands the
// result back through a shared state guarded by a mutex.
#include <mutex>
#include <thread>

#include "engine/core/log.hpp"
#include "engine/prefs/secret.hpp"
#include "engine/services/mail.hpp"

namespace orca {

struct MailJob::State {
  MailServer server;
  Secret password;
  MailMessage message;
  std::mutex mutex;
  std::optional<MailResult> result;
};

std::shared_ptr<MailJob> MailJob::start(const MailServer& server, const MailMessage& message) {
  auto job = std::make_shared<MailJob>();
  auto state = std::make_shared<State>();
  state->server = server;
  if (server.password) state->password = Secret(server.password->reveal());
  state->server.password = server.password ? &state->password : nullptr;
  state->message = message;
  job->state_ = state;
  std::thread([state] {
    MailResult r = Mail::attempt(state->server, state->message);
    std::lock_guard lock(state->mutex);
    state->result = std::move(r);
  }).detach();
  return job;
}

std::optional<MailResult> MailJob::poll() {
  std::optional<MailResult> r;
  {
    std::lock_guard lock(state_->mutex);
    r = state_->result;
  }
  if (r && !logged_) {
    logged_ = true;
    log(r->sent() ? Mail::sentLine(state_->server, state_->message) : r->error);
  }
  return r;
}

bool MailJob::done() const {
  std::lock_guard lock(state_->mutex);
  return state_->result.has_value();
}

}  // namespace orca
