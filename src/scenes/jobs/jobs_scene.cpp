/*
 * Registers the world canvases for jobs with the object pool: the payment canvas, the countdown
 * and the action menu. Each Build function fills one empty object with widgets and the component
 * that runs them, and serves as the recipe in a template. Payment canvas and action menu start
 * from the same AddPanel, so they share position, size and slide. Button presses reach the
 * component's methods through Bind.
 */
#include "scenes/jobs/jobs_scene.h"

#include "flow/replay/waiting_timers_handling_on_reload.h"
#include "interface/canvases/anim_controller_world_canvas.h"
#include "interface/canvases/duo_canvas.h"
#include "interface/canvases/gmsk_canvas.h"
#include "interface/canvases/object_pool_new.h"
#include "interface/jobs/countdown.h"
#include "interface/jobs/job_runner.h"
#include "platform/drawing/model_view.h"
#include "scenes/kit/kit.h"
#include "scenes/level_scene.h"
#include "scenes/logistics/picker_template.h"

namespace gridwright {
namespace {

constexpr int sortOrder = 500;
// From the block's centre.
constexpr Vec3 panelPosition{-2, 3.5F, -3.5F};
// The countdown hangs at twice the height over a site as over a finished building; the Timer
// receives both places.
constexpr Vec3 countdownOverSite{-1.5F, 8, -2.1F};
constexpr Vec3 countdownOverBuilding{-1.5F, 4, -2.1F};
constexpr float slideHeight = 48;

// The title ends 14 + 52 = 66 units from the top and the buttons take 24 + 140 = 164 from the
// bottom. That makes 230 of 236, so a taller button needs a taller panel.
constexpr float panelHeight = 236;
constexpr float edgesWidth = 56;
constexpr float slotWidth = 192;
constexpr float buttonHeight = 140;

// Calls a method of `owner` on each click. The subscription is made in the owner's name and holds
// a reference to it. The button is returned so that the call can stand inside an assignment.
template <class Owner>
ui::Button& Bind(ui::Button& button, Owner& owner, void (Owner::*operation)()) {
  button.OnClick.Subscribe(owner, [&owner, operation] { (owner.*operation)(); });
  return button;
}

// What the payment canvas and the action menu share: a card with a title and a row of buttons.
struct Panel {
  ui::Canvas& canvas;
  ui::Image& card;
  ui::Label& title;
  ui::Stack& buttons;
};

// The width is that of two buttons, 56 + 2 * 192 = 440; a component that shows another number has
// to change it.
Panel AddPanel(SceneObject& object) {
  object.SetLocalPosition(panelPosition);
  const auto [canvas, card] =
      kit::WorldPanel(object, {edgesWidth + 2 * slotWidth, panelHeight}, sortOrder);
  // The card starts one slide height below its resting place. It is the body that
  // AnimControllerWorldCanvas is given to move.
  card.GetFrame().position.y = -slideHeight;
  object.Add<AnimControllerWorldCanvas>().body = card.Object();
  return {canvas, card, kit::Label(card, "Title", "", ui::TopStrip(14, 52, 48)),
          kit::Row(card, "Buttons", ui::BottomStrip(24, buttonHeight, 24))};
}

struct PayButton {
  ui::Button& button;
  ui::Label& price;
};

PayButton AddPayButton(ui::Stack& row, const char* currency, const char* picture, kit::Tone tone) {
  // A width of 0 leaves the width to the row, so the buttons share whatever the panel offers.
  auto& button = kit::BlankButton(row, currency, ui::Sized(0, buttonHeight), tone);
  kit::Icon(button, "Icon", picture, ui::Top(0, 12, 60, 60));
  return {button, kit::OutlinedLabel(button, "Price", "", ui::BottomStrip(16, 52, 8))};
}

void BuildPaymentCanvas(SceneObject& object) {
  const Panel panel = AddPanel(object);
  auto& runner = object.Add<JobRunner>();
  // The runner is on the same object as the payment canvas. It is given templates, not finished
  // objects, for the warehouse picker and the building site.
  runner.warehouseListCanvas = WarehousePickerTemplate();
  runner.buildingSite = {"Building Site", [](SceneObject& site) {
                           site.Add<ModelView>("building_site").Play("build");
                         }};

  auto& payment = object.Add<GmskCanvas>();
  payment.masterCanvas = panel.canvas;
  payment.canvasTitle = panel.title;
  // Widths for two buttons and for one: 440 and 56 + 192 = 248.
  payment.defaultWidth = edgesWidth + 2 * slotWidth;
  payment.treesWidth = edgesWidth + slotWidth;

  const PayButton money = AddPayButton(panel.buttons, "Game Money", "coin", kit::Tone::Main);
  // The two currencies differ in more than price: money starts the slow construction, gems the
  // fast one.
  payment.gameMoneyButton = Bind(money.button, payment, &GmskCanvas::CreateBuildingSlow);
  payment.moneyCost = money.price;
  const PayButton keys = AddPayButton(panel.buttons, "Gems", "gem", kit::Tone::Premium);
  payment.specialKeysButton = Bind(keys.button, payment, &GmskCanvas::CreateBuildingFast);
  payment.keysCost = keys.price;
  Bind(kit::CloseButton(panel.card), payment, &GmskCanvas::DestroyButton);
}

// Fills the card below the title, in the place of the action buttons, and starts inactive. Both
// answers go to the menu, which also gets the box itself to show and hide.
SceneObject& AddConfirmationBox(ui::Image& card, DuoCanvas& menu) {
  auto& box = kit::Box(card, "Confirmation Box", ui::Fill({24, 60, 24, 24}));
  kit::Label(box, "Question", "Remove it and all that follows it?", ui::TopStrip(0, 64));
  auto& answers = kit::Row(box, "Answers", ui::BottomStrip(0, 84));
  Bind(kit::TextButton(answers, "No", "No", ui::Sized(0, 84), kit::Tone::Plain), menu,
       &DuoCanvas::SelectNo);
  Bind(kit::TextButton(answers, "Yes", "Yes", ui::Sized(0, 84), kit::Tone::Danger), menu,
       &DuoCanvas::SelectYes);
  box.Object().SetActive(false);
  return box.Object();
}

void BuildActionMenu(SceneObject& object) {
  const Panel panel = AddPanel(object);
  auto& menu = object.Add<DuoCanvas>();
  menu.canvasTitle = panel.title;
  menu.buttonsParent = panel.buttons.Object();
  // The menu gets the measures because its number of buttons can differ from the two AddPanel
  // allows for. By the same sum, all three need 56 + 3 * 192 = 632.
  menu.edgesWidth = edgesWidth;
  menu.slotWidth = slotWidth;

  // `name` is both the object's name and the caption, so changing the wording also changes what a
  // lookup by name finds. The pointer stays valid because Bind returns the very button it was
  // given.
  const auto addAction = [&](const char* name, const char* picture, kit::Tone tone,
                             void (DuoCanvas::*operation)()) {
    auto& button =
        kit::TileButton(panel.buttons, name, picture, name, ui::Sized(0, buttonHeight), tone);
    // Room for a caption of two lines.
    button.Object().FindChild("Icon")->Get<ui::Frame>().SetPlace(ui::Top(0, 10, 62, 62));
    button.Caption().GetFrame().SetPlace(ui::BottomStrip(10, 60, 6));
    return &Bind(button, menu, operation);
  };
  menu.deleteButton = addAction("Delete", "bin", kit::Tone::Danger, &DuoCanvas::DeleteThisBuilding);
  menu.upgradeButton =
      addAction("Upgrade", "upgrade", kit::Tone::Info, &DuoCanvas::UpgradeBuilding);
  menu.repair_maintainButton =
      addAction("Repair", "wrench", kit::Tone::Main, &DuoCanvas::RepairOrMaintainence);
  // Added after the row of buttons, so it lies over them when it is shown.
  menu.confirmationBox = AddConfirmationBox(panel.card, menu);
  Bind(kit::CloseButton(panel.card), menu, &DuoCanvas::DestroyButton);
}

// The label starts empty. Both positions go to the Timer, as the same canvas serves sites and
// finished buildings.
void BuildCountdownCanvas(SceneObject& object) {
  // Behind the panels, which the player can press.
  auto& canvas = kit::WorldCanvas(object, {176, 64}, sortOrder - 1);
  auto& plate = kit::Pill(canvas, "Plate", kit::GetTheme().card, ui::Fill());
  auto& timer = object.Add<Timer>();
  timer.overSite = countdownOverSite;
  timer.overBuilding = countdownOverBuilding;
  timer.label = kit::Amount(plate, "Time Left", "clock", "", ui::Centre(0, 0, 160, 48));
}

}  // namespace

void AddJobs(SceneObject& level) {
  auto& pool = level.AddChild("PoolOfGameobjects").Add<ObjectPoolNew>();
  // A template pairs a name with the function that fills the object. The payment canvas and the
  // countdown are stored under a PooledObjects key, while the action menu has a field of its own.
  pool.SetTemplate(PooledObjects::GmskCanvas, {"gmsk canvas", BuildPaymentCanvas});
  pool.SetTemplate(PooledObjects::TimerCanvas, {"timer canvas", BuildCountdownCanvas});
  pool.actionMenuTemplate = {"duo canvas", BuildActionMenu};
  Managers(level).Add<WaitingTimersHandlingOnReload>();
}

}  // namespace gridwright
