// The mail client against a real SMTP server on 127.0.0.1, started by the tests, with
// certificates made by the tests: a test authority, a server certificate it signed, and a
// self-signed one.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/log.hpp"
#include "engine/prefs/secret.hpp"
#include "engine/prefs/settings.hpp"
#include "engine/services/mail.hpp"
#include "tests/engine/services/child_process.hpp"

using namespace orca;
using orca::testing::ChildProcess;
using orca::testing::runProgram;
namespace fs = std::filesystem;

namespace {

const char* kPassword = "Pa55-w0rd-never-shown";

struct Certificates {
  fs::path dir;
  bool ok = false;
  fs::path path(const char* name) const { return dir / name; }

  Certificates() {
    char tmpl[] = "/tmp/orca-mail-XXXXXX";
    dir = mkdtemp(tmpl);
    auto ec = [](std::vector<std::string> a) {
      a.insert(a.end(), {"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"});
      return a;
    };
    std::ofstream(path("server.ext")) << "subjectAltName=DNS:localhost,IP:127.0.0.1\nbasicConstraints=CA:FALSE\n"
                                         "keyUsage=digitalSignature\nextendedKeyUsage=serverAuth\n";
    const std::string d = dir.string() + "/";
    ok = runProgram(ec({"openssl", "req", "-x509", "-days", "2", "-subj", "/CN=Orca Test CA", "-keyout", d + "ca.key",
                        "-out", d + "ca.pem", "-addext", "basicConstraints=critical,CA:TRUE", "-addext",
                        "keyUsage=critical,keyCertSign,cRLSign"})) == 0 &&
         runProgram(ec({"openssl", "req", "-subj", "/CN=localhost", "-keyout", d + "server.key", "-out",
                        d + "server.csr"})) == 0 &&
         runProgram({"openssl", "x509", "-req", "-days", "2", "-in", d + "server.csr", "-CA", d + "ca.pem", "-CAkey",
                     d + "ca.key", "-CAcreateserial", "-extfile", d + "server.ext", "-out", d + "server.pem"}) == 0 &&
         runProgram(ec({"openssl", "req", "-x509", "-days", "2", "-subj", "/CN=localhost", "-keyout", d + "self.key",
                        "-out", d + "self.pem", "-addext", "subjectAltName=DNS:localhost,IP:127.0.0.1"})) == 0;
  }
  ~Certificates() { fs::remove_all(dir); }
};

// aiosmtpd on a free loopback port; with a certificate it requires STARTTLS and login.
struct SmtpServer {
  fs::path received;
  std::unique_ptr<ChildProcess> process;
  int port = 0;

