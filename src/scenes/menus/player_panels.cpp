/*
 * Builds three panels about the player: the rank page, the postcard and the name form. Each makes
 * its window with AddMenuPanel, adds a component to the window's card (RankDataMenu, TownPostcard
 * or UsernameHandler) and stores the labels in it. Those labels start empty or with a placeholder,
 * as the values belong to the components. Only the ladder's names and points are worked out here,
 * once, while the page is built.
 */
#include <fmt/core.h>

#include <algorithm>

#include "interface/display/rank_picture.h"
#include "interface/menus/rank_data_menu.h"
#include "interface/menus/town_postcard.h"
#include "interface/settings/player_name.h"
#include "interface/settings/username_handler.h"
#include "scenes/buildings/building_templates.h"
#include "scenes/menus/menu_parts.h"
#include "scenes/menus/player_name_views.h"
#include "state/text/money_converter.h"
#include "state/tuning/game_data_misc.h"

namespace gridwright {
namespace {

// Makes one step of the rank ladder and returns the group that covers the whole tile.
ui::Group& AddRung(ui::Stack& ladder, std::size_t index) {
  const auto rank = static_cast<Ranks>(index);
  std::string name(NameOf(rank));
  auto& rung = kit::Tile(ladder, name, ui::Sized(0, 0));
  kit::Icon(rung, "Badge", RankPicture(rank), ui::Top(0, 14, 104, 104));
  // Done after the tile has been named, so the object keeps the rank's name as NameOf gives it and
  // the underscores go from the shown text alone.
  std::ranges::replace(name, '_', ' ');
  kit::Label(rung, "Name", name, ui::TopStrip(122, 68, 8)).size = kit::GetTheme().smallTextSize;
  // The table holds no entry for the first rank, which needs no points, so rank 3 reads element 2.
  // Testing for 0 first also keeps the unsigned index from wrapping round. A rank beyond the table
  // makes at() throw.
  const int points = index == 0 ? 0 : GameDataMisc::Get().rankPointsReq.at(index - 1);
  kit::Amount(rung, "Points", "star", MoneyConverter::FormatCurrency(points),
              ui::BottomStrip(14, 36, 8))
      .size = kit::GetTheme().smallTextSize;
  // The group's alpha acts on the tile with all it holds, so a rung can be dimmed in one step.
  return rung.Object().Add<ui::Group>();
}

// Returns the label for the value, still empty, for the caller to hand to the component that fills
// it.
ui::Label& AddFigure(ui::Stack& row, const std::string& caption, std::string picture) {
  auto& tile = kit::Tile(row, caption, ui::Sized(0, 0));
  kit::Icon(tile, "Icon", std::move(picture), ui::Left(18, 0, 72, 72));
  kit::Caption(tile, "Caption", caption, ui::Fill({104, 64, 8, 14}), ui::Align::Start);
  auto& figure = kit::Label(tile, "Figure", "", ui::Fill({104, 12, 8, 48}), ui::Align::Start);
  figure.size = 38;
  return figure;
}

}  // namespace

void AddRankPage() {
  const kit::Theme& theme = kit::GetTheme();
  auto window = AddMenuPanel(MenuStatus::RankDataMenu, "Rank Page", "Your Rank", {1400, 740},
                             kit::Tone::Main);
  auto& page = window.card.Object().Add<RankDataMenu>();

  auto& header = kit::Box(window.content, "Header", ui::Top(0, 0, 960, 260));
  auto& halo = kit::Pill(header, "Halo", theme.main.WithAlpha(0.25F), ui::Left(100, 0, 260, 260));
  page.rankImage = kit::Icon(halo, "Badge", "rank_0", ui::Centre(0, -6, 210, 210));
  // Made by AddNameLabel so that markup in a name is not obeyed. Alignment, colour and size are
  // then set for this page.
  page.playerName = AddNameLabel(header, ui::TopLeft(400, 20, 720, 56));
  page.playerName->align = ui::Align::Start;
  page.playerName->colour = theme.mutedText;
  page.playerName->size = 40;
  page.rankName = kit::Label(header, "Rank", "", ui::TopLeft(400, 78, 720, 84), ui::Align::Start);
  page.rankName->size = 64;
  page.rankPoints =
      kit::Amount(header, "Points", "star", "", ui::TopLeft(396, 172, 720, 60), ui::Align::Start);
  page.rankPoints->size = theme.titleSize;

  // Starts 56 up from the bottom. The hint below is 40 high, which leaves 16 between them.
  auto& well = kit::Well(window.content, "Ladder", ui::BottomStrip(56, 280));
  auto& ladder = kit::Row(well, "Rungs", ui::Fill(theme.gap), 12);
  // The page's own array sets the number of rungs, so the loop covers each slot and leaves no
  // empty reference.
  for (std::size_t rank = 0; rank < page.ladder.size(); ++rank) {
    page.ladder[rank] = AddRung(ladder, rank);
  }
  // The marker starts on the first rung, so this must come after the loop that fills the ladder.
  // The -4 lets it stand out 4 on each side.
  page.ladderMarker = kit::Outline(*page.ladder[0], "Marker", theme.main, ui::Fill(-4)).Object();
  page.fadedAlpha = 0.55F;
  kit::Caption(
      window.content, "Hint",
      "Collect what your consumers make to earn rank points. Each new rank opens more land.",
      ui::BottomStrip(0, 40));
}

void AddSocialPanel() {
  using enum BuildingType;
  const kit::Theme& theme = kit::GetTheme();
  auto window = AddMenuPanel(MenuStatus::SocialMediaMenu, "Social Panel", "Postcard", {1280, 780});
  auto& postcard = window.card.Object().Add<TownPostcard>();

  auto& view = kit::Tile(window.content, "View", ui::TopStrip(0, 440));
  view.colour = Colour::FromBytes(140, 205, 240);
  view.gloss = 0.45F;
  kit::Tile(view, "Meadow", ui::BottomStrip(0, 150)).colour = Colour::FromBytes(160, 214, 110);
  auto& skyline = kit::Row(view, "Skyline", ui::BottomStrip(16, 250), 0);
  // The order here is the order of the skyline from left to right. Five pictures of 236 take 1180,
  // which fits the 1280 of the window.
  for (const BuildingType type : {PowerStationL2, PowerLineL3, ConsumerHotelL2,
                                  ConsumerAmusementParkL2, ConsumerIndustryL2}) {
    const std::string model = BuildingModelName(type);
    kit::Picture(skyline, model, MakeModelPicture(model, 384, 384), ui::Sized(236, 236));
  }
  kit::OutlinedLabel(view, "Greeting", "Greetings from my town!", ui::TopStrip(20, 84)).size = 60;
  // Sits right under the greeting, which starts at 20 and is 84 high and so ends at 104.
  postcard.playerName = AddNameLabel(view, ui::TopStrip(106, 52, theme.largeGap));
  postcard.playerName->size = 38;

  // The hint takes the space from 8 to 56 above the bottom, so figures placed at 80 keep 24 clear
  // of it.
  auto& figures = kit::Row(window.content, "Figures", ui::BottomStrip(80, 124));
  postcard.networkBuildings = AddFigure(figures, "Network buildings", "bolt");
  postcard.consumerBuildings = AddFigure(figures, "Consumers", "home");
  postcard.timePlayed = AddFigure(figures, "Time on duty", "clock");
  kit::Caption(window.content, "Hint",
               "Gridwright has no accounts and posts nothing. Take a picture and show a friend!",
               ui::BottomStrip(8, 48));
}

void AddNamePanel() {
  const kit::Theme& theme = kit::GetTheme();
  auto window = AddMenuPanel(MenuStatus::UsernameMenu, "Name Panel", "Your Name", {1040, 460});
  // This handler is given a prompt but no nameScreen, unlike the one on the welcome screen.
  auto& handler = window.card.Object().Add<UsernameHandler>();
  auto& portrait = kit::Pill(window.content, "Portrait", theme.well, ui::Left(8, 8, 260, 260));
  kit::Icon(portrait, "Worker", "worker", ui::Fill(40));

  // The portrait ends at 8 + 260 = 268, so the form begins 40 to its right.
  auto& form = kit::Box(window.content, "Form", ui::Fill({308, 8, 8, 0}));
  kit::Label(form, "Question", "What shall we call you?", ui::TopStrip(0, 56), ui::Align::Start)
      .size = 38;
  handler.usernameText = AddNameEntry(form, ui::TopStrip(68, 96));
  kit::Caption(form, "Limit", fmt::format("Up to {} characters.", longestPlayerName),
               ui::TopStrip(170, 40, theme.smallGap), ui::Align::Start);

  auto& prompt = kit::Amount(form, "Prompt", "star", "Name saved!", ui::BottomLeft(0, 26, 300, 52),
                             ui::Align::Start);
  prompt.colour = ui::Darker(theme.go, 0.35F);
  // The group goes on the label's parent, so that its alpha covers the star as well as the text.
  // It starts at 0, which keeps "Name saved!" out of sight until a name has been stored.
  handler.prompt = prompt.Object().Parent().Add<ui::Group>();
  handler.prompt->alpha = 0;

  auto& save = kit::PriceButton(form, "Save Name", "check", "Save", ui::BottomRight(0, 0, 300, 100),
                                kit::Tone::Go);
  OnPress(save, [&handler] { handler.UpdateUsername(); });
  // Submitting the field presses the button instead of calling the handler, so it takes the same
  // path as a touch, with the click sound that OnPress adds.
  handler.usernameText->OnSubmit.Subscribe(save, [&save] { save.Press(); });
}

}  // namespace gridwright
