/*
 * Plays the lessons about the first supply chain, from repairing the power station to the talk on
 * rewards. A lesson with a task builds an errand, lets Guide::Lead follow its advice, speaks lines
 * in between and saves a step when a stage is over. Impossible ranks last among the moves, so Lead
 * also returns when an errand cannot be done, and the step is saved all the same. That is why
 * several lines depend on IsDone or IsPending.
 */
#include "flow/tutorial/guide.h"
#include "flow/tutorial/lesson_cells.h"
#include "flow/tutorial/lessons.h"
#include "flow/tutorial/on_block.h"
#include "flow/tutorial/tutorial.h"
#include "interface/display/live_update_canvas.h"
#include "network/stock_panel/indiv_warehouse_prefab_parent.h"
#include "network/stock_panel/indiv_warehouse_upgrade_buttons.h"
#include "platform/controls/widgets/button.h"
#include "platform/drawing/camera.h"

namespace gridwright::lessons {
namespace {

using enum TutorialProgress;
using namespace lesson_cells;

// The other three repairs have no lines of their own.
Routine RepairUnprompted(Guide& guide, GridCoordinate cell, TutorialProgress reached) {
  co_await guide.Lead(errands::Repair(cell));
  SaveStep(reached);
}

Routine ExplainServiceArea(Guide& guide) {
  constexpr float wideView = 55;
  constexpr float areaSide = 130;
  co_await guide.Say(
      "Keep in mind, for you to get a building instantiated successfully, you need to have a "
      "Warehouse within the service area of a Warehouse and that Warehouse should have enough "
      "building material stock.",
      2);
  // Read before ZoomTo, whose tween writes the camera's size, so that the last line can bring the
  // player's own view back.
  const float usualView = MainCamera().size;
  guide.LookAt(warehouse);
  guide.ZoomTo(wideView, 2.5F);
  guide.OutlineGround(warehouse, areaSide, 8);
  co_await guide.Say(
      "The area within the red square is the area servicable by the pointed warehouse, your "
      "desired location should be within this req square area",
      0);
  guide.PointAt(warehouse);
  co_await Seconds(4);
  guide.ZoomTo(usualView, 1.5F);
}

Routine ExplainControl(Guide& guide, std::string line, Handle<SceneObject> control) {
  constexpr float seconds = 3;
  co_await guide.Say(std::move(line), 0);
  guide.Outline(control, seconds);
  // Waits as long as the outline lasts, so the next line does not start while this control is
  // still marked.
  co_await Seconds(seconds);
}

Routine ExplainShop(Guide& guide) {
  // Needs the warehouse's shop controls to be there. StockWarehouse hands this to WhileAt, which
  // goes on with it only while the errand is at AddMore, and ToStock gives that move only with the
  // shop open.
  const auto& steppers = *OnBlock<IndivWarehouseUpgradeButtons>(warehouse);
  const Handle stock = steppers.stockRelatedControl;
  const Handle capacity = steppers.capacityRelatedControl;
  const Handle upgrade = steppers.upgradeButton->Object();
  co_await guide.Say(
      "This is the Shop for an Individual Warehouse, here you can perform various functions "
      "related to the selected Warehouse",
      2);
  co_await ExplainControl(guide, "You can add Building Material to selected warehouse here", stock);
  co_await ExplainControl(guide, "You can increase the capacity of a selected warehouse here",
                          capacity);
  co_await ExplainControl(
      guide,
      "Each warehouse can have a limited maximum capacity. You can increase the capacity of a "
      "selected warehouse bu upgrading the Warehouse to the one with a higher capacity from here",
      upgrade);
}

}  // namespace

Routine RepairPowerStation(Guide& guide) {
  const Errand repair = errands::Repair(powerStation);
  const Instructions instructions{{Move::Tap, "Click on the Power House building"},
                                  {Move::Actions, "Now, Click on the Actions button"},
                                  {Move::Order, "Click on the Repair button"},
                                  {Move::Pay, "Finally, Click on the Gems button"}};
  // A player who has repaired the power station ahead of the lesson is not told that it is out of
  // order.
  if (repair.IsPending()) {
    co_await guide.SayWithin(
        "The current powersupply is hampered because of buildings being out of order", 4);
  }
  // Comes back as soon as payment is asked for, so the first step can be saved before the repair
  // is complete. The second call leads on from there with the same lines.
  co_await guide.Lead(repair, instructions, Move::Pay);
  SaveStep(PowerStationRepairButtonClicked);
  co_await guide.Lead(repair, instructions);
  SaveStep(PowerStationRepaired);

  if (repair.IsDone()) {
    co_await guide.SayWithin("Great Work! The powerstation has been repaired", 4);
  }
  // The hint is said once at most, for the first of the three that still needs repair, and not at
  // all if none does.
  for (const GridCoordinate cell : {subStation1, powerLine, subStation2}) {
    if (!errands::Repair(cell).IsPending()) continue;
    co_await guide.Say("Repair all the buildings as you repaired the Power Station", 0);
    break;
  }
}

Routine RepairFirstSubStation(Guide& guide) {
  return RepairUnprompted(guide, subStation1, SubStation1Repaired);
}

Routine RepairPowerLine(Guide& guide) {
  return RepairUnprompted(guide, powerLine, PowerLineRepaired);
}

Routine RepairSecondSubStation(Guide& guide) {
  return RepairUnprompted(guide, subStation2, SubStation2Repaired);
}

Routine CollectFirstReward(Guide& guide) {
  // The lambda reads the flag anew at each call, so a press during the lines below counts as well.
  const Errand collect = errands::CollectReward(industry, powerStation,
                                                [] { return Find<Tutorial>().rewButtonClicked; });
  co_await guide.SayWithin("Great! You are learning well", 4.5);
  co_await guide.SayWithin("The power has been restored to the building successfully", 2);
  co_await guide.Say(
      "After power is suppplied to a Building for a sufficient time,  rewared will be generated "
      "according to the type of building",
      1);
  // There are no instructions here, so the player is told only the reasons for detours, such as
  // missing coal, until the reward is ready or the errand is over.
  co_await guide.Lead(collect, {}, Move::Collect);
  if (collect.IsPending()) {
    guide.LookAt(industry);
    co_await guide.SayWithin("The reward is now generated", 1);
  }
  co_await guide.Lead(
      collect, {{Move::Collect, "Click on the collect reward button to collect the reward"}});
  SaveStep(RewardCollected);
}

Routine ClearConsumerPlot(Guide& guide) {
  const Errand clear = errands::ClearTrees(newConsumer);
  co_await guide.SayWithin(
      "The reward you collect gets added to global stock according to its type and can be used "
      "later for various functions",
      3);
  guide.Outline(Find<LiveUpdateCanvas>().ViewOf(Resource::BuildingMaterial).panel, 5);
  co_await Seconds(5);
  co_await guide.Say("Now we will create some new buildings", 2);
  co_await guide.Say(
      "You need to clean the area off the trees if you want to construct a new building", 2);
  // If the plot has no trees left, the errand is already done and Lead gives neither of these
  // lines.
  co_await guide.Lead(clear, {{Move::Tap, "Click on the shown area"},
                              {Move::Pay, "Now click on the Game Money Button"}});
  SaveStep(Trees1Removed);
  co_await Seconds(1);
  co_await guide.SayWithin("Trees have been removed", 3);
}

Routine StockWarehouse(Guide& guide) {
  const Errand stock = errands::Stock(warehouse);
  const Instructions instructions{
      {Move::Tap, "Now click on the Warehouse building"},
      {Move::Shop, "Click on the Shop Button"},
      {Move::AddMore, "Now increase the stock amount to add using the '+' icon until it shows 50"},
      {Move::Pay, "Click on Gems button when you are done"}};
  if (LessonBlock(warehouse).thisBlockData.hasWarehouse) co_await ExplainServiceArea(guide);
  co_await guide.Lead(stock, instructions, Move::AddMore);
  // Cut short when the player moves on: with an empty warehouse, steppers at 50 take the errand to
  // Pay, and closing the shop takes it back to an earlier move. Either one ends the tour, and the
  // next Lead picks up from the move it finds.
  co_await guide.WhileAt(stock, Move::AddMore, ExplainShop(guide));
  co_await guide.Lead(stock, instructions);
  if (stock.IsDone()) co_await guide.Say("Great, now we are ready to construct a new Building", 3);
  // Left open, the shop would count as a window in the way, and a later errand could begin with a
  // detour to its close button.
  if (auto* shop = OnBlock<IndivWarehousePrefabParent>(warehouse)) shop->closeButton->Press();
  SaveStep(WarehouseRestocked);
}

Routine ExplainRewards(Guide& guide) {
  for (const char* line :
       {"Each Building type has its own rewards ",
        "Mine generates Coal that can be used in the PowerHouse as fuel",
        "Industry generates Building Material that is used as material construct new buildings",
        "Amusement Park generates Game Money that is used to fulfil cost new buildings",
        "Hotel generates Game Money that is used to fulfil cost of new buildings"}) {
    co_await guide.Say(line, 2);
  }
  // One step covers the whole talk, so it is saved after the last line and not line by line.
  SaveStep(BuildingDetailsTaught);
}

}  // namespace gridwright::lessons