  SmtpServer(const Certificates& certs, const char* cert, const char* key) {
    received = certs.path("received.jsonl");
    fs::remove(received);
    std::vector<std::string> args = {"/usr/bin/python3", "-W", "ignore::DeprecationWarning", ORCA_TEST_DIR "/fixtures/smtp_server.py",
                                     "--out", received.string(), "--user", "orca", "--password", kPassword};
    if (cert) args.insert(args.end(), {"--cert", certs.path(cert).string(), "--key", certs.path(key).string()});
    process = std::make_unique<ChildProcess>(args, certs.path("server-errors.txt").string());
    std::string ready = process->readLine(15000);
    if (ready.rfind("READY ", 0) == 0) port = std::stoi(ready.substr(6));
  }
  std::string messages() const {
    std::ifstream in(received);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

class MailTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { certs = new Certificates(); }
  static void TearDownTestSuite() {
    delete certs;
    certs = nullptr;
  }
  void SetUp() override { ASSERT_TRUE(certs->ok) << "openssl could not make the test certificates"; }
  void TearDown() override {
    for (auto& line : Log::since(mark)) EXPECT_EQ(line.find(kPassword), std::string::npos) << line;
  }

  MailServer server(int port, bool trustTestCa = true) {
    MailServer s;
    s.host = "127.0.0.1";
    s.port = port;
    s.user = "orca";
    s.password = &password;
    if (trustTestCa) s.caFile = certs->path("ca.pem").string();
    return s;
  }
  // A line holding only a dot would end the message early unless the client escapes it.
  MailMessage message() { return {"player@example.org", "team@example.org", "Hello", "Line one\n.\nLine two\n"}; }

  static Certificates* certs;
  Secret password{kPassword};
  uint64_t mark = Log::mark();
};
Certificates* MailTest::certs = nullptr;

}  // namespace

TEST_F(MailTest, IsDeliveredOverStartTlsWhenTheTestAuthorityIsTrusted) {
  SmtpServer smtp(*certs, "server.pem", "server.key");
  ASSERT_GT(smtp.port, 0);
  MailResult r = Mail::send(server(smtp.port), message());
  EXPECT_TRUE(r.sent()) << r.error;
  const std::string got = smtp.messages();
  EXPECT_NE(got.find("\"from\": \"player@example.org\""), std::string::npos) << got;
  EXPECT_NE(got.find("\"to\": [\"team@example.org\"]"), std::string::npos) << got;
  EXPECT_NE(got.find("Subject: Hello"), std::string::npos) << got;
  EXPECT_NE(got.find("Line one\\r\\n.\\r\\nLine two"), std::string::npos) << got;
  EXPECT_TRUE(Log::contains("Mail sent to team@example.org", mark));
}

TEST_F(MailTest, IsRefusedWhenTheCertificateDoesNotValidate) {
  struct Case {
    const char* name;
    const char* cert;
    const char* key;
    bool trustTestCa;
  };
  const Case cases[] = {
      {"self-signed", "self.pem", "self.key", true},
      {"signed by an authority the system does not trust", "server.pem", "server.key", false},
  };
  for (const Case& c : cases) {
    SmtpServer smtp(*certs, c.cert, c.key);
    ASSERT_GT(smtp.port, 0) << c.name;
    MailResult r = Mail::send(server(smtp.port, c.trustTestCa), message());
    EXPECT_EQ(r.failure, MailFailure::Certificate) << c.name << ": " << r.error;
    EXPECT_EQ(smtp.messages(), "") << c.name;
  }
}

TEST_F(MailTest, IsRefusedWhenTheServerOffersNoStartTls) {
  SmtpServer smtp(*certs, nullptr, nullptr);
  ASSERT_GT(smtp.port, 0);
  MailResult r = Mail::send(server(smtp.port), message());
  EXPECT_EQ(r.failure, MailFailure::NoStartTls) << r.error;
  EXPECT_EQ(smtp.messages(), "");
  EXPECT_TRUE(Log::contains("Mail not sent via 127.0.0.1:" + std::to_string(smtp.port), mark));
}

TEST_F(MailTest, ARefusedLoginIsReportedWithoutThePassword) {
  SmtpServer smtp(*certs, "server.pem", "server.key");
  ASSERT_GT(smtp.port, 0);
  Secret wrong{"Wr0ng-but-secret-too"};
  MailServer s = server(smtp.port);
  s.password = &wrong;
  MailResult r = Mail::send(s, message());
  EXPECT_EQ(r.failure, MailFailure::Login) << r.error;
  EXPECT_EQ(r.error.find("Wr0ng-but-secret-too"), std::string::npos);
  EXPECT_FALSE(Log::contains("Wr0ng-but-secret-too", mark));
}

TEST_F(MailTest, TimesOutAgainstAServerThatNeverAnswers) {
  // A listening socket nobody accepts on: the connection opens, the greeting never comes.
  int sock = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(bind(sock, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  ASSERT_EQ(listen(sock, 4), 0);
  socklen_t len = sizeof addr;
  getsockname(sock, reinterpret_cast<sockaddr*>(&addr), &len);
  MailServer s = server(ntohs(addr.sin_port));
  s.timeoutMs = 1000;
  MailResult r = Mail::send(s, message());
  close(sock);
  EXPECT_EQ(r.failure, MailFailure::Timeout) << r.error;
}

TEST_F(MailTest, NothingIsSentForAnUnusableAddressOrAccount) {
  struct Case {
    const char* name;
    MailMessage message;
    std::function<void(MailServer&)> change;
    const char* why;
  };
  const Case cases[] = {
      {"empty sender", {"", "team@example.org", "s", "b"}, {}, "sender: the address is empty"},
      {"empty recipient", {"player@example.org", "", "s", "b"}, {}, "recipient: the address is empty"},
      {"header in the recipient", {"player@example.org", "team@example.org>\r\nBcc: <x@y.z", "s", "b"}, {},
       "recipient:"},
      {"no account", message(), [](MailServer& s) { s.user.clear(); }, "no SMTP account is set"},
      {"no password", message(), [](MailServer& s) { s.password = nullptr; }, "no SMTP password is set"},
      {"a host that is a path", message(), [](MailServer& s) { s.host = "evil/host"; }, "SMTP host"},
  };
  for (const Case& c : cases) {
    MailServer s = server(1);  // nothing listens there: an attempt would fail as a connection
    if (c.change) c.change(s);
    MailResult r = Mail::send(s, c.message);
    EXPECT_EQ(r.failure, MailFailure::BadMessage) << c.name << ": " << r.error;
    EXPECT_NE(r.error.find(c.why), std::string::npos) << c.name << ": " << r.error;
  }
}

TEST(MailCompose, KeepsHeadersOnOneLineAndEndsBodyLinesWithCrLf) {
  MailMessage m{"a@example.org", "b@example.org", "Hi\r\nBcc: c@example.org", "one\ntwo\r\nthree"};
  const std::string text = Mail::compose(m, 0);
  EXPECT_NE(text.find("Date: Thu, 01 Jan 1970 00:00:00 +0000\r\n"), std::string::npos);
  EXPECT_NE(text.find("Subject: Hi  Bcc: c@example.org\r\n"), std::string::npos);
  EXPECT_EQ(text.find("\r\nBcc:"), std::string::npos);
  EXPECT_NE(text.find("\r\n\r\none\r\ntwo\r\nthree\r\n"), std::string::npos);
  m.subject = "Grüße";
  EXPECT_NE(Mail::compose(m, 0).find("Subject: =?UTF-8?B?R3LDvMOfZQ==?=\r\n"), std::string::npos);
}

TEST(MailServerFrom, TakesTheAccountFromTheSettingsAndThePasswordFromTheEnvironment) {
  setenv(Settings::kSmtpPasswordEnv, kPassword, 1);
  Settings settings;
  settings.loadText("[smtp]\nhost = \"smtp.example.org\"\nport = 587\naccount = \"me@example.org\"\n", "shipped.toml");
  MailServer s = MailServer::from(settings);
  EXPECT_EQ(s.host, "smtp.example.org");
  EXPECT_EQ(s.port, 587);
  EXPECT_EQ(s.user, "me@example.org");
  ASSERT_NE(s.password, nullptr);
  EXPECT_STREQ(s.password->reveal(), kPassword);
  EXPECT_EQ(s.timeoutMs, 10000);
  EXPECT_EQ(getenv(Settings::kSmtpPasswordEnv), nullptr);
}
