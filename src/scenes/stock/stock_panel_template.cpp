/*
 * Makes the template of the panel in which one warehouse is filled, enlarged or upgraded; title,
 * goods, steps and offer depend on the building type. BuildPanel puts three network components on
 * the object and then passes them to the builders, which fill in their views. The minus, plus and
 * upgrade buttons go to IndivWarehouseUpgradeButtons, and the pay buttons go to
 * IndivWarehouseUpgradeHandler. AnimControllerWarehouseShop gets the sliding part and its two end
 * positions.
 */
#include "scenes/stock/stock_panel_template.h"

#include <fmt/core.h>

#include "interface/warehouses/anim_controller_warehouse_shop.h"
#include "network/stock_panel/indiv_warehouse_prefab_parent.h"
#include "network/stock_panel/indiv_warehouse_upgrade_buttons.h"
#include "network/stock_panel/indiv_warehouse_upgrade_handler.h"
#include "scenes/buildings/building_templates.h"
#include "scenes/display/canvas_order.h"
#include "scenes/stock/stock_controls.h"
#include "scenes/stock/stock_settings.h"
#include "state/tuning/game_data_misc.h"

namespace gridwright {
namespace {

using namespace stock_controls;

// Positions of the panel's pivot, not of its left edge; BuildPanel chooses the pivot to suit.
constexpr float hiddenAt = -830;
constexpr float shownAt = 220;
constexpr float leftEdge = 40;
// Between the balances above and the message line below.
constexpr float height = 680;
constexpr float lift = 16;

struct Goods {
  const char* title;
  const char* picture;
  float panelWidth;
  AmountSteps steps;
};

// Only the power station family uses coal; any other type is treated as a store of building
// material, with a wider panel.
Goods GoodsOf(BuildingType type) {
  const StockSettings& settings = StockSettings::Get();
  if (FamilyOf(type) == BuildingFamily::PowerStation) {
    return {"Add Coal", "coal", 780, settings.coal};
  }
  return {"Add Building Material", "bricks", 980, settings.material};
}

void AddStockControls(ui::Stack& row, const Goods& goods, IndivWarehouseUpgradeButtons& steppers,
                      IndivWarehouseUpgradeHandler& actions) {
  auto& well =
      AddSection(row, "Stock", goods.title, "Moved here from your own stock", ui::Sized(0, 0)).well;
  steppers.stockRelatedControl = well.Object();
  // The steps come from the goods, so coal and building material can be added in different
  // amounts.
  steppers.stockSteps = goods.steps;

  const Stepper stepper = AddStepper(well);
  steppers.stockDecButton = stepper.less;
  steppers.stockDisplayValueUI = stepper.amount;
  steppers.stockIncButton = stepper.more;
  Bind(stepper.less, [&steppers] { steppers.SubFromStockChangeValue(); });
  Bind(stepper.more, [&steppers] { steppers.AddToStockChangeValue(); });
  const PayButtons pay =
      AddPayButtons(well, secondRow, [&actions](Pay with) { actions.AddToStockValue(with); });
  // For Gems the whole button is kept, for money only the caption that shows the price. The
  // capacity section keeps the captions of both.
  steppers.stockBuySKButton = pay.keys;
  steppers.stockBuyGMDisplayUI = pay.money.Caption();

  auto& own = kit::Box(well, "Own Stock", ui::BottomStrip(margin, rowHeight, margin));
  kit::Caption(own, "Caption", "You have", ui::TopStrip(0, 34));
  steppers.globalStockUI = kit::Amount(own, "Amount", goods.picture, "", ui::BottomStrip(4, 46));
  steppers.enoughColour = kit::GetTheme().text;
  steppers.shortColour = kit::GetTheme().danger;
}

void AddCapacityControls(ui::Stack& row, BuildingType type, IndivWarehouseUpgradeButtons& steppers,
                         IndivWarehouseUpgradeHandler& actions) {
  // Worked out once, when the panel is built, from the limit for this exact type and level.
  const std::string hint =
      fmt::format("Up to {} at this level", GameDataMisc::Get().Of(type).maximumCapacity);
  auto& well = AddSection(row, "Capacity", "Add Capacity", hint, ui::Sized(0, 0)).well;
  steppers.capacityRelatedControl = well.Object();
  steppers.capacitySteps = StockSettings::Get().capacity;

  const Stepper stepper = AddStepper(well);
  steppers.capacityDecButton = stepper.less;
  steppers.capacityDisplayValueUI = stepper.amount;
  steppers.capacityIncButton = stepper.more;
  Bind(stepper.less, [&steppers] { steppers.SubFromCapacityChangeValue(); });
  Bind(stepper.more, [&steppers] { steppers.AddToCapacityChangeValue(); });
  const PayButtons pay =
      AddPayButtons(well, secondRow, [&actions](Pay with) { actions.AddToCapacityValue(with); });
  steppers.capacityBuyGMDisplayUI = pay.money.Caption();
  steppers.capacityBuySKDisplayUI = pay.keys.Caption();

  // A type that upgrades to itself is at its top level. Otherwise the offer names the next one: a
  // level 1 building reads "Upgrade to Level 2".
  const std::string offer = UpgradedType(type) == type
                                ? "Highest Level"
                                : fmt::format("Upgrade to Level {}", LevelOf(type) + 1);
  auto& upgrade = kit::PriceButton(well, "Upgrade Level", "upgrade", offer,
                                   ui::BottomStrip(margin, rowHeight, margin), kit::Tone::Plain);
  steppers.upgradeButton = upgrade;
  steppers.upgradeHighlight =
      kit::Outline(upgrade, "Chosen", kit::GetTheme().go, ui::Fill(-4).Floating()).Object();
  Bind(upgrade, [&steppers] { steppers.UpgradeWarehouseLevel(); });
}

// The sheet's children 0 and 1.
void AddBuilding(ui::Frame& sheet, BuildingType type, const Goods& goods,
                 IndivWarehousePrefabParent& panel) {
  constexpr float side = 156;
  auto& portrait = kit::Well(sheet, "Portrait", ui::TopLeft(0, 0, side, side));
  kit::Picture(portrait, "Model", MakeModelPicture(BuildingModelName(type)), ui::Fill(6));

  // Turns the full-width strip into one that starts right of the portrait. The width shrinks by
  // 156 + 24 = 180 and the centre moves right by 90, so in a sheet 700 wide it runs from 180 to
  // 700.
  ui::Place beside = ui::TopStrip(0, side);
  beside.size.x = -(side + 24);
  beside.position.x = (side + 24) / 2;
  auto& facts = kit::Box(sheet, "Facts", beside);
  panel.myNameCoordinates = kit::Caption(facts, "Name", "", ui::TopStrip(16, 40), ui::Align::Start);
  const Gauge gauge = AddGauge(facts, goods.picture, ui::BottomStrip(14, 80));
  panel.myCurrentStock = gauge.stock;
  panel.myCurrentCapacity = gauge.capacity;
  panel.fillBar = gauge.bar;
}

void BuildPanel(SceneObject& object, BuildingType type) {
  const Goods goods = GoodsOf(type);
  auto& panel = object.Add<IndivWarehousePrefabParent>();
  auto& steppers = object.Add<IndivWarehouseUpgradeButtons>();
  auto& actions = object.Add<IndivWarehouseUpgradeHandler>();
  object.Add<ui::Frame>(ui::Fill());
  panel.mainCanvas = object.Add<ui::Canvas>(ui::Space::Screen, canvas_order::window);
  kit::Backdrop(object);

  auto& stage = kit::Box(object, "Stock Panel", ui::Fill().Moved(0, lift));
  auto& whole = kit::Box(stage, "Slider", ui::Left(0, 0, goods.panelWidth, height));
  // Puts the pivot 180 from the left edge at either width: 180 / 780 for coal, 180 / 980 for
  // material. With the pivot at 220 both panels begin at 40. With it at -830 they begin at -1010
  // and end at -230 or -30, out of sight.
  whole.pivot.x = (shownAt - leftEdge) / goods.panelWidth;
  auto window =
      kit::Window(whole, "Window",
                  fmt::format("{} · Level {}", TitleOf(FamilyOf(type)), LevelOf(type)), ui::Fill());
  window.content.Object().SetSiblingIndex(1);
  // Made on the sliding part, so that it travels with the window.
  panel.closeButton = kit::CloseButton(whole);

  auto& slide = object.Add<AnimControllerWarehouseShop>();
  slide.wholeCanvas = whole;
  slide.closeButton = panel.closeButton;
  slide.hiddenAt = hiddenAt;
  slide.shownAt = shownAt;

  auto& sheet = kit::Box(kit::Box(window.content, "Page"), "Sheet");
  // Must come before the controls row, which would otherwise take one of the first two places
  // among the sheet's children.
  AddBuilding(sheet, type, goods, panel);
  // The top inset of 170 clears the portrait, 156 high, by 14.
  auto& controls = kit::Row(sheet, "Controls", ui::Fill({0, 170, 0, 0}));
  AddStockControls(controls, goods, steppers, actions);
  AddCapacityControls(controls, type, steppers, actions);
}

}  // namespace

// The type is captured by value, so the template can build panels long after this call has
// returned.
Template StockPanelTemplate(BuildingType type) {
  return {"Warehouse_Shop_", [type](SceneObject& object) { BuildPanel(object, type); }};
}

}  // namespace gridwright
