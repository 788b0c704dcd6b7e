/*
 * Gathers and checks the mail settings, then hands them with the message to the connected
 * transport. A problem with the settings ends in RejectSettings, so the caller gets a MailError
 * before the transport is called.
 */
#include "platform/services/mail.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "platform/storage/storage.h"

namespace gridwright {
namespace {

constexpr const char* settingsFile = "mail.json";
constexpr const char* passwordVariable = "GRIDWRIGHT_MAIL_PASSWORD";

[[noreturn]] void RejectSettings(std::string_view problem) {
  throw MailError(fmt::format("Mail is not set up: {}.", problem));
}

// These go into commands and headers, where a blank or a line break would begin something else.
void RequireOneWord(std::string_view key, std::string_view value) {
  // Compared as unsigned, since a signed char would make the bytes of UTF-8 letters negative and
  // so count them as blanks. A tab (9) is refused, 0xC3 passes.
  const auto breaksWord = [](unsigned char byte) { return byte <= ' ' || byte == 0x7F; };
  if (value.empty() || std::ranges::any_of(value, breaksWord)) {
    RejectSettings(fmt::format("{} has no usable \"{}\"", settingsFile, key));
  }
}

// The handlers cover the whole body, so a value of the wrong type, such as a port in quotes, is
// also reported as not valid. The MailError for an absent file matches neither and passes through.
MailSettings ReadSettingsFile() try {
  const auto text = Storage::Get().Files().Read(settingsFile);
  if (!text) RejectSettings(fmt::format("the data directory has no {}", settingsFile));
  const auto file = nlohmann::json::parse(*text);
  MailSettings settings;
  settings.server = file.value("server", "");
  settings.port = file.value("port", settings.port);
  settings.account = file.value("account", "");
  settings.recipient = file.value("recipient", settings.account);
  settings.trustedCertificates = file.value("trustedCertificates", "");
  return settings;
} catch (const nlohmann::json::exception&) {
  RejectSettings(fmt::format("{} is not valid", settingsFile));
} catch (const StorageError&) {
  RejectSettings(fmt::format("{} cannot be read", settingsFile));
}

}  // namespace

MailSettings MailSettings::Load() {
  MailSettings settings = ReadSettingsFile();
  RequireOneWord("server", settings.server);
  RequireOneWord("account", settings.account);
  RequireOneWord("recipient", settings.recipient);
  if (settings.port < 1 || settings.port > 65535) RejectSettings("the port is out of range");

  const char* const password = std::getenv(passwordVariable);
  if (password == nullptr || *password == '\0') {
    RejectSettings(fmt::format("{} is not set", passwordVariable));
  }
  settings.password = password;
  return settings;
}

void Mail::Send(const MailMessage& message) const {
  if (!transport) throw MailError("This device cannot send mail.");
  // Loaded for each mail and not kept here, so neither are the settings nor the password.
  transport(MailSettings::Load(), message);
}

}  // namespace gridwright
