#pragma once

#include "platform/services/mail.h"

namespace gridwright {

// Delivers a mail by SMTP. Nothing, not even the login, is sent before STARTTLS has succeeded with
// a verified certificate. Blocks for at most the settings' timeout; throws MailError.
void SendBySmtp(const MailSettings& settings, const MailMessage& message);

}  // namespace gridwright
