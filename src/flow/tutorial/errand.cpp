/*
 * Works out the player's next move towards a goal from the state of the town and the open panels,
 * remembering nothing between calls but what the errand was made with. The public functions bind
 * their arguments to one of the To functions, and calling advise runs it afresh. Where a job is
 * needed, these look for the goal reached, then for a job on offer or under way, then for
 * obstacles, and last for the menu or tap that starts one. Moves are compared by their order in
 * the enum, so Done and Impossible rank above the rest.
 */
#include "flow/tutorial/errand.h"

#include <algorithm>

#include "construction/menu/object_selectors.h"
#include "construction/menu/selectors_activation_manager.h"
#include "construction/placement/placement_rules.h"
#include "flow/tutorial/on_block.h"
#include "interface/canvases/block_canvases.h"
#include "interface/canvases/duo_canvas.h"
#include "interface/canvases/gmsk_canvas.h"
#include "interface/jobs/job_runner.h"
#include "interface/messages/dialogues_data.h"
#include "interface/panels/building_panel.h"
#include "interface/panels/consumer_panel.h"
#include "network/consumers/consumer_building_data.h"
#include "network/health/health_building.h"
#include "network/picker/warehouse_picker.h"
#include "network/power/power_station_working.h"
#include "network/production/consumer_processes_handler.h"
#include "network/routes/warehouse_range.h"
#include "network/stock/stock_holder.h"
#include "network/stock_panel/indiv_warehouse_prefab_parent.h"
#include "network/stock_panel/indiv_warehouse_upgrade_buttons.h"
#include "platform/controls/widgets/button.h"
#include "platform/controls/widgets/slider.h"
#include "state/buildings/building_data.h"
#include "state/chains/gameobject_sequence_data.h"
#include "state/economy/banks.h"
#include "state/status/live_process_data_checker.h"

