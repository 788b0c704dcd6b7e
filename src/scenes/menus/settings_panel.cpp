/*
 * Builds the settings window and its two dialogs, one that asks before a reset and one that shows
 * a countdown, and ties them to a single SettingsController on the window's card. The builders
 * keep no state: switches and buttons call the controller, which in turn is handed the panels,
 * texts and switches it works on. AddSettingsPanel creates the controller first, because the
 * dialog builders fill in its fields and their buttons capture it by reference.
 */
#include "interface/settings/settings_controller.h"
#include "scenes/menus/menu_parts.h"
#include "scenes/menus/option_rows.h"

namespace gridwright {
namespace {

// Of the panel and of the two dialogs, so that each covers the one before.
constexpr Vec2 windowSize{1080, 548};

// Ignores the new value that the toggle reports and just calls `flip`, so the controller has to
// know the current state itself. Toggle, word and colour all start as "On"; the returned
// references are what the controller needs to show anything else.
SettingsController::Switch AddSwitch(ui::Image& row, Colour onColour, std::function<void()> flip) {
  auto& toggle = kit::Toggle(row, row.Object().Name() + " Switch", true, ui::Right(32, 0, 148, 76));
  toggle.OnFlipped.Subscribe([flip = std::move(flip)](bool) { flip(); });
  // The switch takes up 32 + 148 = 180 from the right edge, so an inset of 196 leaves a gap of 16.
  auto& lamp = kit::Pill(row, "Lamp", kit::GetTheme().text, ui::Right(196, 0, 92, 52));
  auto& state = kit::Label(lamp, "State", "On", ui::Fill());
  state.size = 28;
  state.colour = onColour;
  return {state, toggle};
}

void AddConfirmation(SceneObject& level, SettingsController& settings) {
  const kit::Theme& theme = kit::GetTheme();
  auto [dialog, window] =
      AddDialog(level, "Reset Confirmation", "Start over?", windowSize, kit::Tone::Danger);
  settings.confirmationPanel = dialog;
  kit::Icon(window.content, "Warning", "warning", ui::TopLeft(32, 28, 200, 200));
  kit::Label(window.content, "Question",
             "Your town, your rank, your name and all your Game Money and Gems will be erased. "
             "This cannot be undone.",
             ui::TopRight(8, 8, 730, 240), ui::Align::Start)
      .size = 38;

  // Starts 116 from the bottom, which keeps it 16 clear of the row of answers, 100 high, beneath
  // it.
  auto& failure = kit::Label(window.content, "Failure",
                             "The saved game could not be erased. Your town is unchanged.",
                             ui::BottomStrip(116, 56));
  failure.colour = ui::Darker(theme.danger, 0.2F);
  failure.size = 28;
  settings.failureNotice = failure.Object();

  auto& row = kit::Row(window.content, "Answers", ui::BottomStrip(0, 100), theme.largeGap);
  OnPress(kit::TextButton(row, "Erase Town", "Yes, erase it", ui::Sized(0, 100), kit::Tone::Danger),
          [&settings] { settings.FinalReset(true); });
  // Where the reset button was, so that a double tap erases nothing.
  OnPress(kit::TextButton(row, "Keep Town", "No, keep it", ui::Sized(0, 100), kit::Tone::Go),
          [&settings] { settings.FinalReset(false); });
}

void AddCountdown(SceneObject& level, SettingsController& settings) {
  auto [dialog, window] =
      AddDialog(level, "Reset Countdown", "A fresh start", windowSize, kit::Tone::Info);
  settings.timerPanel = dialog;
  kit::Icon(window.content, "Clock", "clock", ui::Top(0, 8, 200, 200));
  settings.timerText = kit::Label(window.content, "Countdown", "", ui::Top(0, 232, 680, 120));
  settings.timerText->size = 38;
  kit::Caption(window.content, "Hint", "If the game does not come back, just start it again.",
               ui::BottomStrip(0, 44));
}

}  // namespace

void AddSettingsPanel(SceneObject& level) {
  auto window = AddMenuPanel(MenuStatus::SettingsMenu, "Settings Panel", "Settings", windowSize);
  auto& settings = window.card.Object().Add<SettingsController>();
  // Set before the switches are made, because AddSwitch takes its colour by value: a later change
  // here would not reach the words already built.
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
  OnPress(kit::TextButton(reset, "Reset Progress", "Reset", ui::Right(24, 0, 220, 88),
                          kit::Tone::Danger),
          [&settings] { settings.ResetGameProgressOpenConfirmationPanel(); });
  AddConfirmation(level, settings);
  AddCountdown(level, settings);
}

}  // namespace gridwright
