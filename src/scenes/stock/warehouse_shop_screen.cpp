/*
 * Builds the warehouse shop window and the button on the main display that opens it. The
 * WareHouseShop component sits on the shop's own canvas. The functions here create the widgets,
 * store them in that component's fields and bind the buttons to its methods. The list of
 * warehouses has a manager of its own, which is given a prefab for its entries. AddWarehouseShop
 * ties these together and needs LiveUpdateCanvas, ObjectSelectors and BaseReferenceUI to be there
 * already, because it looks them up.
 */
#include "scenes/stock/warehouse_shop_screen.h"

#include "construction/menu/object_selectors.h"
#include "interface/display/base_reference_ui.h"
#include "interface/display/live_update_canvas.h"
#include "interface/warehouses/canvas_activation_manager.h"
#include "network/warehouse_shop/indiv_stack_controller_for_warehouse.h"
#include "network/warehouse_shop/warehouse_shop.h"
#include "network/warehouse_shop/warehouse_shop_stack_manager.h"
#include "scenes/buildings/building_templates.h"
#include "scenes/display/canvas_order.h"
#include "scenes/stock/stock_controls.h"
#include "scenes/stock/stock_settings.h"

namespace gridwright {
namespace {

using namespace stock_controls;
using LevelImages = std::array<TexturePtr, 3>;

constexpr float offersWidth = 540;

// Runs for an object made from the list's prefab. The picture and the texts start empty, and the
// entry component receives references to them so that they can be filled in later. The button
// hangs under the same object as the entry, so the reference its handler captures stays good while
// the button exists.
void BuildEntry(SceneObject& object, const LevelImages& levelImages) {
  object.Add<ui::Frame>(ui::Sized(0, 160));
  auto& entry = object.Add<IndivStackControllerForWarehouse>();
  auto& button = kit::BlankButton(object, "Choose", ui::Fill());
  Bind(button, [&entry] { entry.SelectCurrentWareHouse(); });

  auto& portrait = kit::Well(button, "Portrait", ui::Left(14, 3, 128, 128));
  entry.warehouseImageUI = kit::Picture(portrait, "Model", nullptr, ui::Fill(4));
  entry.levelImages = levelImages;

  auto& facts = kit::Box(button, "Facts", ui::Fill({160, 10, 24, 24}));
  entry.nameText = kit::Label(facts, "Name", "", ui::TopLeft(0, 0, 380, 46), ui::Align::Start);
  entry.levelText = kit::Caption(facts, "Level", "", ui::TopRight(0, 0, 130, 46), ui::Align::End);
  const Gauge gauge = AddGauge(facts, "bricks", ui::BottomStrip(0, 78));
  entry.currentStockText = gauge.stock;
  entry.totalCapacityText = gauge.capacity;
  entry.fillBar = gauge.bar;

  auto& counter =
      kit::Amount(facts, "Countdown", "clock", "", ui::TopRight(0, 48, 110, 44), ui::Align::End);
  entry.buyingAndUpgradingProcessCounterUItext = counter;
  // This is the label's parent, not the label, so hiding or showing the view takes the label with
  // it.
  entry.counterView = counter.Object().Parent();
  entry.highlighterImage = kit::Outline(button, "Highlighter", kit::GetTheme().go).Object();
}

void AddList(ui::Frame& content) {
  LevelImages levelImages;
  // Levels count from 1 but the array from 0, so levelImages[0] holds the picture for level 1 and
  // levelImages[2] the one for level 3.
  for (int level = 1; TexturePtr & image : levelImages) {
    image = MakeModelPicture(BuildingModelName(TypeOf(BuildingFamily::WareHouse, level++)));
  }
  auto& list = kit::List(content, "Warehouse List", ui::Fill({0, 0, offersWidth + margin, 0}));
  auto& manager = list.Object().Add<WarehouseShopStackManager>();
  manager.listPanel = list.Content();
  manager.emptyNotice = kit::Caption(content, "Empty Notice",
                                     "You have no warehouse. Build one from the Network menu.",
                                     ui::Fill({120, 0, offersWidth + margin + 120, 0}))
                            .Object();
  // The images are captured by value because the manager keeps this builder after AddList has
  // returned and its local array is gone.
  manager.wareHouseStackPrefab = {
      "Entry", [levelImages](SceneObject& object) { BuildEntry(object, levelImages); }};
}

ui::Label& AddBalance(ui::Stack& row, const char* name, const char* picture) {
  auto& box = kit::Box(row, name, ui::Sized(0, 0));
  kit::Icon(box, "Icon", picture, ui::Left(8, 0, 60, 60));
  auto& label = kit::Label(box, "Amount", "", ui::Fill({72, 0, 0, 0}));
  label.size = kit::GetTheme().smallTextSize;
  return label;
}

void AddOffers(ui::Frame& content, WareHouseShop& shop) {
  // The height is the exact sum of the parts: 88 + 298 + 198 for the three rows and two gaps of 12
  // make 608. Change one of them and this has to follow.
  auto& column = kit::Column(content, "Offers", ui::TopRight(0, 0, offersWidth, 608), 12);
  auto& balances = kit::Row(column, "Balances", ui::Sized(0, 88));
  shop.gameMoneyBalanceText = AddBalance(balances, "Money", "coin");
  shop.specialKeysBalanceText = AddBalance(balances, "Gems", "gem");

  const Section buying = AddSection(column, "Buy", "Buy Building Material", "", ui::Sized(0, 298));
  const Stepper stepper = AddStepper(buying.well);
  shop.subButton = stepper.less;
  shop.stockPurchaseAmountDisplay = stepper.amount;
  shop.addButton = stepper.more;
  Bind(stepper.less, [&shop] { shop.SubFromStockAmount(); });
  Bind(stepper.more, [&shop] { shop.AddToStockAmount(); });
  // Both buttons share one handler, and the Pay argument tells it which was pressed. They go in
  // the second row because the stepper takes the first; the section for raising capacity has no
  // stepper and uses the first.
  const PayButtons buy =
      AddPayButtons(buying.well, secondRow, [&shop](Pay pay) { shop.PressBuyStock(pay); });
  shop.buying = {buying.hint, buy.money, buy.keys};

  const Section raising = AddSection(column, "Raise", "Raise Capacity", "", ui::Sized(0, 198));
  const PayButtons raise =
      AddPayButtons(raising.well, firstRow, [&shop](Pay pay) { shop.PressUpgrade(pay); });
  shop.upgrading = {raising.hint, raise.money, raise.keys};
}

void AddOpener(ui::Canvas& display, WareHouseShop& shop) {
  auto& button = kit::TileButton(display, "Warehouses Button", "bricks", "Warehouses",
                                 ui::BottomLeft(16, 104, 176, 124));
  // The result is dereferenced at once, so the tile button must have a child of exactly this name.
  button.Object().FindChild("Icon")->Get<ui::Frame>().SetPlace(ui::Top(0, 8, 70, 70));
  Find<BaseReferenceUI>().Register(DisplayElement::WarehousesButton, button.GetFrame(), {-400, 0});
  // The button lives on the display canvas but captures a component of the shop canvas, so the
  // shop must last as long as the button does.
  Bind(button, [&shop] { shop.OpenShopEvent(); });
}

}  // namespace

void AddWarehouseShop(SceneObject& level) {
  auto& canvas = kit::ScreenCanvas(level, "Warehouse Shop", canvas_order::warehouseShop);
  // The shop starts closed. This is also why its opener goes on the display canvas: on this one it
  // would be hidden along with the window.
  canvas.SetEnabled(false);
  auto& shop = canvas.Object().Add<WareHouseShop>();
  shop.calculator.terms = StockSettings::Get().shop;

  kit::Backdrop(canvas);
  auto window = kit::Window(canvas, "Window", "Warehouses", ui::Centre(0, 50, 1400, 720));
  AddList(window.content);
  AddOffers(window.content, shop);
  Bind(kit::CloseButton(window.card), [&shop] { shop.CloseShopEvent(); });

  auto& display = Find<LiveUpdateCanvas>().Object().Get<ui::Canvas>();
  AddOpener(display, shop);
  auto& activation = canvas.Object().Add<CanvasActivationManager>();
  activation.nonShopCanvases = {Find<ObjectSelectors>().Object().Get<ui::Canvas>(), display};
}

}  // namespace gridwright
