#pragma once

#include <string>

#include "platform/scene/component.h"

namespace gridwright {

namespace ui {
class Image;
class Label;
class TextField;
}  // namespace ui

// The bug report: a screenshot and the player's words, sent by mail.
class TestingTools final : public Component {
 public:
  void Start() override;

  // Takes the screenshot and opens the panel.
  void ReportBug();
  // Closes the panel and sends a second later. A failure brings the panel back with the reason.
  void SendReportButton();
  void ClosePanel(bool status) const;

  Handle<ui::TextField> inputText;
  Handle<SceneObject> bugReportPanel;
  Handle<ui::Image> screenshotView;
  Handle<ui::Label> failureText;
  // Says that the report is on its way, then that it has gone; its parent is shown with it.
  Handle<ui::Label> noticeText;

 private:
  Routine TakeScreenshot();
  Routine SendReport();

  // The screenshot's name, without ".png".
  std::string fileName;
  // A text that could not be sent is offered again with the next report.
  bool hasUnsentText = false;
  RoutineHandle noticeTimer;
};

}  // namespace gridwright
