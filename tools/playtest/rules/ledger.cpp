/*
 * Keeps books on one launch by comparing what stands on the grid before and after a stretch of
 * frames. Observe runs after a frame and collects evidence: prices on show, labels under the
 * finger, and whether something changed. Balance then takes a new snapshot, lets Compare turn
 * differences into purchases, and has Settle match each with an offer and a charge. What Settle
 * leaves over goes to SettleOtherCharges, so the order of these steps matters.
 */
#include "playtest/rules/ledger.h"

#include <fmt/format.h>

#include <algorithm>

#include "construction/removal/delete_building_handler.h"
#include "interface/canvases/gmsk_canvas.h"
#include "network/consumers/consumer_building_data.h"
#include "network/health/health_building.h"
#include "network/production/consumer_processes_handler.h"
#include "network/stock/stock_holder.h"
#include "platform/controls/input/finger.h"
#include "platform/controls/widgets/label.h"
#include "platform/scene/scene.h"
#include "state/blocks/individual_block.h"
#include "state/chains/gameobject_sequence_data.h"
#include "state/economy/banks.h"
#include "state/status/live_process_data_checker.h"
#include "state/stores/warehouse_data.h"
#include "state/text/money_converter.h"

namespace gridwright {
namespace {

// Indexed by JobKind in Settle, so the names must stay in the order of that enum.
constexpr const char* tallyNames[] = {"clearings", "builds", "repairs", "maintenances", "upgrades"};

// A label may show a price as plain digits or in the currency format, and either will do.
bool Shows(const std::string& label, int amount) {
  return label == std::to_string(amount) || label == MoneyConverter::FormatCurrency(amount);
}

}  // namespace

// The events go with the launch, as this ledger does.
Ledger::Ledger(Tally& tally) : tally(tally), holdings(CurrentHoldings()) {
  WatchBank(Pay::Money);
  WatchBank(Pay::Keys);
  // The subscriptions capture this, so the ledger must not move, nor go while the publishers can
  // still raise their events.
  const auto noteChange = [this] { hasChanged = true; };
  Find<GameobjectSequenceData>().OnDataChangedBlockDict.Subscribe(noteChange);
  Find<WareHouseData>().OnWareHouseDataChanged.Subscribe(noteChange);
  Find<DeleteBuildingHandler>().OnBuildingRemoved.Subscribe(
      [this](SceneObject& building) { removed.insert(BlockOf(building)->Coordinates()); });
}

void Ledger::WatchBank(Pay pay) {
  Bank& bank = BankOf(pay == Pay::Keys ? Resource::SpecialKeys : Resource::GameMoney);
  balances[&bank] = bank.balance;
  bank.OnBalanceChanged.Subscribe([this, pay, &bank] {
    // Only a fall is a charge: from 500 to 380 notes 120, while a rise just updates the known
    // balance.
    const int before = std::exchange(balances[&bank], bank.balance);
    if (bank.balance < before) charges.push_back({pay, before - bank.balance});
  });
}

bool Ledger::Observe() {
  // A balance that a scenario has written is no payment.
  for (auto& [bank, balance] : balances) balance = bank->balance;
  for (const GmskCanvas* canvas : FindAll<GmskCanvas>()) {
    // Rewritten while the canvas is there and kept after it closes, because the job is settled
    // later, when its result appears on the grid.
    offers[canvas->Offered().block->Coordinates()] = {canvas->Offered(), canvas->moneyCost->Text(),
                                                      canvas->keysCost->Text()};
  }
  // Labels are collected while the button is held, since the press may change or remove them
  // before the charge is looked at.
  if (const SceneObject* pressed = ui::Finger::Get().Selected()) {
    for (const auto* label : pressed->AllBelow<ui::Label>()) pressedLabels.insert(label->Text());
  }
  const auto rewards = std::ranges::count_if(FindAll<ConsumerProcessesHandler>(),
                                             &ConsumerProcessesHandler::IsRewardGenerated);
  if (std::exchange(rewardsOnOffer, rewards) != rewards) hasChanged = true;
  // The exchange stands on the left so that the flag is reset even when charges alone would give
  // true.
  return std::exchange(hasChanged, false) || !charges.empty();
}

Ledger::Holdings Ledger::CurrentHoldings() {
  Holdings now;
  for (const BuildingData* building : FindAll<BuildingData>()) {
    // A consumer and a building share one entry per cell; whichever pass comes first creates it,
    // and the parts it does not set keep their empty defaults.
    Holding& holding = now[building->GetBlock().Coordinates()];
    holding.building = building->GetBlock().thisBlockData.buildingType;
    holding.chain = building->sequenceOfBuilding;
    holding.health = building->Object().Get<HealthBuilding>().GetHealth();
    if (const auto* holder = building->Object().Try<IndividualWareHousePowerstationStatus>()) {
      holding.stock = holder->currentStock;
      holding.capacity = holder->totalCapacity;
    }
  }
  for (const ConsumerBuildingData* consumer : FindAll<ConsumerBuildingData>()) {
    Holding& holding = now[BlockOf(consumer->Object())->Coordinates()];
    holding.consumer = consumer->typeOfThisConsumer;
    holding.hasReward = consumer->Object().Get<ConsumerProcessesHandler>().IsRewardGenerated();
  }
  return now;
}

std::vector<std::string> Ledger::Balance() {
  Holdings before = std::exchange(holdings, CurrentHoldings());
  // Cells that are gone are compared with an empty holding. The next loop covers the rest, where
  // before[cell] supplies an empty holding for a new cell, so each cell is compared once.
  for (const auto& [cell, holding] : before) {
    if (!holdings.contains(cell)) Compare(cell, holding, {});
  }
  for (const auto& [cell, holding] : holdings) Compare(cell, before[cell], holding);
  for (auto offer = offers.begin(); offer != offers.end();) {
    // The iterator moves on before Settle is called, because Settle takes this entry out of the
    // map.
    const auto& [cell, shown] = *offer++;
    if (shown.job.kind == JobKind::ClearTrees && !shown.job.block->thisBlockData.isTrees) {
      Settle(cell, JobKind::ClearTrees, BuildingType::Null);
    }
  }
  // A delivery in the same frame hides what was taken.
  if (materialMissing > 0 || (materialMissing < 0 && deliveries == 0)) {
    // Positive when warehouses lost more than the settled jobs asked for: 40 taken for a job of 30
    // leaves 10. A negative rest is accepted only beside a delivery, which may have refilled the
    // stock before it was seen.
    mismatches.push_back(fmt::format("the material taken is off by {}", materialMissing));
  }
  // Must follow the comparisons, which strike out the charges that belong to jobs.
  SettleOtherCharges();
  removed.clear();
  materialMissing = 0;
  deliveries = 0;
  return std::exchange(mismatches, {});
}

void Ledger::Compare(GridCoordinate cell, const Holding& was, const Holding& is) {
  using enum BuildingFamily;
  if (is.consumer != was.consumer) Settle(cell, JobKind::Build, is.consumer);
  if (is.hasReward && !was.hasReward) ++deliveries;
  const BuildingFamily family = FamilyOf(is.building);
  if (was.building == BuildingType::Null) {
    if (family != None) Settle(cell, JobKind::Build, is.building);
    return;
  }
  // Another family or chain means that the old building is gone, even if a new one already stands
  // there. That is a mismatch unless the removal event named the cell.
  if (family != FamilyOf(was.building) || is.chain != was.chain) {
    if (!removed.contains(cell))
      mismatches.push_back(BuildingName(was.building, cell) + " is lost");
    ++tally["removals"];
    return;
  }
  if (is.stock > was.stock || is.capacity > was.capacity) ++deliveries;
  // Only a fall in a warehouse's stock counts as material; a power station's falling stock does
  // not.
  if (family == WareHouse) materialMissing += std::max(0, was.stock - is.stock);
  if (is.building == was.building) {
    // Health that rises while the chain is being upgraded belongs to the upgrade and is not
    // settled as a repair.
    if (is.health > was.health && !LiveProcessDataChecker::Get().IsUpgrading(is.chain))
      Settle(cell, JobKind::Repair, is.building);
  } else if (is.building != UpgradedType(was.building)) {
    mismatches.push_back(BuildingName(was.building, cell) + " changed its level");
  } else if (family == PowerStation) {
    // An upgrade is offered under the level it starts from, so the old type is passed on.
    Settle(cell, JobKind::Upgrade, was.building);
  } else if (family == WareHouse) {
    // There is no offer to settle for a warehouse's new level, so it counts as a delivery and its
    // charge is left to SettleOtherCharges.
    ++deliveries;
    ++tally["warehouse upgrades"];
  }
}

void Ledger::Settle(GridCoordinate cell, JobKind kind, BuildingType type) {
  // The offer is taken out whatever the outcome, so it can cover one result only; a second one
  // needs the canvas to show the price again.
  const auto entry = offers.extract(cell);
  const auto report = [&](std::string_view what) {
    mismatches.push_back(fmt::format("{} on {} {}", NameOf(type), BlockName(cell), what));
  };
  if (!entry) return report("was never offered");
  const Offer& offer = entry.mapped();
  // On the grid a maintenance looks like a repair, a mere rise in health, so the two are matched
  // as one. The tally below still uses the offered kind and keeps them apart.
  const JobKind offered = offer.job.kind == JobKind::Maintain ? JobKind::Repair : offer.job.kind;
  if (offered != kind || offer.job.type != type) return report("is not what was offered");
  const auto charge = std::ranges::find_if(charges, [&](Charge one) {
    return one.amount == offer.job.Price(one.pay) &&
           Shows(one.pay == Pay::Keys ? offer.keys : offer.money, one.amount);
  });
  if (charge == charges.end()) return report("was not charged at the price shown");
  // Just this one charge is struck out; a second of the same amount must find a purchase of its
  // own.
  charges.erase(charge);
  materialMissing -= offer.job.material;
  ++tally[tallyNames[static_cast<int>(offer.job.kind)]];
}

void Ledger::SettleOtherCharges() {
  for (const Charge charge : std::exchange(charges, {})) {
    const auto isItsPrice = [&](const std::string& label) { return Shows(label, charge.amount); };
    // A charge of 250 passes if something was delivered and a pressed label read 250 in either
    // form. One delivery can cover several charges.
    if (deliveries == 0 || std::ranges::none_of(pressedLabels, isItsPrice)) {
      mismatches.push_back(fmt::format("a charge of {} {} bought nothing at that price",
                                       charge.amount, charge.pay == Pay::Keys ? "keys" : "money"));
    }
    ++tally["other purchases"];
  }
}

}  // namespace gridwright
