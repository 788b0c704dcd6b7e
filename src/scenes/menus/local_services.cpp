/*
 * Sets up a practice store and a placard advertisement, each a service on the managers object with
 * a dialog of its own. Button presses go from the dialog to the service, and the service's events
 * come back to fill, show or hide the dialog. The windows therefore hold no state of the sale or
 * the countdown themselves. Callers receive the services through their general interfaces.
 */
#include "scenes/menus/local_services.h"

#include <fmt/core.h>

#include "interface/shop/ads_controller.h"
#include "platform/services/local_ads.h"
#include "platform/services/local_store.h"
#include "scenes/buildings/building_templates.h"
#include "scenes/level_scene.h"
#include "scenes/menus/menu_parts.h"

namespace gridwright {
namespace {

ui::Button& AddPoster(ui::Frame& content) {
  auto& poster = kit::Tile(content, "Poster", ui::TopStrip(0, 420));
  poster.colour = kit::GetTheme().text;
  poster.gloss = 0.2F;
  const std::string model = BuildingModelName(BuildingType::ConsumerAmusementParkL3);
  kit::Picture(poster, "Park", MakeModelPicture(model, 512, 512), ui::Left(32, 0, 380, 380));
  auto& slogan = kit::OutlinedLabel(poster, "Slogan", "Keep the big wheel turning!",
                                    ui::Fill({440, 50, 40, 180}));
  slogan.size = 64;
  slogan.colour = kit::GetTheme().main;
  kit::OutlinedLabel(poster, "Small Print",
                     "This placard stands in for an advertisement. "
                     "Nothing is sold, fetched or tracked.",
                     ui::Fill({460, 250, 60, 60}))
      .size = 28;
  // The whole poster is the button, so a press anywhere on it counts as a click on the
  // advertisement. It shows no press, as it is a picture first.
  auto& button = poster.Object().Add<ui::Button>();
  button.showsPress = false;
  return button;
}

}  // namespace

InAppStore& AddLocalStore(SceneObject& level) {
  const kit::Theme& theme = kit::GetTheme();
  auto& store = Managers(level).Add<LocalStore>();
  auto [sheet, window] =
      AddDialog(level, "Purchase Sheet", "Practice Store", {880, 520}, kit::Tone::Go);

  // The labels in this well start empty and are filled from the product when the sheet opens.
  auto& item = kit::Well(window.content, "Item", ui::TopStrip(0, 168));
  kit::Icon(item, "Icon", "shop", ui::Left(24, 0, 120, 120));
  auto& title = kit::Label(item, "Name", "", ui::Fill({168, 24, 200, 84}), ui::Align::Start);
  title.size = theme.titleSize;
  auto& contents = kit::Label(item, "Contents", "", ui::Fill({168, 88, 200, 28}), ui::Align::Start);
  auto& price = kit::Caption(item, "Listed Price", "", ui::Right(16, 0, 180, 100));
  kit::Label(window.content, "Notice",
             "This store only pretends to sell.\nYou get the pack, and <b>no money is charged</b>.",
             ui::TopStrip(184, 104));

  auto& row = kit::Row(window.content, "Answers", ui::BottomStrip(0, 100), theme.largeGap);
  OnPress(kit::TextButton(row, "Cancel Purchase", "Cancel", ui::Sized(0, 100), kit::Tone::Plain),
          [&store] { store.Cancel(); });
  OnPress(kit::TextButton(row, "Confirm Purchase", "Confirm", ui::Sized(0, 100), kit::Tone::Go),
          [&store] { store.Confirm(); });

  // The texts are set before the sheet is switched on, so it does not appear with the previous
  // product's details.
  store.OnSheetOpened.Subscribe(sheet, [&](const Product& product) {
    title.SetText(product.title);
    contents.SetText(product.description);
    price.SetText("Listed at\n" + product.price);
    sheet.SetActive(true);
  });
  // The sheet is hidden by the service's event and not by the buttons, so it closes the same way
  // after Cancel, Confirm or any other close that the service reports.
  store.OnSheetClosed.Subscribe(sheet, [&sheet] { sheet.SetActive(false); });
  return store;
}

RewardedAdService& AddLocalAds(SceneObject& level) {
  auto& ads = Managers(level).Add<LocalAds>();
  auto [placard, window] =
      AddDialog(level, "Advertisement", "Advertisement", {1200, 660}, kit::Tone::Premium);
  AddPoster(window.content).OnClick.Subscribe(ads, [&ads] { ads.Click(); });

  auto& footer = kit::Box(window.content, "Footer", ui::BottomStrip(0, 100));
  kit::Icon(footer, "Gem", "gem", ui::Left(8, 0, 84, 84));
  auto& status = kit::Label(footer, "Status", "", ui::TopLeft(112, 0, 680, 52), ui::Align::Start);
  auto& bar =
      kit::ProgressBar(footer, "Watched", ui::BottomLeft(112, 10, 680, 32), kit::Tone::Premium);
  // Skip and Done share this corner, so no more than one of them may be shown at a time.
  const ui::Place corner = ui::Right(0, 0, 300, 100);
  auto& skip = kit::TextButton(footer, "Skip Advertisement", "Skip", corner, kit::Tone::Plain);
  auto& done = kit::TextButton(footer, "Close Advertisement", "Done", corner, kit::Tone::Go);
  // Both buttons make the same call, so nothing here tells the service whether the placard was
  // watched to the end.
  for (ui::Button* button : {&skip, &done}) OnPress(*button, [&ads] { ads.Close(); });

  // Each report of the seconds left redraws the whole placard, and the first one also brings it
  // up.
  ads.OnSecondsLeft.Subscribe(placard, [&](int left) {
    constexpr int gems = AdsController::keysPerAd;
    placard.SetActive(true);
    status.SetText(left > 0 ? fmt::format("Watch {} s more for {} Gems", left, gems)
                            : fmt::format("{} Gems are yours!", gems));
    // The share of the time that has passed, from 0 to 1. With a placardSeconds of 10, 4 seconds
    // left give 1 - 4 / 10 = 0.6. Negative seconds count as 0, and the cast keeps the division
    // from being one of whole numbers.
    const auto watched = [](int seconds) {
      return 1 - static_cast<float>(std::max(seconds, 0)) / LocalAds::placardSeconds;
    };
    bar.fill = watched(left);
    // Glides over one second to the value that the next report will set, so the bar does not jump.
    // At 0 seconds left, watched(-1) is 1 as well and the bar stays full.
    TweenValue(
        bar, "fill", bar.fill, watched(left - 1), 1, [&bar](float fill) { bar.fill = fill; },
        Ease::Linear);
    skip.Show(left > 0);
    done.Show(left == 0);
  });
  ads.OnPlacardClosed.Subscribe(placard, [&placard] { placard.SetActive(false); });
  return ads;
}

}  // namespace gridwright
