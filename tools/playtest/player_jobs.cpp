/*
 * Plays the game's building jobs by hand: a tap on a block brings up a canvas, a press on it pays,
 * and where material is needed a warehouse is picked from a list. Order chains Offer, PressPay and
 * PickWarehouse, and Build adds the wait for the job to end. Repair and Upgrade start from the
 * action menu that OpenActions brings up. Steps are checked with Require or WaitUntil, so a
 * refusal by the game ends the play at the step where it happened.
 */
#include <algorithm>

#include "interface/canvases/block_canvases.h"
#include "interface/canvases/duo_canvas.h"
#include "interface/canvases/gmsk_canvas.h"
#include "interface/jobs/job_runner.h"
#include "interface/panels/building_panel.h"
#include "network/picker/warehouse_picker.h"
#include "network/stock/stock_holder.h"
#include "platform/controls/widgets/button.h"
#include "playtest/player.h"
#include "state/blocks/individual_block.h"
#include "state/status/live_process_data_checker.h"

namespace gridwright {
namespace {

// The canvas is looked for below the block's own object, so one that is open over another block
// does not count.
template <class Canvas>
Canvas& Over(GridCoordinate cell, std::string_view what) {
  auto* const canvas = Player::BlockAt(cell).Object().TryBelow<Canvas>();
  Require(canvas != nullptr, std::string(what) + " over " + BlockName(cell));
  return *canvas;
}

}  // namespace

// There are two ways to the action menu. If the slot holds an information panel, the tap opens
// that panel and its action button leads on; otherwise the tap alone must have brought the menu.
void Player::OpenActions(GridCoordinate cell) {
  TapFreeBlock(cell);
  if (auto* panel = BlockAt(cell).Slot().TryBelow<BuildingCanvasDataSetter>()) {
    const auto& slide = panel->Object().GetBelow<AnimControllerBuildingCanvas>();
    WaitUntil([&] { return slide.IsOpen(); }, "the information panel", 5);
    Press(*panel->actionButton);
    Wait(slideSeconds);
  }
  Over<DuoCanvas>(cell, "the action menu");
}

void Player::PressPay(GridCoordinate cell, Pay pay) {
  const GmskCanvas& canvas = Over<GmskCanvas>(cell, "the payment canvas");
  Press(pay == Pay::Keys ? *canvas.specialKeysButton : *canvas.gameMoneyButton);
  Require(!canvas.IsOpen(), "the payment on " + BlockName(cell) + " to be accepted");
}

WarehouseListCanvasScript& Player::WaitForPicker() {
  Require(IsPickerOpen(), "the warehouse picker");
  const Handle picker = Find<WarehouseListCanvasScript>();
  // The wait also ends when the picker goes away, so a picker that closes without offering
  // anything fails at the next check, with a message of its own, rather than by running out of
  // time.
  WaitUntil([&] { return !picker || !picker->Entries().empty(); }, "the list of warehouses");
  Require(IsPickerOpen(), "a warehouse in range");
  return *picker;
}

void Player::PickWarehouse(std::optional<GridCoordinate> warehouse) {
  WarehouseListCanvasScript& picker = WaitForPicker();
  // Without a named warehouse the first stocked entry is taken. A named one must be stocked as
  // well, or the search fails even though it is on the list.
  const auto entry = std::ranges::find_if(picker.Entries(), [&](const auto& listed) {
    return listed->isStocked && (!warehouse || listed->Object().Name() == BlockName(*warehouse));
  });
  Require(entry != picker.Entries().end(), "a warehouse that can supply the job");
  Press(*(*entry)->thisButton);
  Press(*picker.buildORupgeadeButton);
  Require(!IsPickerOpen(), "the van to be sent");
}

void Player::ClearTrees(GridCoordinate cell) {
  TapFreeBlock(cell);
  PressPay(cell, Pay::Money);
  Require(!BlockAt(cell).thisBlockData.isTrees, "the trees on " + BlockName(cell) + " to be gone");
}

void Player::Offer(BuildingType type, GridCoordinate cell) {
  // Trees are cleared before the type is chosen, because ClearTrees taps the same block and
  // expects a payment canvas for the clearing.
  if (BlockAt(cell).thisBlockData.isTrees) ClearTrees(cell);
  Choose(type);
  TapFreeBlock(cell);
}

void Player::Order(BuildingType type, GridCoordinate cell, Pay pay,
                   std::optional<GridCoordinate> warehouse) {
  Offer(type, cell);
  PressPay(cell, pay);
  // A warehouse is ordered without a supplier, so no picker is awaited for that family.
  if (FamilyOf(type) != BuildingFamily::WareHouse) PickWarehouse(warehouse);
}

void Player::Build(BuildingType type, GridCoordinate cell, Pay pay) {
  Order(type, cell, pay);
  WaitUntilVansAreHome();
  Require(BuildingAt(cell) == type, NameOf(type) + " to stand on " + BlockName(cell));
}

void Player::Repair(GridCoordinate cell, Pay pay) {
  OpenActions(cell);
  Press(*Over<DuoCanvas>(cell, "the action menu").repair_maintainButton);
  Wait(slideSeconds);
  PressPay(cell, pay);
}

void Player::Upgrade(GridCoordinate powerStation, Pay pay,
                     std::optional<GridCoordinate> warehouse) {
  OpenActions(powerStation);
  Press(*Over<DuoCanvas>(powerStation, "the action menu").upgradeButton);
  Wait(slideSeconds);
  PressPay(powerStation, pay);
  // Returns once the van is sent. A caller that needs the new level must still wait with
  // WaitUntilVansAreHome.
  PickWarehouse(warehouse);
}

void Player::Remove(GridCoordinate cell) {
  OpenActions(cell);
  Press("Delete");
  Press("Yes");
  Require(BlockAt(cell).NetworkBuilding() == nullptr, BlockName(cell) + " to be cleared");
}

void Player::WaitUntilVansAreHome() {
  WaitUntil(
      [] {
        // A null CurrentJob counts as idle. Idle runners are not enough: isInstantiating must have
        // dropped too, or Build could look for its building while one is still going up.
        return std::ranges::none_of(FindAll<JobRunner>(), &JobRunner::CurrentJob) &&
               !LiveProcessDataChecker::Get().isInstantiating;
      },
      "every job to end", longestJob);
}

IndividualWareHousePowerstationStatus& Player::StockAt(GridCoordinate cell) {
  return BlockAt(cell).Slot().GetBelow<IndividualWareHousePowerstationStatus>();
}

}  // namespace gridwright
