// The "mail us" form against a real SMTP server on 127.0.0.1 (the mail service's test server),
// with certificates made here: a test authority with a server certificate it signed, and a
// self-signed one.
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/prefs/settings.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/text.hpp"
#include "game/frontend/EmailFactory.hpp"
#include "tests/engine/services/child_process.hpp"
#include "tests/game/frontend/frontend_bench.hpp"

namespace game::testing {
namespace {

namespace fs = std::filesystem;
using orca::testing::ChildProcess;
using orca::testing::runProgram;

// The server demands this password, and the form's destructor searches the log for it, so it has
// to be a text that would not turn up in a log line by chance.
const char* const kPassword = "Form-pa55-never-shown";
const char* const kTeam = "team@example.org";

// Makes its files in a temporary directory with the openssl program. ok stays false if a step
// fails, and the tests that need a server assert it first.
struct Certificates {
  fs::path dir;
  bool ok = false;
  std::string path(const char* name) const { return (dir / name).string(); }

  Certificates() {
    char tmpl[] = "/tmp/orca-form-XXXXXX";
    dir = mkdtemp(tmpl);
    // Adds the options shared by the three `req` calls: a new P-256 key, stored without a
    // passphrase so that the server can read it unattended. The signing step makes no key and does
    // without them.
    auto ec = [](std::vector<std::string> a) {
      a.insert(a.end(), {"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"});
      return a;
    };
    std::ofstream(dir / "server.ext") << "subjectAltName=DNS:localhost,IP:127.0.0.1\nbasicConstraints=CA:FALSE\n"
                                         "keyUsage=digitalSignature\nextendedKeyUsage=serverAuth\n";
    // The order matters: the authority comes first, then the server's request, then the signature
    // that needs both. && stops at the first failure. The self-signed pair comes last and depends
    // on none of them.
    ok = runProgram(ec({"openssl", "req", "-x509", "-days", "2", "-subj", "/CN=Orca Form CA", "-keyout", path("ca.key"),
                        "-out", path("ca.pem"), "-addext", "basicConstraints=critical,CA:TRUE", "-addext",
                        "keyUsage=critical,keyCertSign,cRLSign"})) == 0 &&
         runProgram(ec({"openssl", "req", "-subj", "/CN=localhost", "-keyout", path("server.key"), "-out",
                        path("server.csr")})) == 0 &&
         runProgram({"openssl", "x509", "-req", "-days", "2", "-in", path("server.csr"), "-CA", path("ca.pem"),
                     "-CAkey", path("ca.key"), "-CAcreateserial", "-extfile", path("server.ext"), "-out",
                     path("server.pem")}) == 0 &&
         runProgram(ec({"openssl", "req", "-x509", "-days", "2", "-subj", "/CN=localhost", "-keyout", path("self.key"),
                        "-out", path("self.pem"), "-addext", "subjectAltName=DNS:localhost,IP:127.0.0.1"})) == 0;
  }
  ~Certificates() { fs::remove_all(dir); }
};

// Runs the Python test server as a child process for one test, with the certificate and key chosen
// by the caller.
struct SmtpServer {
  std::string received;
  std::unique_ptr<ChildProcess> process;
  int port = 0;

