/*
 * Builds the panel of building buttons on each side of the screen, both on one canvas. A Half
 * describes one side, and AddHalf turns it into an open button, a masked sliding panel and a
 * column of selector buttons. The selector buttons of both sides go into one shared
 * ObjectSelectors list, while the moving parts of each side come back as a SelectorPanel for the
 * SelectorsActivationManager. AddHalf finds the BaseReferenceUI with Find, so that component has
 * to be in the scene before the menu is built.
 */
#include "scenes/construction/build_menu.h"

#include <vector>

#include "construction/menu/object_selectors.h"
#include "construction/menu/selectors_activation_manager.h"
#include "interface/display/base_reference_ui.h"
#include "scenes/buildings/building_templates.h"
#include "scenes/display/canvas_order.h"
#include "scenes/kit/kit.h"

namespace gridwright {
namespace {

constexpr Vec2 buttonSize{392, 144};
constexpr float buttonGap = 10;
constexpr float padding = 14;
constexpr float edgeMargin = 16;
constexpr float retractButtonSize = 84;
// Both halves are centred this far below the middle of the screen, clear of the display above.
constexpr float drop = 76;

// Everything that differs between the two sides. `name` is also the prefix of the button names, as
// in "Power Supply Open" and "Power Supply Retract", so it must differ between halves.
struct Half {
  std::string name;
  std::string caption;
  std::string picture;
  DisplayElement element;
  // -1 at the left edge, 1 at the right.
  float outwards;
  // Its length sets the height of the card, so adding a type here makes the card 154 units taller.
  std::vector<BuildingType> types;

