/*
 * Joins a stored picture and the text of a report into one mail.
 */
#include "flow/developer/email.h"

#include <fmt/core.h>

#include "platform/services/mail.h"
#include "platform/storage/storage.h"

namespace gridwright {

// The try spans the whole body, so that a StorageError leaves as MailError, the type that
// SendReport catches.
void EMail::Send(const std::string& message, const std::string& fileName,
                 std::string_view applicationVersion, std::string_view currentTime) try {
  const std::string pictureName = fileName + ".png";
  auto picture = Storage::Get().Files().Read(pictureName);
  // An empty result is a case apart from a StorageError and needs its own check.
  if (!picture) throw MailError("The screenshot is missing.");
  Mail::Get().Send(
      {.subject = fmt::format("Bug Report. Version-{} , Time-{}", applicationVersion, currentTime),
       .body = message,
       .pictureName = pictureName,
       .picture = std::move(*picture)});
} catch (const StorageError&) {
  throw MailError("The screenshot cannot be read.");
}

}  // namespace gridwright
