// The "mail us" form: sends the body from the player's address to the game's team over SMTP.
// The account and its password come from the settings and the environment; the send runs off
// the frame loop, and `status` tells the player it is sending, that it was sent, or why not.
#pragma once
#include <memory>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/text.hpp"

namespace orca {
class MailJob;
}

namespace game {

class EmailFactory : public orca::Component {
 public:
  orca::Ref<orca::InputField> bodyMessage;
  orca::Ref<orca::InputField> recipientEmail;
  orca::Ref<orca::InputField> SenderEmail;
  orca::Ref<orca::Text> status;

  // An empty recipient field is filled with the team's address (a setting).
  void start() override;
  void update() override;

  // Bound to the form's send button.
  void SendEmail();

  // Whether a send is under way.
  bool sending() const { return job_ != nullptr; }

 private:
  // Why the form cannot be sent as it stands, or "" when it can.
  std::string problem() const;
  void tell(const std::string& text);

  std::shared_ptr<orca::MailJob> job_;
};

void describe_EmailFactory();

}  // namespace game