namespace gridwright::errands {
namespace {

using StockHolder = IndividualWareHousePowerstationStatus;

Advice Use(Move move, const Component& control) { return {move, control.Object()}; }

// Only the move and the reason change: the control and the cell still show the player what to use.
// The reason is a view, so its text has to outlive the advice.
Advice AsDetour(Advice advice, std::string_view reason = {}) {
  advice.move = Move::Detour;
  advice.reason = reason;
  return advice;
}

// A window that covers the town and the build menu.
std::optional<Advice> WindowInTheWay() {
  const auto* const shop = TryFind<IndivWarehousePrefabParent>();
  if (shop != nullptr && shop->IsOpen()) return Use(Move::Detour, *shop->closeButton);
  // An open picker is waited out. Errands with a job of their own try ToSeeThrough before they
  // come here, so the picker for that job gets its own advice instead.
  if (IsPickerOpen()) return Advice{Move::Hold};
  return std::nullopt;
}

Advice ToTap(GridCoordinate cell) {
  if (const auto window = WindowInTheWay()) return *window;
  const Block& block = LessonBlock(cell).thisBlockData;
  if (block.isBusy || block.isTimerActive || LiveProcessDataChecker::Get().isInstantiating) {
    return {Move::Hold};
  }
  return {.move = Move::Tap, .cell = cell};
}

// Null as well while a window covers the panel, so callers fall through to ToTap, which then has
// the window closed or waited out.
const BuildingCanvasDataSetter* OpenPanel(GridCoordinate cell) {
  const auto* const panel = OnBlock<BuildingCanvasDataSetter>(cell);
  const bool isOpen = panel != nullptr &&
                      !panel->Object().Get<AnimControllerBuildingCanvas>().IsHidden() &&
                      !WindowInTheWay();
  return isOpen ? panel : nullptr;
}

// Through the information panel, if the building has one, to a button of its action menu.
Advice ToOrder(GridCoordinate cell, Handle<ui::Button> DuoCanvas::* action) {
  // Tried from the last screen back to the first, so a player who is already part of the way gets
  // the next step and not a repeat.
  if (const auto* menu = OnBlock<DuoCanvas>(cell)) {
    const ui::Button& button = *(menu->*action);
    // A menu chooses its buttons when it opens.
    if (button.Object().IsActive()) return Use(Move::Order, button);
  }
  if (const auto* panel = OpenPanel(cell)) return Use(Move::Actions, *panel->actionButton);
  return ToTap(cell);
}

// Returning the parent offers the whole row and leaves the choice to the player. A repair points
// at the special keys only if the balance covers the price: with 3 keys and a price of 5, the row
// is shown.
Advice ToPay(const GmskCanvas& canvas) {
  const Job& job = canvas.Offered();
  if (job.kind == JobKind::ClearTrees) return Use(Move::Pay, *canvas.gameMoneyButton);
  if (job.kind == JobKind::Repair && SpecialTokenBank::Get().balance >= job.keysPrice) {
    return Use(Move::Pay, *canvas.specialKeysButton);
  }
  return {Move::Pay, canvas.gameMoneyButton->Object().Parent()};
}

Advice ToPickWarehouse(const WarehouseListCanvasScript& picker) {
  const auto& entries = picker.Entries();
  if (entries.empty()) return {Move::PickWarehouse};
  const auto usable = std::ranges::find_if(entries, [](const auto& e) { return e->isStocked; });
  if (usable == entries.end()) return Use(Move::Detour, *picker.cancelButton);
  // The confirming button is advised once it can be pressed; until then the first stocked entry is
  // pointed out.
  const bool isChosen = picker.buildORupgeadeButton->interactable;
  return Use(Move::PickWarehouse, isChosen ? *picker.buildORupgeadeButton : *(*usable)->thisButton);
}

// From the payment canvas on; nothing unless such a job is on offer or under way on the block.
std::optional<Advice> ToSeeThrough(GridCoordinate cell, JobKind kind,
                                   const std::function<bool(BuildingType)>& isWanted = {}) {
  for (const GmskCanvas* canvas : LessonBlock(cell).Object().AllBelow<GmskCanvas>()) {
    const Job* const begun = canvas->Runner().CurrentJob();
    // A job under way goes before the one on offer, so a canvas whose runner is busy is judged by
    // what it is really doing.
    const Job& job = begun != nullptr ? *begun : canvas->Offered();
    if (job.kind != kind || (isWanted && !isWanted(job.type))) continue;
    if (begun == nullptr) return ToPay(*canvas);
    const auto* const picker = OnBlock<WarehouseListCanvasScript>(cell);
    return picker != nullptr ? ToPickWarehouse(*picker) : Advice{Move::Wait};
  }
  return std::nullopt;
}

Advice ToRepair(GridCoordinate cell) {
  const auto* const health = OnBlock<HealthBuilding>(cell);
  if (health == nullptr) return {Move::Impossible};
  if (health->IsHealthy()) return {Move::Done};
  if (const auto job = ToSeeThrough(cell, JobKind::Repair)) return *job;
  return ToOrder(cell, &DuoCanvas::repair_maintainButton);
}

std::optional<Advice> ToRepairChainOf(const BuildingData& building) {
  for (const auto& member : Find<GameobjectSequenceData>().GetGameobjectSeriesUsingSequence(
           building.sequenceOfBuilding)) {
    // Members that are healthy (Done) or cannot be repaired (Impossible) are passed over. The
    // first one left sets the detour, and even a Hold from it becomes a Detour with the hint.
    const Advice repair = ToRepair(member->GetBlock().Coordinates());
    if (repair.move < Move::Done) return AsDetour(repair, repairHint);
  }
  return std::nullopt;
}

Advice ToClearTrees(GridCoordinate cell) {
  if (!LessonBlock(cell).thisBlockData.isTrees) return {Move::Done};
  if (const auto job = ToSeeThrough(cell, JobKind::ClearTrees)) return *job;
  return ToTap(cell);
}

Advice ToStock(GridCoordinate cell, int wanted) {
  const auto* const holder = OnBlock<StockHolder>(cell);
  if (holder == nullptr) return {Move::Impossible};
  // Tested before the bank, so a holder that has enough counts as done even when the bank is
  // empty.
  if (holder->currentStock >= wanted) return {Move::Done};
  const Resource goods = holder->IsPowerHouse() ? Resource::Coal : Resource::BuildingMaterial;
  // The bank has to cover a whole delivery of 50, even when Fuel wants just 1.
  if (BankOf(goods).balance < delivery) return {Move::Impossible};

  const auto* const shop = OnBlock<IndivWarehousePrefabParent>(cell);
  // The block's own shop comes first, because OpenPanel and ToTap both treat an open shop as a
  // window in the way and would have the player close it.
  if (shop != nullptr && shop->IsOpen()) {
    const auto& steppers = shop->Object().Get<IndivWarehouseUpgradeButtons>();
    // With 20 in stock and 50 wanted, the steppers must show at least 30 before the advice turns
    // from AddMore to Pay.
    const bool isEnough = holder->currentStock + steppers.StockAmount() >= wanted;
    return isEnough ? Use(Move::Pay, *steppers.stockBuySKButton)
                    : Use(Move::AddMore, *steppers.stockIncButton);
  }
  if (const auto* panel = OpenPanel(cell)) return Use(Move::Shop, *panel->shopButton);
  return ToTap(cell);
}

// Nothing if a warehouse could send its van with the job's material now.
std::optional<Advice> ToReadySupplies(const Job& job) {
  std::optional<Advice> advice;
  for (const IndividualBlock* block :
       BuildingToWareHouseDataCalculator{}.FindMyWarehouseNeighboursInRangeTimeManaged(
           *job.block)) {
    const Advice restock = ToStock(block->Coordinates(), job.material);
    if (restock.move == Move::Done) {
      if (!OnBlock<StockHolder>(block->Coordinates())->IfIsWarehouseBusy()) return std::nullopt;
      // Waiting for a stocked warehouse replaces a restocking detour found earlier, and the test
      // for empty advice below keeps a later detour from replacing it. Say the first warehouse has
      // 10 of 50 and the second has enough but is busy: the result is Hold.
      advice = Advice{Move::Hold};
    } else if (restock.move != Move::Impossible && !advice) {
      advice = AsDetour(restock, RefusalText(Refusal::NotEnoughMaterial));
    }
  }
  return advice;
}

Advice ToChoose(BuildingType type) {
  using State = SelectorPanel::State;
  if (const auto window = WindowInTheWay()) return *window;
  const auto& menu = Find<SelectorsActivationManager>();
  const bool isConsumer = IsConsumerBuilding(type);
  const SelectorPanel& side = isConsumer ? menu.consumerBuildings : menu.powerSupply;
  const SelectorPanel& other = isConsumer ? menu.powerSupply : menu.consumerBuildings;
  // An extended panel on the other side has to go before this side is opened or chosen from.
  if (other.state == State::Extended) return Use(Move::OpenMenu, *other.retractButton);
  if (side.state == State::Closed) return Use(Move::OpenMenu, *side.defaultButton);
  SceneObject& button = Find<ObjectSelectors>().GetSelectorButton(type)->Object();
  // Consumers get the whole row of buttons, since IsLike accepts whichever of them the player
  // picks.
  return {Move::Choose, isConsumer ? button.Parent() : button};
}

// Any consumer building will do for any other.
bool IsLike(BuildingType type, BuildingType wanted) {
  return IsConsumerBuilding(wanted) ? IsConsumerBuilding(type) : FamilyOf(type) == FamilyOf(wanted);
}

bool Stands(BuildingType type, GridCoordinate cell) {
  if (IsConsumerBuilding(type)) return OnBlock<ConsumerBuildingData>(cell) != nullptr;
  const BuildingData* const building = LessonBlock(cell).NetworkBuilding();
  return building != nullptr && IsLike(building->typeOfBuilding, type);
}

Advice ToBuild(BuildingType type, GridCoordinate cell) {
  if (Stands(type, cell)) return {Move::Done};
  const auto isWanted = [type](BuildingType other) { return IsLike(other, type); };
  // Comes before the site check: a job under way is followed to its end, whatever CheckSite now
  // says of the block.
  if (const auto job = ToSeeThrough(cell, JobKind::Build, isWanted)) return *job;

  IndividualBlock& site = LessonBlock(cell);
  const Refusal refusal = CheckSite(site, type).refusal;
  if (refusal == Refusal::Trees) return AsDetour(ToClearTrees(cell));
  if (refusal == Refusal::ChainUpgrading) return {Move::Hold};
  if (refusal != Refusal::None) return {Move::Impossible};

  const BuildingType chosen = Find<ObjectSelectors>().SelectedBuilding();
  // A fitting building that the player has already selected decides how much material is needed;
  // otherwise the errand's own type does.
  if (const auto supplies = ToReadySupplies(Job::Build(site, isWanted(chosen) ? chosen : type))) {
    return *supplies;
  }
  if (isWanted(chosen)) return ToTap(cell);
  // ToChoose may also answer with a window in the way, as Hold or Detour; both rank below OpenMenu
  // and so get no cell added.
  Advice choice = ToChoose(type);
  // An instruction for the network names the place along with the building.
  if (choice.move >= Move::OpenMenu && !IsConsumerBuilding(type)) choice.cell = cell;
  return choice;
}

// Never gives Done: CollectReward asks its caller about that before it comes here. The order
// matters, since a reward that is ready or a cycle that is running calls for neither repairs nor
// coal.
Advice ToCollect(GridCoordinate consumer, GridCoordinate powerStation) {
  const auto* const production = OnBlock<ConsumerProcessesHandler>(consumer);
  auto* const station = OnBlock<PowerStationWorking>(powerStation);
  if (production == nullptr || station == nullptr || !Stands(BuildingType::ConsumerL1, consumer)) {
    return {Move::Impossible};
  }
  if (production->IsRewardGenerated()) {
    return WindowInTheWay().value_or(
        Use(Move::Collect, *OnBlock<ConsumerDisplayDataSetter>(consumer)->collectRewardButton));
  }
  if (production->IsCycleRunning()) return WindowInTheWay().value_or(Advice{Move::Hold});
  if (const auto repair = ToRepairChainOf(station->Object().Get<BuildingData>())) return *repair;
  // At least 1, since a need of 0 would make ToStock report an empty station as done.
  const int oneBurn = std::max(1, station->GetPowerStationCoalNeedEveryInterval());
  Advice refuel = ToStock(powerStation, oneBurn);
  if (refuel.move == Move::Impossible) return refuel;
  if (refuel.move == Move::Done) return {Move::Hold};
  return AsDetour(refuel, DialoguesData::Get().powerStationNotSufficientStockText);
}

Advice ToRaisePowerLevel(GridCoordinate cell, int levelBefore) {
  const auto* const station = OnBlock<PowerStationWorking>(cell);
  if (station == nullptr) return {Move::Impossible};
  const ui::Slider& slider = *station->powerStationSlider;
  // Tested before the overload, which a change of level may end; the other order could turn a
  // finished errand into an Impossible one.
  if (slider.Value() != levelBefore) return {Move::Done};
  if (!station->IsOverloaded() || slider.Value() == slider.Maximum()) return {Move::Impossible};
  return OpenPanel(cell) != nullptr ? Use(Move::Slide, slider) : ToTap(cell);
}

Advice ToUpgrade(GridCoordinate cell) {
  IndividualBlock& block = LessonBlock(cell);
  if (!Stands(BuildingType::PowerStationL1, cell)) return {Move::Impossible};
  if (block.NetworkBuilding()->myLevel > 1) return {Move::Done};
  // Followed before the overload is looked at, so the advice does not turn Impossible in the
  // middle of an upgrade.
  if (const auto job = ToSeeThrough(cell, JobKind::Upgrade)) return *job;
  if (!block.thisBlockData.isChainComplete || !OnBlock<PowerStationWorking>(cell)->IsOverloaded()) {
    return {Move::Impossible};
  }
  if (const auto repair = ToRepairChainOf(*block.NetworkBuilding())) return *repair;
  if (const auto supplies = ToReadySupplies(Job::Upgrade(block))) return *supplies;
  return ToOrder(cell, &DuoCanvas::upgradeButton);
}

}  // namespace

Errand Repair(GridCoordinate cell) { return {std::bind_front(ToRepair, cell)}; }

Errand ClearTrees(GridCoordinate cell) { return {std::bind_front(ToClearTrees, cell)}; }

Errand Build(BuildingType type, GridCoordinate cell) {
  return {std::bind_front(ToBuild, type, cell)};
}

Errand BuildConsumer(GridCoordinate cell) { return Build(BuildingType::ConsumerMineL1, cell); }

Errand Stock(GridCoordinate warehouse) { return {std::bind_front(ToStock, warehouse, delivery)}; }

Errand Fuel(GridCoordinate powerStation) { return {std::bind_front(ToStock, powerStation, 1)}; }

Errand CollectReward(GridCoordinate consumer, GridCoordinate powerStation,
                     std::function<bool()> isCollected) {
  return {[=, isCollected = std::move(isCollected)] {
    return isCollected() ? Advice{Move::Done} : ToCollect(consumer, powerStation);
  }};
}

Errand RaisePowerLevel(GridCoordinate powerStation) {
  const auto* const station = OnBlock<PowerStationWorking>(powerStation);
  // Read once, when the errand is made, and fixed in the binding. The 0 goes unused while there is
  // no station, as ToRaisePowerLevel then answers Impossible.
  const int level = station != nullptr ? station->PowerStatitionSliderValue() : 0;
  return {std::bind_front(ToRaisePowerLevel, powerStation, level)};
}

Errand Upgrade(GridCoordinate powerStation) { return {std::bind_front(ToUpgrade, powerStation)}; }

}  // namespace gridwright::errands
