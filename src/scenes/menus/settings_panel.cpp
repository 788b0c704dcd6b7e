#include "interface/settings/settings_controller.h"
#include "scenes/menus/menu_parts.h"
#include "scenes/menus/option_rows.h"

namespace gridwright {
namespace {

// The title lights up while the switch is on, so it needs an outline to be read either way.
ui::Label& OutlinedTitle(ui::Image& row, Colour colour) {
  auto& title = row.Object().FindChild("Title")->Get<ui::Label>();
  title.outlineColour = title.colour;
  title.outline = 4;
  title.colour = colour;
  return title;
}

SettingsController::Switch AddSwitch(ui::Image& row, Colour onColour, std::function<void()> flip) {
  auto& toggle = kit::Toggle(row, row.Object().Name() + " Switch", true, ui::Right(32, 0, 148, 76));
  toggle.OnFlipped.Subscribe([flip = std::move(flip)](bool) { flip(); });
  return {OutlinedTitle(row, onColour), toggle};
}

void AddConfirmation(SceneObject& level, SettingsController& settings) {
  const kit::Theme& theme = kit::GetTheme();
  auto [dialog, window] =
      AddDialog(level, "Reset Confirmation", "Start over?", {920, 480}, kit::Tone::Danger);
  settings.confirmationPanel = dialog;
  kit::Icon(window.content, "Warning", "warning", ui::TopLeft(16, 12, 160, 160));
  kit::Label(window.content, "Question",
             "Your town, your rank, your name and all your Game Money and Gems will be erased. "
             "This cannot be undone.",
             ui::TopRight(8, 0, 640, 184), ui::Align::Start);

  auto& failure = kit::Label(window.content, "Failure",
                             "The saved game could not be erased. Your town is unchanged.",
                             ui::BottomStrip(116, 56));
  failure.colour = ui::Darker(theme.danger, 0.2F);
  failure.size = 28;
  settings.failureNotice = failure.Object();

  auto& row = kit::Row(window.content, "Answers", ui::BottomStrip(0, 100), theme.largeGap);
  OnPress(kit::TextButton(row, "Keep Town", "No, keep it", ui::Sized(0, 100), kit::Tone::Go),
          [&settings] { settings.FinalReset(false); });
  OnPress(kit::TextButton(row, "Erase Town", "Yes, erase it", ui::Sized(0, 100), kit::Tone::Danger),
          [&settings] { settings.FinalReset(true); });
}

void AddCountdown(SceneObject& level, SettingsController& settings) {
  auto [dialog, window] =
      AddDialog(level, "Reset Countdown", "A fresh start", {920, 480}, kit::Tone::Info);
  settings.timerPanel = dialog;
  kit::Icon(window.content, "Clock", "clock", ui::Top(0, 0, 160, 160));
  settings.timerText = kit::Label(window.content, "Countdown", "", ui::Top(0, 180, 680, 110));
  settings.timerText->size = 38;
  kit::Caption(window.content, "Hint", "If the game does not come back, just start it again.",
               ui::BottomStrip(0, 44));
}

}  // namespace

void AddSettingsPanel(SceneObject& level) {
  auto window = AddMenuPanel(MenuStatus::SettingsMenu, "Settings Panel", "Settings", {1080, 548});
  auto& settings = window.card.Object().Add<SettingsController>();
  settings.onColour = Colour::FromBytes(255, 214, 51);
  settings.offColour = kit::GetTheme().lightText;

  auto& column = kit::Column(window.content, "Settings");
  settings.music =
      AddSwitch(AddSettingRow(column, "Music", "music", "Music", "The tune that plays in town."),
                settings.onColour, [&settings] { settings.MuteMusic(); });
  settings.sound = AddSwitch(
      AddSettingRow(column, "Sound", "sound", "Sound", "Everything you hear, the music included."),
      settings.onColour, [&settings] { settings.MuteAllSounds(); });

  auto& reset =
      AddSettingRow(column, "Progress", "bin", "Start over", "Erase your town and all progress.");
  OutlinedTitle(reset, settings.offColour);
  OnPress(kit::TextButton(reset, "Reset Progress", "Reset", ui::Right(24, 0, 220, 88),
                          kit::Tone::Danger),
          [&settings] { settings.ResetGameProgressOpenConfirmationPanel(); });
  AddConfirmation(level, settings);
  AddCountdown(level, settings);
}

}  // namespace gridwright
