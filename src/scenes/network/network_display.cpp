/*
 * Adds the parts of the level's display that deal with the power network: the hazard meter, the
 * reward icons that fly to the balances, and the handler for frequent updates of the balance
 * icons. Each builder makes the views hidden or in their first state and hands them to a
 * controller, which drives them from then on. The LiveUpdateCanvas and BaseReferenceUI are looked
 * up, not created, so they must already exist.
 */
#include "scenes/network/network_display.h"

#include "interface/display/base_reference_ui.h"
#include "interface/display/frequent_updates_icon_handler.h"
#include "interface/display/live_update_canvas.h"
#include "interface/display/reward_addition_animation.h"
#include "network/hazard/game_hazard_status_slider_controller.h"
#include "platform/scene/scene.h"
#include "scenes/display/canvas_order.h"
#include "scenes/kit/kit.h"

namespace gridwright {
namespace {

// Far enough to clear the whole meter: the panel ends at 24 + 300 = 324, and its marker sticks out
// 62 more, to 386.
constexpr Vec2 offTheLeft{-480, 0};

void AddHazardMeter(SceneObject& level) {
  const kit::Theme& theme = kit::GetTheme();
  auto& canvas = kit::ScreenCanvas(level, "Hazard Canvas", canvas_order::display);
  auto& meter = canvas.Object().Add<GameHazardStatusSliderController>();
  meter.greenColor = theme.go;
  meter.orangeColor = theme.main;
  meter.redColor = theme.danger;

  // Reaches 200 past each edge, and the radius of 0 turns the pill into a plain rectangle, so no
  // rounded corner shows on the screen.
  auto& blur = kit::Pill(canvas, "Alarm", theme.danger.WithAlpha(0.25F), ui::Fill(-200));
  blur.radius = 0;
  blur.Show(false);
  meter.sosAlertBlurScreen = blur;

  auto& panel = kit::Box(canvas, "Hazard Meter", ui::TopLeft(24, 150, 300, 64));
  Find<BaseReferenceUI>().Register(DisplayElement::HazardMeter, panel, offTheLeft);
  auto& card = kit::Card(panel, "Card", ui::Fill({18, 4, 0, 4}));
  card.radius = ui::fullyRound;
  kit::Icon(panel, "Icon", "bolt", ui::Left(0, 0, 60, 60));
  auto& bar = kit::Pill(card, "Bar", theme.go, ui::Fill({46, 9, 10, 13}));
  bar.gloss = 0.25F;
  meter.gameStatusSliderImage = bar;
  kit::Label(bar, "Title", "Power Supply", ui::Fill()).size = theme.smallTextSize;
  meter.gameStatusSliderBlinkerImage =
      kit::Icon(panel, "Marker", "warning", ui::Right(-62, 0, 56, 56));
  meter.gameStatusSliderBlinkerImage->Show(false);
}

void AddRewardFlights(SceneObject& level, LiveUpdateCanvas& balances) {
  auto& canvas = kit::ScreenCanvas(level, "Reward Canvas", canvas_order::highlight);
  auto& animation = canvas.Object().Add<RewardAdditionAnimation>();
  for (const Resource reward : {Resource::GameMoney, Resource::Coal, Resource::BuildingMaterial}) {
    // The picture is taken from the counter, so the flying icon matches its target. The counter's
    // icon must be set by now, as it is dereferenced here.
    const ui::Image& counter = *balances.ViewOf(reward).icon;
    auto& icon = kit::Icon(canvas, "Flying " + counter.picture, counter.picture, ui::Sized(30, 30));
    icon.Show(false);
    animation.flights[reward] = {.icon = icon.Object(), .counter = counter.Object()};
  }
}

}  // namespace

void AddNetworkDisplay(SceneObject& level) {
  auto& balances = Find<LiveUpdateCanvas>();
  AddHazardMeter(level);
  AddRewardFlights(level, balances);
  balances.Object().Add<FrequentUpdatesIconHandler>();
}

}  // namespace gridwright
