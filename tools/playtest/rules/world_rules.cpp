/*
 * Inspects the running town for contradictions and returns one line for each. BrokenRules makes an
 * Inspection, whose Run goes through chains, buildings, blocks, stock holders, saved maps, jobs
 * and banks. The checks report through Expect, which adds to a shared list and lets the pass go
 * on, so one call can return many breaches. They also share the chain registry, the job runners
 * found at the start and a count of built-on blocks, which the block checks must finish before the
 * saved maps are compared with it.
 */
#include "playtest/rules/world_rules.h"

#include <algorithm>
#include <cstdlib>

#include "interface/jobs/job_runner.h"
#include "network/consumers/consumer_building_data.h"
#include "network/health/health_building.h"
#include "network/stock/stock_holder.h"
#include "network/vans/warehouse_garage.h"
#include "platform/scene/scene.h"
#include "state/blocks/grid.h"
#include "state/blocks/individual_block.h"
#include "state/chains/gameobject_sequence_data.h"
#include "state/economy/banks.h"
#include "state/status/live_process_data_checker.h"
#include "state/stores/building_health_data.h"
#include "state/stores/warehouse_data.h"

namespace gridwright {
namespace {

using enum BuildingFamily;
using StockHolder = IndividualWareHousePowerstationStatus;

// Any pair not named here is refused, so a substation cannot hang straight from another
// substation, and a power station or warehouse cannot hang from anything.
bool MayHangFrom(BuildingFamily family, BuildingFamily predecessor) {
  if (family == SubStation) return predecessor == PowerStation || predecessor == PowerLine;
  if (family == PowerLine) return predecessor == SubStation || predecessor == PowerLine;
  return family == ConsumerStation && predecessor == SubStation;
}

// The question is put for the whole chain, so the answer is the same for every building that
// shares its number.
bool IsUpgrading(const BuildingData& building) {
  return LiveProcessDataChecker::Get().IsUpgrading(building.sequenceOfBuilding);
}

// Good for a single Run, which gives the list of breaches away and leaves builtOn counted; a
// second one would add the same blocks again.
class Inspection {
 public:
  std::vector<std::string> Run() {
    for (const auto& [number, chain] : registry.dictOfGameobject) CheckChain(number, chain);
    for (const BuildingData* building : FindAll<BuildingData>()) {
      CheckLinks(*building);
      CheckFlags(*building);
      CheckCurrent(*building);
    }
    for (const IndividualBlock* block : Find<Grid>().Blocks()) CheckBlock(*block);
    for (const StockHolder* holder : FindAll<StockHolder>()) CheckStock(*holder);
    CheckSavedMaps();
    CheckJobs();
    for (int bank = 0; bank < resourceCount; ++bank) {
      Expect(BankOf(static_cast<Resource>(bank)).balance >= 0, "a bank", "is overdrawn");
    }
    // A plain return of a member would copy the list.
    return std::move(breaches);
  }

 private:
  // Hands the condition back, so that a caller can stop before it uses what has just failed the
  // test.
  bool Expect(bool holds, std::string_view subject, std::string_view otherwise) {
    if (!holds) breaches.push_back(std::string(subject) + ' ' + std::string(otherwise));
    return holds;
  }

  // The object's name is looked up only for a breach.
  bool Expect(bool holds, const Component& subject, std::string_view otherwise) {
    return holds || Expect(false, subject.Object().Name(), otherwise);
  }

  // Idle runners have no current job and are passed over, so a test may take its job by reference.
  template <class Test>
  bool AnyJob(Test test) const {
    return std::ranges::any_of(runners, [&](const JobRunner* runner) {
      return runner->CurrentJob() != nullptr && test(*runner->CurrentJob());
    });
  }

  void CheckChain(int number, const Chain& chain) {
    std::vector<std::string> names;
    for (auto member = chain.begin(); member != chain.end(); ++member) {
      // A member that has gone cannot be read, so the rest of this chain is left unchecked, its
      // saved names included.
      if (!Expect(*member && (*member)->IsLive(), "a chain", "lists what has gone")) return;
      const BuildingData& building = **member;
      names.push_back(building.Object().Name());
      Expect(building.sequenceOfBuilding == number, building, "is listed in another chain");
      const bool isHead = building.Family() == PowerStation || building.Family() == WareHouse;
      // Fails both for a head further down the list and for a list that begins with something
      // else.
      Expect(isHead == (member == chain.begin()), building, "is out of place in its chain");
      // The search ends before the member itself, so a list must run from feeder to fed. In
      // station, substation, line, the line could name either of the first two here; CheckLinks
      // then refuses the station by its family.
      Expect(isHead || std::find(chain.begin(), member, Handle(building.Predecessor())) != member,
             building, "hangs from no earlier member of its chain");
    }
    // The saved names must match in order as well as in content. A chain without a saved entry
    // passes only if it is empty.
    const auto* const saved = registry.dictOfGameobjectCoordinates.Find(number);
    Expect(saved != nullptr ? *saved == names : names.empty(), "a chain", "is saved differently");
  }

