/*
 * Builds the canvases that float over a building and hands their widgets to the components that
 * fill them in. The information panel serves buildings that hold stock, the consumer panel those
 * that give rewards, and the badge is returned as a template to be spawned later. The cycle and
 * reward helpers store what they make in the display that they are given, so that component is
 * added to the panel first. Sizes and offsets are tuned to each other across the helpers, so a
 * change to one strip usually calls for a look at its neighbours.
 */
#include "scenes/buildings/building_panels.h"

#include <fmt/core.h>

#include <map>

#include "interface/panels/building_panel.h"
#include "interface/panels/consumer_panel.h"
#include "network/consumers/power_reserve.h"
#include "network/looks/central_material_reference.h"
#include "network/production/consumer_processes_handler.h"
#include "platform/physics/physics.h"
#include "scenes/kit/kit.h"
#include "scenes/network/network_settings.h"
#include "scenes/stock/stock_panel_template.h"

namespace gridwright {
namespace {

// Among world canvases: what the player has opened lies over what is always there.
constexpr int badgeOrder = 10;
// Between the other two, so that an opened information panel also covers the consumer panels
// around it.
constexpr int consumerPanelOrder = 20;
constexpr int informationPanelOrder = 400;

// The reward view shows both the picture and the letter, while stock figures and badges take the
// picture alone.
struct RewardPicture {
  const char* picture;
  const char* letter;
};

// Knows just these three resources. Any other makes at() throw std::out_of_range, so a new kind of
// reward or stock needs an entry here.
const RewardPicture& PictureOf(Resource reward) {
  static const std::map<Resource, RewardPicture> pictures{
      {Resource::GameMoney, {"coin", "G"}},
      {Resource::Coal, {"coal", "C"}},
      {Resource::BuildingMaterial, {"bricks", "B"}}};
  return pictures.at(reward);
}

// Every family but the power station counts as holding building material, so a warehouse shows
// bricks.
Resource StockOf(BuildingType type) {
  return FamilyOf(type) == BuildingFamily::PowerStation ? Resource::Coal
                                                        : Resource::BuildingMaterial;
}

// One figure of a row of them, under its name.
ui::Label& AddFigure(ui::Stack& row, const char* name, const char* picture) {
  // The name is used twice, for the well itself and as the caption that the player reads.
  auto& well = kit::Well(row, name, ui::Sized(0, 80));
  kit::Caption(well, "Caption", name, ui::TopStrip(4, 30, 6));
  return kit::Amount(well, "Amount", picture, "0", ui::BottomStrip(6, 40, 8));
}

// The card fills the same 78 high strip at the top of the panel as the button and the amount in
// AddRewardView, so the three have to be resized together.
void AddCycleView(SceneObject& panel, ConsumerDisplayDataSetter& display) {
  auto& card = kit::Card(panel, "Cycle", ui::TopStrip(0, 78));
  display.cycleView = card.Object();
  display.timerText = kit::Amount(card, "Countdown", "clock", "0", ui::Left(8, 0, 92, 38));
  display.skButton =
      kit::PriceButton(card, "Skip", "gem", "0", ui::Right(6, 0, 104, 66), kit::Tone::Premium);
  display.skButtonCost = display.skButton->Caption();
}

void AddRewardView(SceneObject& panel, Resource reward, ConsumerDisplayDataSetter& display) {
  // The button and the amount share one place but are siblings, so the display can show or hide
  // either without the other.
  const ui::Place place = ui::TopStrip(0, 78, 8);
  auto& collect = kit::BlankButton(panel, "Collect", place, kit::Tone::Main);
  display.collectRewardButton = collect;
  auto& glow =
      kit::Pill(collect, "Glow", Colour{}.WithAlpha(0.7F), ui::Anchored({0, 0.5F}, {}, Vec2(64)));
  // Centres the glow on the reward's icon below: that icon starts at 14 and is 52 wide, so its
  // middle is at 14 + 26 = 40, with the same vertical offset of 3.
  glow.GetFrame().pivot = Vec2(0.5F);
  glow.GetFrame().position = {40, 3};
  display.collectRewardButtonImage = glow.Object();

  auto& view = kit::Box(panel, "Reward", place);
  display.rewardAmountView = view.Object();
  auto& icon = kit::Icon(view, "Icon", PictureOf(reward).picture, ui::Left(14, 3, 52, 52));
  kit::OutlinedLabel(icon, "Kind", PictureOf(reward).letter, ui::BottomRight(-8, -8, 28, 28));
  // The icon ends at 14 + 52 = 66, so a left inset of 74 keeps the number 8 away from it.
  display.rewardAmountValue = kit::OutlinedLabel(view, "Value", "0", ui::Fill({74, 6, 8, 12}));
}

void AddReserveBar(SceneObject& panel) {
  const kit::Theme& theme = kit::GetTheme();
  // Hangs below the panel's lower edge, from -24 to -4, which leaves 4 to the Need plate that
  // stands on that edge.
  auto& fill = kit::ProgressBar(panel, "Reserve", ui::Bottom(0, -24, 110, 20));
  // The progress bar hands back its fill, so the track is reached as the parent. The display, the
  // glow and the visibility all belong to the track.
  SceneObject& track = fill.Object().Parent();
  auto& reserve = track.Add<PowerReserveDisplay>();
  reserve.sliderFill = fill;
  reserve.glow = kit::Outline(track, "Glow", theme.main);
  reserve.poweredColour = theme.go;
  reserve.unpoweredColour = theme.danger;
  reserve.glowColour = theme.main;
  track.SetActive(false);
}

}  // namespace

void BuildInformationPanel(SceneObject& panel, BuildingType type) {
  const kit::Theme& theme = kit::GetTheme();
  const bool isPowerStation = FamilyOf(type) == BuildingFamily::PowerStation;
  // A power station needs room for the row with the slider, which spans 140 to 206, above buttons
  // that begin at 312 - 96 = 216. Without that row the figures end at 134 and the buttons begin at
  // 240 - 96 = 144.
  const Vec2 size = isPowerStation ? Vec2(560, 312) : Vec2(440, 240);
  auto [canvas, card] = kit::WorldPanel(panel, size, informationPanelOrder);
  // The panel is built closed: its canvas is off, and the card below starts 60 too low and fully
  // transparent.
  canvas.SetEnabled(false);
  canvas.dropBelow = isPowerStation ? 260 : 196;  // From the roof to the front of the plot.

  auto& slide = panel.Add<AnimControllerBuildingCanvas>();
  slide.baseObjectForMasking = card.Object();
  slide.hiddenDepth = 60;
  // Taken from hiddenDepth, so that the closed position follows when the depth is changed.
  card.GetFrame().position.y = -slide.hiddenDepth;
  card.Object().Add<ui::Group>().alpha = 0;

  auto& data = panel.Add<BuildingCanvasDataSetter>();
  data.mainCanvasToHideUnHide = canvas;
  data.stockPanelTemplate = StockPanelTemplate(type);
  kit::Label(card, "Title", fmt::format("{} · Level {}", TitleOf(FamilyOf(type)), LevelOf(type)),
             ui::TopStrip(8, 42, theme.gap));

  auto& figures = kit::Row(card, "Figures", ui::TopStrip(54, 80, 16), theme.smallGap);
  data.currentStockTextUI = AddFigure(figures, "Stock", PictureOf(StockOf(type)).picture);
  data.totalCapacityTextUI = AddFigure(figures, "Capacity", "home");
  if (isPowerStation) {
    data.myCurrentPowerGenerationCapacity = AddFigure(figures, "Generation", "bolt");
    data.powerLevelText =
        kit::Label(card, "Level", "", ui::TopLeft(20, 140, 232, 66), ui::Align::Start);
    // Levels count from 1 and the list from 0, so a level 3 station reads entry 2, and at() throws
    // if the settings have no entry for a level. The slider is not stored in data:
    // BuildNetworkBuilding looks it up below the building.
    kit::Slider(card, "Power Level", 1,
                NetworkSettings::Get().highestPowerLevel.at(LevelOf(type) - 1),
                ui::TopRight(16, 140, 286, 66));
  }

  auto& buttons = kit::Row(card, "Buttons", ui::BottomStrip(20, 76, 16));
  data.actionButton = kit::PriceButton(buttons, "Actions", "wrench", "Actions", ui::Sized(0, 76));
  data.shopButton =
      kit::PriceButton(buttons, "Shop", "shop", "Shop", ui::Sized(0, 76), kit::Tone::Info);
}

void BuildConsumerPanel(SceneObject& panel, BuildingType type) {
  const kit::Theme& theme = kit::GetTheme();
  // The height of 122 holds the 78 of the cycle and reward strip and the 40 of the Need plate,
  // with 4 between them.
  kit::WorldCanvas(panel, {224, 122}, consumerPanelOrder);
  auto& display = panel.Add<ConsumerDisplayDataSetter>();
  display.rewardMultipliers = NetworkSettings::Get().rewardMultipliers;
  AddReserveBar(panel);

  display.unconnectedColour = theme.mutedText;
  display.poweredColour = theme.go;
  display.unpoweredColour = theme.danger;
  // Starts in the same muted colour as unconnectedColour, so a new plate looks unconnected until
  // the display recolours it.
  auto& plate = kit::Pill(panel, "Need", theme.mutedText, ui::Bottom(0, 0, 112, 40));
  plate.border = 3;
  plate.borderColour = theme.card;
  display.powerPlate = plate;
  display.myPowerNeedText = kit::Amount(plate, "Power", "bolt", "0", ui::Centre(0, 0, 98, 30));
  display.myPowerNeedText->colour = theme.lightText;

  AddCycleView(panel, display);
  AddRewardView(panel, RewardOf(type), display);
}

Template StatusBadge(BuildingType type, const BuildingLook& look) {
  // An empty store shows the goods that it lacks.
  const std::string picture = look.badge == "empty" ? PictureOf(StockOf(type)).picture : look.badge;
  // The picture and the colour are captured as copies, because the template may be built after the
  // look it came from is gone.
  return {"Badge", [picture, colour = look.badgeColour](SceneObject& badge) {
            kit::WorldCanvas(badge, {58, 68}, badgeOrder);
            // A tap on the bubble is a tap on its building, and a drag from it still pans.
            badge.Add<ui::Group>().takesFinger = false;
            badge.Add<BoxCollider>(Vec3(0, 1.6F, 0), Vec3(1.8F, 2, 1.8F));
            // The tail reaches from -16 up to 18, and the disc's lower edge is at 68 - 58 = 10, so
            // they overlap by 8 and leave no gap.
            kit::Icon(badge, "Tail", "pointer", ui::Bottom(0, -16, 34, 34)).colour = colour;
            auto& disc = kit::Pill(badge, "Disc", kit::GetTheme().card, ui::Top(0, 0, 58, 58));
            disc.border = 5;
            disc.borderColour = colour;
            disc.shadow = 8;
            kit::Icon(disc, "Icon", picture, ui::Fill(11));
          }};
}

}  // namespace gridwright
