/*
 * Builds the bug report and the frame-rate display, each on a canvas of its own with a row in the
 * options panel. The widgets are created here and handed to TestingTools and FPSdisplay, which sit
 * on the canvases and so stay active while their panel or plate is hidden. The rows are added
 * through AddOptionRow, so the menus must have been built first.
 */
#include "scenes/developer/developer_tools.h"

#include <algorithm>

#include "flow/developer/fps_display.h"
#include "flow/developer/testing_tools.h"
#include "interface/menus/menu_manager.h"
#include "platform/core/screen.h"
#include "platform/scene/scene.h"
#include "scenes/display/canvas_order.h"
#include "scenes/menus/menu_parts.h"
#include "scenes/menus/option_rows.h"

namespace gridwright {
namespace {

// Fills in the widgets that `tools` works with. The handlers capture `tools` by reference, so it
// has to live as long as the dialog's buttons.
void AddReportPanel(SceneObject& level, TestingTools& tools) {
  const kit::Theme& theme = kit::GetTheme();
  auto [panel, window] =
      AddDialog(level, "Bug Report", "Report a bug", {1400, 720}, kit::Tone::Info);
  tools.bugReportPanel = panel;
  OnPress(kit::CloseButton(window.card), [&tools] { tools.ClosePanel(true); });

  constexpr Vec2 room{600, 380};
  const Vec2 screen = Screen::Get().Size();
  // Takes the smaller of the two ratios, so the picture keeps the screen's shape and fits the room
  // both ways. A screen of 1920 by 1080 gives min(0.3125, 0.352) and a picture of 600 by 337.5.
  const Vec2 size = screen * std::min(room.x / screen.x, room.y / screen.y);
  // 32 units larger than the room, which leaves a rim of at least 16 on each side of the centred
  // picture. The text field has the same height, so the two line up.
  auto& mount = kit::Well(window.content, "Mount", ui::TopLeft(0, 0, room.x + 32, room.y + 32));
  tools.screenshotView = kit::Picture(mount, "Screenshot", {}, ui::Centre(0, 0, size.x, size.y));
  tools.screenshotView->radius = theme.gap;
  tools.inputText = kit::TextField(window.content, "Report Text", "What went wrong?",
                                   ui::TopRight(0, 0, 680, room.y + 32), ui::Lines::Many);

  kit::Caption(window.content, "Privacy",
               "Your words, this picture, the time and the game's version are sent by mail.",
               ui::TopStrip(424, 44));
  tools.failureText =
      kit::Label(window.content, "Failure", "", ui::BottomLeft(8, 0, 960, 112), ui::Align::Start);
  tools.failureText->colour = ui::Darker(theme.danger, 0.4F);
  OnPress(kit::PriceButton(window.content, "Send Report", "check", "Send",
                           ui::BottomRight(0, 6, 320, 100), kit::Tone::Go),
          [&tools] { tools.SendReportButton(); });
}

void AddBugReport(SceneObject& level) {
  auto& canvas = kit::ScreenCanvas(level, "Bug Report Canvas", canvas_order::prompt);
  auto& tools = canvas.Object().Add<TestingTools>();
  AddReportPanel(level, tools);

  auto& notice = kit::Card(tools, "Report Notice", ui::Top(0, 200, 620, 108));
  notice.Object().SetActive(false);
  kit::Icon(notice, "Icon", "bug", ui::Left(24, 3, 68, 68));
  tools.noticeText = kit::Label(notice, "Text", "", ui::Fill({104, 8, 24, 14}));

  auto& row = AddOptionRow("Bug Report Row", "bug", "Report a bug", "With a picture of your town.");
  OnPress(kit::TextButton(row, "Report Bug", "Report", ui::Right(24, 0, 220, 88), kit::Tone::Info),
          [&tools] {
            // The row sits in the options panel, so PlayGameButton comes first and the report
            // starts from the game. The MenuManager is looked up at the press, not while the scene
            // is built.
            Find<MenuManager>().PlayGameButton();
            tools.ReportBug();
          });
}

void AddFrameRate(SceneObject& level) {
  auto& canvas = kit::ScreenCanvas(level, "Frame Rate Canvas", canvas_order::prompt);
  auto& plate = kit::Pill(canvas, "Frame Rate Plate", kit::GetTheme().text.WithAlpha(0.75F),
                          ui::TopLeft(456, 96, 150, 44));
  // Must agree with the `false` the switch starts with: the handler runs on a flip, so nothing
  // else here would bring the two into line.
  plate.Object().SetActive(false);
  auto& display = canvas.Object().Add<FPSdisplay>();
  display.fpsDisplay = kit::OutlinedLabel(plate, "Rate", "", ui::Left(8, 0, 84, 44));
  display.fpsDisplay->size = kit::GetTheme().smallTextSize;
  kit::Caption(plate, "Unit", "fps", ui::Right(12, 0, 52, 44)).colour = kit::GetTheme().lightText;

  auto& row = AddOptionRow("Frame Rate Row", "clock", "Show frame rate",
                           "Switching it off saves the log, fpsData.txt.");
  kit::Toggle(row, "Frame Rate Switch", false, ui::Right(32, 0, 148, 76))
      .OnFlipped.Subscribe(display, [&display, &plate](bool isOn) {
        plate.Object().SetActive(isOn);
        // The log is written on the flip to off only; switching on just shows the plate.
        if (!isOn) display.SaveFPSfile();
      });
}

}  // namespace

void AddDeveloperTools(SceneObject& level) {
  AddFrameRate(level);
  AddBugReport(level);
}

}  // namespace gridwright
