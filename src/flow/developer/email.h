#pragma once

#include <string>
#include <string_view>

namespace gridwright {

struct EMail {
  // Mails a bug report with the data directory's picture `fileName` + ".png". The game stands still
  // meanwhile. Throws MailError.
  static void Send(const std::string& message, const std::string& fileName,
                   std::string_view applicationVersion, std::string_view currentTime);
};

}  // namespace gridwright