  void CheckLinks(const BuildingData& building) {
    const IndividualBlock& block = building.GetBlock();
    // Counting, rather than finding, also catches a building that is listed twice.
    Expect(
        std::ranges::count(registry.GetGameobjectSeriesUsingSequence(building.sequenceOfBuilding),
                           &building, &Handle<BuildingData>::Get) == 1,
        building, "is not in its chain exactly once");
    // Links are kept at both ends. This looks from the feeder to the fed, and the count further
    // down looks back.
    for (const IndividualBlock* next : building.buildingAttachedToMe) {
      const BuildingData* const fed = next->NetworkBuilding();
      Expect(fed != nullptr && fed->Predecessor() == &building, building, "has a dead link");
    }
    Expect(building.Family() != PowerLine || building.buildingAttachedToMe.size() <= 1, building,
           "forks");
    // Heads have no predecessor and are done here. Another building without one has already been
    // reported by CheckChain.
    const BuildingData* const before = building.Predecessor();
    if (before == nullptr) return;
    // The distances along both axes must add up to one: {5, 0} and {5, -1} give 0 + 1, while the
    // diagonal {6, -1} gives 2 and fails.
    const GridCoordinate apart = block.Coordinates() - before->GetBlock().Coordinates();
    Expect(std::abs(apart.x) + std::abs(apart.y) == 1 &&
               MayHangFrom(building.Family(), before->Family()),
           building, "hangs from what cannot feed it");
    Expect(std::ranges::count(before->buildingAttachedToMe, &block) == 1, building,
           "is unknown to its predecessor");
    // Levels are taken from the blocks' records, not from typeOfBuilding, which may lag behind
    // during an upgrade. Consumer stations are exempt.
    Expect(building.Family() == ConsumerStation ||
               LevelOf(block.thisBlockData.buildingType) ==
                   LevelOf(before->GetBlock().thisBlockData.buildingType),
           building, "is not of its chain's level");
  }

  void CheckFlags(const BuildingData& building) {
    const Block& record = building.GetBlock().thisBlockData;
    const BuildingType type = building.typeOfBuilding;
    // While its chain is upgrading, a building may still have the old type when its block already
    // records the next one. Only that one step ahead is allowed.
    Expect(record.buildingType == type ||
               (IsUpgrading(building) && record.buildingType == UpgradedType(type)),
           building, "is not the type that its block records");
    Expect(building.Object().Name() == BuildingName(type, record.coordinates), building,
           "is misnamed");
    Expect(record.hasAdjacent == !building.buildingAttachedToMe.empty(), building,
           "has a wrong successor flag");
    // Compared with the block's type, so during an upgrade the saved record has to move together
    // with the block.
    const BlockToSave* const saved =
        registry.dictOfGameobjectBlockData.Find(Vector2Serialized::Of(record.coordinates));
    Expect(saved != nullptr && saved->typeOfBuilding == record.buildingType, building,
           "is not in the saved blocks");
  }

  // Walks from a live consumer station back to the head of its chain. A broken building on another
  // branch is not on that path and does not count.
  void CheckCurrent(const BuildingData& building) {
    const auto healthOf = [](const BuildingData* of) {
      return &of->Object().Get<HealthBuilding>();
    };
    if (building.Family() != ConsumerStation || !healthOf(&building)->IsCurrentFlowing()) return;
    for (const BuildingData* at = &building; at != nullptr; at = at->Predecessor()) {
      Expect(healthOf(at)->IsHealthy(), *at, "carries current while broken");
    }
  }

  void CheckBlock(const IndividualBlock& block) {
    const Block& record = block.thisBlockData;
    if (record.isBusy || record.isTimerActive) CheckHeldBlock(block);
    const BuildingFamily family = FamilyOf(record.buildingType);
    // The family fixes all of these flags at once, so no two of the five can be set together. A
    // free block may not keep a successor or a complete chain either.
    Expect(record.isOccupied == (family != None) &&
               record.hasPowerStation == (family == PowerStation) &&
               record.hasSubStation == (family == SubStation) &&
               record.hasPowerLine == (family == PowerLine) &&
               record.hasWarehouse == (family == WareHouse) &&
               record.hasConsumerStation == (family == ConsumerStation) &&
               (record.isOccupied || !(record.hasAdjacent || record.isChainComplete)),
           block, "has flags that contradict one another");
    // A consumer can stand alone or share its block with a consumer station. Sharing gives 1 + 1 =
    // 2 children, yet the block is counted once in builtOn. A consumer station without a consumer
    // fails, as does any other network building beside one.
    if (record.isOccupied || record.isConsumer) {
      ++builtOn;
      Expect(block.Slot().ChildCount() == int{record.isOccupied} + int{record.isConsumer} &&
                 record.isOccupied == (block.NetworkBuilding() != nullptr) && !record.isTrees &&
                 (!record.isOccupied || record.isConsumer == (family == ConsumerStation)),
             block, "does not hold what its flags say");
    }
  }

