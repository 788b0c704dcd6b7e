/*
 * Carries a bug report from screenshot to mail. ReportBug captures the screen, stores the picture
 * and opens the panel; SendReportButton closes it and mails the text with the picture that
 * fileName names. The flag hasUnsentText is set when sending starts and cleared only by success,
 * so a report that failed keeps its text for the next attempt.
 */
#include "flow/developer/testing_tools.h"

#include "flow/developer/email.h"
#include "platform/controls/controls.h"
#include "platform/core/application.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/drawing/screenshots.h"
#include "platform/services/mail.h"
#include "platform/services/permissions.h"
#include "platform/storage/storage.h"

namespace gridwright {

void TestingTools::Start() {
  if (!RequestPermission("android.permission.READ_EXTERNAL_STORAGE")) {
    LogWarning("Without the storage permission a bug report may lack its screenshot");
  }
}

void TestingTools::ReportBug() {
  if (!hasUnsentText) inputText->SetText("");
  Run(TakeScreenshot());
}

void TestingTools::SendReportButton() {
  ClosePanel(true);
  Run(SendReport());
}

// True closes the panel and false opens it.
void TestingTools::ClosePanel(bool status) const { bugReportPanel->SetActive(!status); }

Routine TestingTools::TakeScreenshot() {
  // The panel opens only at the end of this routine, so that the picture shows the game without
  // it.
  co_await FrameEnd();
  const std::string picture = Screenshots::Get().Take();
  fileName = "screenshot_bug_" + LocalTimeText("%Y_%-m_%-d__%-H_%-M_%-S");
  if (!picture.empty()) Storage::Get().Files().Write(fileName + ".png", picture);
  LogDebug("Captured");

  screenshotView->texture = MakePngTexture({picture.begin(), picture.end()});
  failureText->SetText("");
  ClosePanel(false);
}

Routine TestingTools::SendReport() {
  SceneObject& notice = noticeText->Object().Parent();
  // The timer of an earlier success would otherwise hide the new notice.
  noticeTimer.Stop();
  noticeText->SetText("Sending your report...");
  notice.SetActive(true);
  hasUnsentText = true;
  // Gives the notice time to appear before Send holds up the game.
  co_await Seconds(1);

  try {
    EMail::Send(inputText->Text(), fileName, GameVersion(), LocalTimeText("%Y-%m-%d %H:%M:%S"));
    hasUnsentText = false;
    noticeText->SetText("Report sent. Thank you!");
    noticeTimer = After(3, [&notice] { notice.SetActive(false); });
  } catch (const MailError& failure) {
    LogWarning("The bug report was not sent. {}", failure.what());
    notice.SetActive(false);
    failureText->SetText(std::string("Not sent. ") + failure.what());
    ClosePanel(false);
  }
}

}  // namespace gridwright