  SmtpServer(const Certificates& certs, const char* cert, const char* key) {
    received = certs.path("received.jsonl");
    // Servers in this suite share one file name, so messages from an earlier test are removed
    // first.
    fs::remove(received);
    std::vector<std::string> args = {"/usr/bin/python3", "-W", "ignore::DeprecationWarning",
                                     ORCA_TEST_DIR "/../../engine/services/fixtures/smtp_server.py",
                                     "--out", received, "--user", "orca", "--password", kPassword,
                                     "--cert", certs.path(cert), "--key", certs.path(key)};
    process = std::make_unique<ChildProcess>(args, certs.path("server-errors.txt"));
    std::string ready = process->readLine(15000);
    // The server reports its port itself: "READY 2525" gives 2525, the text after six characters.
    // Any other line leaves port at 0, which the tests reject before they configure the form.
    if (ready.rfind("READY ", 0) == 0) port = std::stoi(ready.substr(6));
  }
  // Returns the whole file, one line per message, or an empty text when the file does not exist.
  std::string messages() const {
    std::ifstream in(received);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

struct MailForm : FrontendBench {
  // Shared by the suite, so the openssl steps run once and not for each test. It is created before
  // the first test and deleted, with its directory, after the last.
  static Certificates* certs;
  static void SetUpTestSuite() { certs = new Certificates(); }
  static void TearDownTestSuite() {
    delete certs;
    certs = nullptr;
  }

  EmailFactory* form = nullptr;

  // Fills the form with values that can be sent; a test then changes just the fields it is about.
  MailForm() {
    form = make("Form")->addComponent<EmailFactory>();
    form->bodyMessage = field("Body", "I love the kelp forest.\nMore levels please!");
    form->recipientEmail = field("To", kTeam);
    form->SenderEmail = field("From", "player@example.org");
    auto* status = make("Status");
    status->addComponent<orca::RectTransform>();
    form->status = status->addComponent<orca::Text>();
  }
  ~MailForm() override {
    // Runs after each test, whatever its outcome, while the bench and its log still exist: the
    // password must not appear in a logged line.
    for (const std::string& line : logged()) EXPECT_EQ(line.find(kPassword), std::string::npos) << line;
  }
  orca::InputField* field(const std::string& name, const std::string& text) {
    auto* o = make(name);
    o->addComponent<orca::RectTransform>();
    auto* f = o->addComponent<orca::InputField>();
    f->setTextWithoutNotify(text);
    return f;
  }
  // The game's settings for a server on `port`, trusting the test authority; `password`
  // stands for the environment variable the player's device would set.
  void configure(int port, bool password = true) {
    // The variable belongs to the process and outlasts a test, so the case without a password has
    // to remove it.
    if (password) setenv(orca::Settings::kSmtpPasswordEnv, kPassword, 1);
    else unsetenv(orca::Settings::kSmtpPasswordEnv);
    // password_file names a file that is never made, which leaves the environment variable as the
    // one source of the password. ca_file names the test authority, so the self-signed certificate
    // finds no trust.
    std::string toml = "[smtp]\nhost = \"127.0.0.1\"\nport = " + std::to_string(port) +
                       "\naccount = \"orca\"\nteam_address = \"" + kTeam + "\"\nsubject = \"From the form\"\n" +
                       "password_file = \"" + certs->path("no-password-file") + "\"\n" + "ca_file = \"" +
                       certs->path("ca.pem") + "\"\n";
    orca::Settings::global().loadText(toml, "shipped.toml");
  }
  // Runs frames until the send ends, waiting a little between them for the server.
  void untilDone() {
    // Gives up after 1500 rounds, at least 15 seconds of sleeping. It reports nothing itself; a
    // send that hangs fails at the caller's check of the status text.
    for (int i = 0; i < 1500 && form->sending(); ++i) {
      frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  std::string status() const { return form->status->text; }
};
Certificates* MailForm::certs = nullptr;

TEST_F(MailForm, IsSentOffTheFrameLoopAndThePlayerIsTold) {
  ASSERT_TRUE(certs->ok);
  SmtpServer smtp(*certs, "server.pem", "server.key");
  ASSERT_GT(smtp.port, 0);
  configure(smtp.port);
  form->SendEmail();
  // Still true right after the call, which shows that SendEmail returned without waiting for the
  // server.
  EXPECT_TRUE(form->sending());
  EXPECT_EQ(status(), "Sending...");
  form->SendEmail();  // a second press while it is under way sends nothing more
  EXPECT_EQ(status(), "Still sending, please wait...");
  untilDone();
  EXPECT_EQ(status(), "Sent. Thank you for writing to us!");
  const std::string got = smtp.messages();
  EXPECT_NE(got.find("\"from\": \"player@example.org\""), std::string::npos) << got;
  EXPECT_NE(got.find("Subject: From the form"), std::string::npos) << got;
  EXPECT_NE(got.find("More levels please!"), std::string::npos) << got;
  // One line in the file means one message, so the second press did not send another.
  EXPECT_EQ(std::count(got.begin(), got.end(), '\n'), 1) << got;
  EXPECT_TRUE(loggedContains("Mail sent to team@example.org via 127.0.0.1"));
}

// The self-signed certificate carries the right name and address, and is refused because the
// configured authority did not sign it. The server's file stays empty: no message was handed over.
TEST_F(MailForm, ACertificateThatDoesNotValidateSendsNothing) {
  ASSERT_TRUE(certs->ok);
  SmtpServer smtp(*certs, "self.pem", "self.key");
  ASSERT_GT(smtp.port, 0);
  configure(smtp.port);
  form->SendEmail();
  untilDone();
  EXPECT_EQ(status(), "Not sent: the mail server could not prove who it is.");
  EXPECT_EQ(smtp.messages(), "");
  EXPECT_TRUE(loggedContains("Mail not sent via 127.0.0.1"));
}

// Each case spoils one thing and leaves the rest valid, so the text shown names that one cause.
// The refusal comes within SendEmail itself, and sending() is false straight after it.
TEST_F(MailForm, NothingIsSentForAFormThatCannotGo) {
  struct Case {
    const char* name;
    const char* from;
    const char* to;
    bool password;
    const char* told;
  } cases[] = {
      {"empty sender", "", kTeam, true, "Please enter your own e-mail address."},
      {"not an address", "player at home", kTeam, true, "Please enter your own e-mail address."},
      {"another recipient", "player@example.org", "someone@example.com", true,
       "This form writes to the game's team only."},
      {"no password on this device", "player@example.org", kTeam, false, "Mail is not set up on this device."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    configure(1, c.password);  // nothing listens on port 1: an attempt would show as a connection failure
    form->SenderEmail->setTextWithoutNotify(c.from);
    form->recipientEmail->setTextWithoutNotify(c.to);
    form->SendEmail();
    EXPECT_FALSE(form->sending());
    // rfind with position 0 can match at the start alone, so this asks whether the status begins
    // with the expected text and prints the full status if not.
    EXPECT_EQ(status().rfind(c.told, 0), 0u) << status();
  }
}

}  // namespace
}  // namespace game::testing