  // `inset` from this half's edge of the parent, halfway up.
  ui::Place AtEdge(float inset, Vec2 size) const {
    // For the left half the anchor is 0.5 - 0.5 = 0 and the inset counts to the right; for the
    // right half the anchor is 1 and the inset counts to the left. One positive inset therefore
    // means "towards the middle" on both sides.
    return ui::Anchored({0.5F + outwards / 2, 0.5F}, {-outwards * inset, 0}, size);
  }
};

// Adds one button to the column and returns the handles that ObjectSelectors keeps. Title and
// object name come from the family, so two types of one family in the menu would get buttons of
// the same name. Both amounts start empty, as no price is known here.
SelectorButton AddSelector(ui::Stack& column, BuildingType type) {
  const kit::Theme& theme = kit::GetTheme();
  const std::string title(TitleOf(FamilyOf(type)));
  auto& button = kit::BlankButton(column, title, ui::Sized(buttonSize.x, buttonSize.y));

  auto& well = kit::Well(button, "Picture", ui::Left(10, 3, 120, 120));
  kit::Picture(well, "Model", MakeModelPicture(BuildingModelName(type)), ui::Fill(4));
  kit::Label(button, "Name", title, ui::TopLeft(140, 12, 236, 60), ui::Align::Start).wraps = false;
  auto& money =
      kit::Amount(button, "Money", "coin", "", ui::BottomLeft(138, 24, 128, 42), ui::Align::Start);
  auto& material = kit::Amount(button, "Material", "bricks", "", ui::BottomLeft(266, 24, 120, 42),
                               ui::Align::Start);
  money.size = material.size = theme.smallTextSize;

  // Reaches 5 units beyond the button on each side. That is half of buttonGap, so the outlines of
  // two neighbours meet without overlapping.
  auto& highlighter = kit::Outline(button, "Highlighter", theme.go, ui::Fill(-5));
  return {type, button, highlighter.Object(), money, material};
}

SelectorPanel AddHalf(ui::Canvas& canvas, ObjectSelectors& selectors, const Half& half) {
  const auto count = static_cast<float>(half.types.size());
  // The last button has no gap after it, hence the subtraction. Five types give 5 * 154 - 10 + 28
  // = 788 units of height and four give 634; the width is 392 + 28 = 420 for both.
  const Vec2 cardSize =
      Vec2(buttonSize.x, count * (buttonSize.y + buttonGap) - buttonGap) + 2 * padding;
  const float reach = edgeMargin + cardSize.x;

  auto& root = kit::Box(canvas, half.name, half.AtEdge(0, {reach, cardSize.y}).Moved(0, -drop));
  // Out of sight means twice the reach outwards, 2 * 436 = 872 units. The mask below is wider than
  // the root, at 552, and still leaves the screen completely.
  Find<BaseReferenceUI>().Register(half.element, root, {half.outwards * 2 * reach, 0});

  SelectorPanel side;
  // A child of the root and not of the mask, so it can be seen while the mask is inactive.
  side.defaultButton = kit::TileButton(root, half.name + " Open", half.picture, half.caption,
                                       half.AtEdge(edgeMargin, {176, 160}), kit::Tone::Main);

  // Wide and tall enough for the retract button and the card's shadow.
  const Vec2 maskSize{reach + retractButtonSize + 2 * edgeMargin, cardSize.y + 4 * edgeMargin};
  auto& mask = kit::Box(root, "Mask", half.AtEdge(0, maskSize));
  mask.masks = true;
  mask.Object().SetActive(false);
  side.mask = mask.Object();

  // The retract button comes out from behind the card.
  side.hiddenButtonPosition = {half.outwards * (retractButtonSize + padding), 0};
  auto& dock = kit::Box(mask, "Dock", half.AtEdge(reach + buttonGap, Vec2(retractButtonSize)));
  auto& retract = kit::IconButton(dock, half.name + " Retract", "back",
                                  ui::Fill().Moved(side.hiddenButtonPosition.x, 0));
  // The same picture serves both halves; the right one turns it by half a circle to mirror the
  // left.
  retract.Object().FindChild("Icon")->Get<ui::Image>().turn = half.outwards > 0 ? 180 : 0;
  retract.Object().SetActive(false);
  side.retractButton = retract;

  // The panel moves out by 436 + 16 = 452 units, one margin more than its reach, so that the
  // card's far side does not stop exactly at the screen's edge.
  side.hiddenPanelPosition = {half.outwards * (reach + edgeMargin), 0};
  side.panel = kit::Box(mask, "Panel", ui::Fill().Moved(side.hiddenPanelPosition.x, 0));
  auto& card = kit::Card(*side.panel, "Card", half.AtEdge(edgeMargin, cardSize));
  auto& column = kit::Column(card, "Selectors", ui::Fill(padding), buttonGap);
  for (const BuildingType type : half.types) selectors.buttons.push_back(AddSelector(column, type));
  return side;
}

}  // namespace

void AddBuildMenu(SceneObject& level) {
  using enum BuildingType;
  auto& canvas = kit::ScreenCanvas(level, "Build Menu", canvas_order::buildMenu);
  // Has to exist before the halves, since AddHalf appends to its list: first the five network
  // buttons, then the four consumer ones.
  auto& selectors = canvas.Object().Add<ObjectSelectors>();
  auto& panels = canvas.Object().Add<SelectorsActivationManager>();
  panels.powerSupply =
      AddHalf(canvas, selectors,
              {.name = "Power Supply",
               .caption = "Network",
               .picture = "pylon",
               .element = DisplayElement::PowerSupplySelectorsPanel,
               .outwards = -1,
               .types = {PowerStationL1, SubStationL1, PowerLineL1, ConsumerL1, WareHouseL1}});
  panels.consumerBuildings = AddHalf(
      canvas, selectors,
      {.name = "Consumer Buildings",
       .caption = "Consumers",
       .picture = "home",
       .element = DisplayElement::ConsumerSelectorsPanel,
       .outwards = 1,
       .types = {ConsumerIndustryL1, ConsumerHotelL1, ConsumerMineL1, ConsumerAmusementParkL1}});
}

}  // namespace gridwright
