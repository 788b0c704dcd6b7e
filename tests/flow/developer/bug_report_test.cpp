/*
 * Sends bug reports by SMTP to a local Python mail server and inspects the files that the server
 * leaves in a temporary directory. The first test goes through the game's report panel, from
 * missing settings and a refused login to success; the others call SendBySmtp or
 * MailSettings::Load directly. Settings come from mail.json in the storage, but the password only
 * from an environment variable, and the tests check that it gets into no saved file and no
 * warning.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <array>
#include <cstdio>
#include <fstream>

#include "flow/developer/testing_tools.h"
#include "platform/controls/controls.h"
#include "platform/host/smtp.h"
#include "platform/storage/storage.h"
#include "playtest/player.h"
#include "support/expected_errors.h"
#include "support/temporary_directory.h"

namespace gridwright {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

constexpr const char* password = "open sesame";

// Reads the bytes unchanged, which the pictures need. A file that cannot be opened gives an empty
// string.
std::string FileAt(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

// See mail_server.py.
class MailServer {
 public:
  explicit MailServer(std::string_view mode) {
    const std::string command =
        fmt::format("/usr/bin/python3 '{}/flow/developer/mail_server.py' '{}' {}",
                    GRIDWRIGHT_TESTS_DIR, directory.path, mode);
    process.reset(popen(command.c_str(), "re"));
    // The server prints its port, and reading that line waits until it has done so. After the
    // constructor the settings therefore hold a port that can be used.
    std::array<char, 16> port{};
    Require(process && std::fgets(port.data(), port.size(), process.get()) != nullptr,
            "the mail server to start");
    settings.port = std::stoi(port.data());
  }

  bool Has(const char* name) const { return std::filesystem::exists(directory.path + "/" + name); }
  std::string Received(const std::string& name) const {
    return FileAt(directory.path + "/" + name);
  }

  // Has to come before `settings`, whose certificate path is made from it.
  TemporaryDirectory directory;
  MailSettings settings{.server = "127.0.0.1",
                        .account = "player@example.org",
                        .password = password,
                        .recipient = "bugs@example.org",
                        .trustedCertificates = directory.path + "/certificate.pem"};

 private:
  // As the last member it is destroyed first: pclose waits for the server to end while its
  // directory still exists.
  std::unique_ptr<FILE, int (*)(FILE*)> process{nullptr, pclose};
};

// Holds the variable for a scope. The end unsets it and brings no earlier value back, and a second
// object simply replaces the value of the first.
struct PasswordInEnvironment {
  explicit PasswordInEnvironment(const char* value) { setenv(name, value, 1); }
  ~PasswordInEnvironment() { unsetenv(name); }

  const char* name = "GRIDWRIGHT_MAIL_PASSWORD";
};

void OpenReport(Player& player) {
  player.Press("Menu Button");
  player.Press("Main Menu/Options");
  player.Press("Report Bug");
  player.WaitUntil([&] { return player.CanPress("Send Report"); }, "the report panel");
}

TEST(BugReport, KeepsItsTextThroughFailuresAndArrivesWithItsScreenshot) {
  // Markup, a letter outside ASCII and a line with only a dot, which in SMTP ends the message
  // unless the sender escapes it. All of it must arrive unchanged.
  const std::string text = "The van <b>flew</b> away.\n.\nÜber the hotel!";
  const ExpectedErrors log;
  const MailServer server("tls");
  Player player(StarterTown());
  Mail::Get().Connect(SendBySmtp);
  const std::filesystem::path data = player.Setup().launch.dataDirectory;
  // The button must be out of reach while a report is on its way, and the answer has to show
  // within 1.2 seconds.
  const auto sendAndSee = [&](std::string_view answer) {
    player.Press("Send Report");
    EXPECT_FALSE(player.CanPress("Send Report"));
    player.Wait(1.2);
    EXPECT_TRUE(player.Sees(answer)) << answer;
    player.RequireTidyScreen();
  };

  OpenReport(player);
  player.Type("Report Text", text);
  // There is no mail.json yet. The text is typed only this once, so its arrival at the end shows
  // that it outlived both failures and the closing of the panel.
  sendAndSee("Not sent. Mail is not set up");

  Storage::Get().Files().Write("mail.json",
                               fmt::format(R"({{"server": "127.0.0.1", "port": {}, "account": "{}",
                                    "trustedCertificates": "{}"}})",
                                           server.settings.port, server.settings.account,
                                           server.settings.trustedCertificates));
  {
    // The block ends before the right password is set; otherwise the destructor would unset that
    // one.
    const PasswordInEnvironment wrong("open barley");
    sendAndSee("refused the login");
  }
  EXPECT_FALSE(server.Has("body"));
  player.Press("Bug Report/Close");

  const PasswordInEnvironment right(password);
  OpenReport(player);
  sendAndSee("Report sent");
  // The file names no recipient, so the report goes to the account's own address.
  EXPECT_EQ(server.Received("envelope"), "player@example.org player@example.org");
  EXPECT_EQ(server.Received("body"), text);
  EXPECT_THAT(server.Received("headers"),
              ContainsRegex("Subject: Bug Report. Version-[0-9.]+ , Time-2[0-9 :-]+\n"));
  int pictures = 0;
  for (const auto& file : std::filesystem::directory_iterator(server.directory.path)) {
    if (file.path().extension() != ".png") continue;
    ++pictures;
    // Year, month and day, then after a double underscore three numbers up to 59, none of them
    // padded with zeros.
    EXPECT_THAT(
        file.path().stem().string(),
        testing::MatchesRegex("screenshot_bug_2[0-9]{3}(_[1-9][0-9]?){2}_(_[1-5]?[0-9]){3}"));
    const std::string bytes = FileAt(file);
    // The picture sent is the one saved in the data directory. Comparing inside EXPECT_TRUE keeps
    // a mismatch from printing all its bytes.
    EXPECT_TRUE(bytes == FileAt(data / file.path().filename()));
    const auto picture = DecodePng(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    EXPECT_EQ(picture.value_or(Bitmap()).width, 1280);
  }
  EXPECT_EQ(pictures, 1);

  // Covers all that the game saved directly in its data directory, mail.json included.
  for (const auto& file : std::filesystem::directory_iterator(data)) {
    EXPECT_EQ(FileAt(file).find(password), std::string::npos) << file;
  }
  // Both passwords used here begin with "open ", so one search finds either of them.
  EXPECT_THAT(log.warnings, testing::Each(Not(HasSubstr("open "))));
  EXPECT_THAT(log.errors, testing::IsEmpty());
  OpenReport(player);
  EXPECT_EQ(Find<TestingTools>().inputText->Text(), "");
}

// In each case the sender has to give up before it logs in: without encryption, with a certificate
// that is unknown or made out to another name, or with a server that never answers.
TEST(BugReport, NoLoginGoesToAServerThatCannotBeTrusted) {
  struct Case {
    const char* mode;
    void (*change)(MailSettings&);
    const char* reason;
  };
  const Case cases[] = {
      {"plain", [](MailSettings&) {}, "no encryption"},
      {"tls", [](MailSettings& settings) { settings.trustedCertificates = ""; }, "not trusted"},
      // Its certificate names only the address.
      {"tls", [](MailSettings& settings) { settings.server = "localhost"; }, "not trusted"},
      {"silent", [](MailSettings& settings) { settings.timeout /= 20; }, "in time"},
  };
  for (const Case& test : cases) {
    MailServer server(test.mode);
    test.change(server.settings);
    EXPECT_THAT([&] { SendBySmtp(server.settings, {}); },
                ThrowsMessage<MailError>(HasSubstr(test.reason)));
    // The server leaves a file for a login and one for a message, so the absence of both shows
    // that neither reached it.
    EXPECT_FALSE(server.Has("login") || server.Has("body")) << test.reason;
  }
}

TEST(BugReport, EmptyTextIsSentAndNoLineBreakReachesAHeader) {
  const MailServer server("tls");
  // Sent as it is, the line break would end the subject and turn the rest into a Bcc header of its
  // own.
  SendBySmtp(server.settings,
             {.subject = "Hi\r\nBcc: spy@example.org", .pictureName = "a.png", .picture = "PNG"});
  EXPECT_EQ(server.Received("envelope"), "player@example.org bugs@example.org");
  EXPECT_THAT(server.Received("headers"), Not(HasSubstr("\nBcc")));
  EXPECT_THAT(server.Received("headers"),
              ContainsRegex("Date: .*\nFrom: player@example.org\nTo: bugs@example.org\n"));
  EXPECT_EQ(server.Received("body"), "");
  EXPECT_EQ(server.Received("a.png"), "PNG");
}

TEST(BugReport, UnusableSettingsAreNamed) {
  const Runtime runtime;
  // Each call overwrites mail.json, so no case sees the file of the one before.
  const auto load = [](const char* file) {
    Storage::Get().Files().Write("mail.json", file);
    return MailSettings::Load();
  };
  constexpr const char* usable = R"({"server": "mail", "account": "a@b"})";
  // A port in quotes has the wrong type, and 70000 is above 65535, the highest there is. The line
  // break in the recipient would let a second SMTP command follow the address.
  const std::pair<const char*, const char*> cases[] = {
      {"{", "not valid"},
      {R"({"server": "mail", "account": "a@b", "port": "25"})", "not valid"},
      {R"({"server": "mail", "account": "a@b", "port": 70000})", "port"},
      {R"({"account": "a@b"})", "server"},
      {R"({"server": "mail", "account": "a@b", "recipient": "c@d\r\nRSET"})", "recipient"},
      {usable, "GRIDWRIGHT_MAIL_PASSWORD"},
  };
  const PasswordInEnvironment none("");
  for (const auto& test : cases) {
    EXPECT_THAT([&] { load(test.first); }, ThrowsMessage<MailError>(HasSubstr(test.second)));
  }
  // The same file that was refused for its password variable now loads, and as it names no port,
  // it gets 587.
  const PasswordInEnvironment given(password);
  EXPECT_EQ(load(usable).port, 587);
}

}  // namespace
}  // namespace gridwright
