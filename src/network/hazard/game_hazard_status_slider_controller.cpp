/*
 * Turns the calculator's supply value into a colour band on the meter. Each change event starts a
 * routine that waits and only then reads the calculator, so the reading includes whatever changed
 * during the wait. A second routine, started once in SetUp, toggles the blinker image without end.
 */
#include "network/hazard/game_hazard_status_slider_controller.h"

#include <array>

#include "interface/messages/dialogue_box_handler.h"
#include "interface/messages/dialogues_data.h"
#include "network/hazard/game_hazard_status_calculator.h"
#include "platform/controls/tweens.h"
#include "platform/controls/widgets/image.h"
#include "platform/scene/scene.h"
#include "state/status/live_process_data_checker.h"

namespace gridwright {
namespace {

constexpr int lowestGreenValue = 10;
constexpr int lowestOrangeValue = 5;
constexpr double readingDelaySeconds = 5;
constexpr double blinkSeconds = 0.3;
constexpr int highlightCycles = 10;
constexpr float highlightFadeSeconds = 0.25F;

// Ten cycles of two fades at 0.25 seconds each make five seconds. Each fade is awaited, so the two
// never pull at the alpha together.
Routine FadeInAndOut(Handle<ui::Image> image) {
  for (int cycle = 0; cycle < highlightCycles; ++cycle) {
    co_await ui::TintTo(*image, image->colour.WithAlpha(1), highlightFadeSeconds).Finished();
    co_await ui::TintTo(*image, image->colour.WithAlpha(0), highlightFadeSeconds).Finished();
  }
}

}  // namespace

HazardBand BandOf(int hazardValue) {
  // 4 is red, 5 to 9 orange, 10 to 20 green. A value above the best one, such as 21, counts as red
  // too.
  if (hazardValue < lowestOrangeValue || hazardValue > GameHazardStatusCalculator::bestValue) {
    return HazardBand::Red;
  }
  return hazardValue < lowestGreenValue ? HazardBand::Orange : HazardBand::Green;
}

void GameHazardStatusSliderController::SetUp() {
  Find<GameHazardStatusCalculator>().hazardStatusRelatedDataChanged.Subscribe(
      *this, [this] { Run(SetGameStatusSliderColourAndHazardBlinking()); });
  Run(HazardImageBlinker());
}

void GameHazardStatusSliderController::HospitalUnhealthyAlert() {
  ShowMessage(DialoguesData::Get().hospitalUnhealthyText);
}

void GameHazardStatusSliderController::OrangeAlert() {
  ShowMessage(DialoguesData::Get().orangeAlertText);
}

void GameHazardStatusSliderController::RedAlert() {
  ShowMessage(DialoguesData::Get().redAlertText);
}

void GameHazardStatusSliderController::SOSalertBlurScreen(bool screenStatus) const {
  sosAlertBlurScreen->Show(screenStatus);
}

void GameHazardStatusSliderController::Highlight(ui::Image& image) { Run(FadeInAndOut(image)); }

Routine GameHazardStatusSliderController::SetGameStatusSliderColourAndHazardBlinking() {
  co_await ReloadComplete();
  co_await Seconds(readingDelaySeconds);
  const auto& calculator = Find<GameHazardStatusCalculator>();
  if (calculator.HasUnhealthyHospital()) HospitalUnhealthyAlert();
  shownBand = BandOf(calculator.GetHazardStatusValue());

  const std::array colours{greenColor, orangeColor, redColor};
  // The band serves as the index, so the array must keep the order of HazardBand: green 0, orange
  // 1, red 2.
  gameStatusSliderImage->colour = colours.at(static_cast<std::size_t>(shownBand));
  gameStatusSliderBlinkerImage->Show(shownBand == HazardBand::Red);
}

Routine GameHazardStatusSliderController::HazardImageBlinker() const {
  for (;;) {
    co_await Seconds(blinkSeconds);
    // Runs in every band; it is the Show call of the colour routine that decides whether the
    // blinking is seen.
    gameStatusSliderBlinkerImage->SetEnabled(!gameStatusSliderBlinkerImage->IsEnabled());
  }
}

}  // namespace gridwright
