/*
 * Lays out the loading page from kit widgets: a sky over the whole screen, a card with building
 * pictures, text and progress bar, and a card for a tip below it. The returned references let the
 * caller update the text, the bar and the tip, which starts empty.
 */
#include "scenes/launch/loading_page.h"

#include "scenes/buildings/building_templates.h"

namespace gridwright {

LoadingPage AddLoadingPage(ui::Canvas& canvas) {
  using enum BuildingType;
  auto& sky = kit::Backdrop(canvas, "Sky").Object().Get<ui::Image>();
  sky.colour = Colour::FromBytes(92, 182, 238);
  sky.gloss = 0.6F;

  auto& card = kit::Card(canvas, "Card", ui::Centre(0, 100, 1180, 560));
  // Four pictures of 270 without spacing take 1080 of the card's 1180, which leaves 50 at either
  // side.
  auto& row = kit::Row(card, "Supply Chain", ui::TopStrip(48, 300), 0);
  for (const BuildingType type : {PowerStationL2, SubStationL2, PowerLineL3, ConsumerHotelL2}) {
    const std::string model = BuildingModelName(type);
    kit::Picture(row, model, MakeModelPicture(model, 384, 384), ui::Sized(270, 270));
  }
  // Created before the tip, which keeps it the first label on the page.
  auto& text = kit::Title(card, "Loading", "Loading your town...", ui::BottomStrip(112, 72));
  auto& bar = kit::ProgressBar(card, "Progress", ui::Bottom(0, 56, 760, 36));
  bar.fill = 0.3F;

  auto& tipCard = kit::Card(canvas, "Tip Card", ui::Centre(0, -300, 1180, 160));
  kit::Icon(tipCard, "Guide", "guide_open", ui::Left(24, 4, 128, 128));
  return {text, bar, kit::Label(tipCard, "Tip", "", ui::Fill({176, 12, 32, 18}), ui::Align::Start)};
}

}  // namespace gridwright