  // Two things excuse a held block: a job of its own, or an upgrade of its chain that has not
  // started a timer here. A running timer needs the job.
  void CheckHeldBlock(const IndividualBlock& block) {
    const BuildingData* const building = block.NetworkBuilding();
    const bool isSite = AnyJob([&](const Job& job) { return job.block == &block; });
    const bool isReserved =
        building != nullptr && IsUpgrading(*building) && !block.thisBlockData.isTimerActive;
    Expect(isSite || isReserved, block, "is held without a job");
  }

  void CheckStock(const StockHolder& holder) {
    Expect(holder.currentStock >= 0, holder, "is overdrawn");
    Expect(holder.currentStock <= holder.totalCapacity, holder, "holds more than it has room for");
    // Holders without a garage have no van, so the remaining rules do not apply to them.
    const auto* const garage = holder.Object().Try<WarehouseGarage>();
    if (garage == nullptr) return;
    const bool isUsed = std::ranges::count(runners, &holder, &JobRunner::Supplier) > 0;
    Expect(isUsed || !garage->vehicleSent, holder, "has its van out without a job");
    Expect(isUsed || !holder.IfIsWarehouseBusy(), holder, "is busy without a job");
    // Holds in one direction only: a holder may be busy while its van is at home.
    Expect(!garage->vehicleSent || holder.IfIsWarehouseBusy(), holder, "is free with its van out");
  }

  // What was left behind in a map would haunt the next building on its block.
  template <class Map, class Test>
  void CheckSavedMap(const Map& map, std::string_view otherwise, Test belongs) {
    for (const auto& [key, value] : map) {
      const IndividualBlock* const block = Find<Grid>().BlockAt({key.GridX(), key.GridY()});
      // The next line reads the block, so a key that leads to no cell is reported and skipped.
      if (!Expect(block != nullptr, "a cell without a block", otherwise)) continue;
      Expect(belongs(block->thisBlockData, value), *block, otherwise);
    }
  }

  void CheckSavedMaps() {
    CheckSavedMap(registry.dictOfGameobjectBlockData, "has a stale saved record",
                  [](const Block& now, const BlockToSave& saved) {
                    return saved.typeOfBuilding == now.buildingType &&
                           saved.ToBlock().isTimerActive == now.isTimerActive;
                  });
    CheckSavedMap(Find<BuildingHealthData>().dictBuildingHealthVec2Ser, "has a stale saved health",
                  [](const Block& now, HealthRecord) { return now.isOccupied; });
    CheckSavedMap(
        Find<WareHouseData>().indivWareHouseDataDict, "has a stale saved stock",
        [](const Block& now, StockRecord) { return now.hasWarehouse || now.hasPowerStation; });
    const ConsumerMap& consumers = registry.dictOfGameobjectForConsumersWithBuildingTypeEnumAsValue;
    CheckSavedMap(consumers, "has a stale saved consumer",
                  [](const Block& now, int) { return now.isConsumer; });
    // The map's entries were just matched to consumer blocks; equal numbers now rule out a
    // consumer in the scene that has no entry.
    Expect(FindAll<ConsumerBuildingData>().size() == consumers.size(), "a consumer",
           "is not saved");
    // Consumer stations are left out because their block is already counted through its consumer.
    // A power station, a substation, a joined consumer and a lone one fill 4 blocks, and 2 + 2
    // gives the same.
    const auto buildings = FindAll<BuildingData>();
    const auto onOwnBlock = std::ranges::count_if(
        buildings, [](const BuildingData* one) { return one->Family() != ConsumerStation; });
    Expect(builtOn == onOwnBlock + std::ssize(consumers), "a building", "stands on a free block");
  }

  void CheckJobs() {
    // A chain left marked without a job would make IsUpgrading excuse wrong types and held blocks,
    // so the mark itself has to be justified.
    for (const int chain : LiveProcessDataChecker::Get().isSequenceUpgradingDict) {
      Expect(AnyJob([&](const Job& job) {
               return job.kind == JobKind::Upgrade && job.chain == chain;
             }),
             "a chain", "is being upgraded without a job");
    }
  }

  const GameobjectSequenceData& registry = Find<GameobjectSequenceData>();
  // Gathered once at construction, so an Inspection must not be kept beyond the moment it
  // describes.
  const std::vector<JobRunner*> runners = FindAll<JobRunner>();
  int builtOn = 0;
  std::vector<std::string> breaches;
};

}  // namespace

std::vector<std::string> BrokenRules() { return Inspection().Run(); }

}  // namespace gridwright
