#pragma once

#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>

#include "platform/core/per_run.h"

namespace gridwright {

// A mail was not delivered. It says why in words for the player, and never holds the password.
class MailError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct MailSettings {
  // Reads "mail.json" of the data directory, and the password from the environment (see
  // docs/settings.md). Throws MailError when anything is missing or unusable.
  static MailSettings Load();

  std::string server;
  int port = 587;
  std::string account;  // The login, and the sender's address.
  std::string password;
  std::string recipient;
  // A PEM file of certificates to trust in place of the system's.
  std::string trustedCertificates;
  std::chrono::milliseconds timeout = std::chrono::seconds(10);
};

// Plain text with one PNG picture attached.
struct MailMessage {
  std::string subject;
  std::string body;
  std::string pictureName;
  std::string picture;
};

// Sends mail, with the help of whatever host there is.
class Mail : public PerRun<Mail> {
 public:
  using Transport = std::function<void(const MailSettings&, const MailMessage&)>;

  void Connect(Transport newTransport) { transport = std::move(newTransport); }

  // Returns once the server has taken the mail; throws MailError otherwise.
  void Send(const MailMessage& message) const;

 private:
  Transport transport;
};

}  // namespace gridwright
