/*
 * Shows or hides the notice according to the storage's present trouble, at set-up and on each
 * change.
 */
#include "interface/display/saving_notice.h"

#include "platform/storage/storage.h"

namespace gridwright {

void SavingNotice::SetUp() {
  Show();
  Storage::Get().OnTroubleChanged.Subscribe(*this, [this] { Show(); });
}

void SavingNotice::Show() const {
  const auto trouble = Storage::Get().Trouble();
  notice->SetActive(trouble.has_value());
  // Every trouble that can occur needs an entry in reasons, as at throws for a missing one.
  if (trouble) reason->SetText(reasons.at(*trouble));
}

}  // namespace gridwright
