/*
 * Builds the Job values that are offered to the player, priced for money and keys alike, so that
 * choosing how to pay needs no new lookup. Include adds one building at a time to the sums: a
 * single one for Build and Upkeep, each member of the chain for Upgrade. NeedsVan and Title work
 * from the kind and type alone.
 */
#include "interface/jobs/job.h"

#include "network/health/health_building.h"
#include "platform/scene/scene.h"
#include "state/chains/gameobject_sequence_data.h"
#include "state/economy/price_list.h"
#include "state/economy/saturate.h"

namespace gridwright {
namespace {

using PriceOf = int (PriceList::*)(BuildingType) const;

// Adds one building's prices and time to the job's.
void Include(Job& job, BuildingType type, PriceOf priceOf) {
  // Saturating, so that the sum over a long chain cannot wrap round to a negative price.
  job.moneyPrice = SaturatingAdd(job.moneyPrice, (PriceListFor(Pay::Money).*priceOf)(type));
  job.keysPrice = SaturatingAdd(job.keysPrice, (PriceListFor(Pay::Keys).*priceOf)(type));
  job.seconds += GetWaitTime(type);
}

}  // namespace

Job Job::ClearTrees(IndividualBlock& block) {
  return {.kind = JobKind::ClearTrees,
          .block = &block,
          .moneyPrice = PriceListFor(Pay::Money).GetCostForClearingTrees(),
          .keysPrice = PriceListFor(Pay::Keys).GetCostForClearingTrees()};
}

Job Job::Build(IndividualBlock& block, BuildingType type) {
  Job job{.kind = JobKind::Build, .block = &block, .type = type};
  Include(job, type, &PriceList::GetCostForBuildingInstantiation);
  // NeedsVan reads the kind and the type, so both are set before it is asked. For a warehouse the
  // material stays 0.
  if (job.NeedsVan()) job.material = GetStockRequired(type);
  return job;
}

// The block must have a network building. Its health is read once, and the resulting kind settles
// which price list function is used.
Job Job::Upkeep(IndividualBlock& block) {
  const BuildingData& building = *block.NetworkBuilding();
  const bool isBroken = !building.Object().Get<HealthBuilding>().IsHealthy();
  Job job{.kind = isBroken ? JobKind::Repair : JobKind::Maintain,
          .block = &block,
          .type = building.typeOfBuilding};
  Include(
      job, job.type,
      isBroken ? &PriceList::GetCostForBuildingRepair : &PriceList::GetCostForBuildingMaintenance);
  return job;
}

Job Job::Upgrade(IndividualBlock& block) {
  // The countdown and its warehouse are kept on the head of the chain: the one building whose
  // record never names a predecessor in the same two fields.
  const BuildingData* head = block.NetworkBuilding();
  while (const BuildingData* predecessor = head->Predecessor()) head = predecessor;
  // Whichever member's block was passed in, head is now the building without a predecessor, so the
  // same chain gives the same job. JobRunner::Check relies on that when it builds the job again to
  // compare prices.
  Job job{.kind = JobKind::Upgrade,
          .block = &head->GetBlock(),
          .type = head->typeOfBuilding,
          .chain = head->sequenceOfBuilding};
  for (const auto& member :
       Find<GameobjectSequenceData>().GetGameobjectSeriesUsingSequence(job.chain)) {
    // Members priced at 100, 150 and 200 make a job of 450, and their times and materials add up
    // likewise.
    Include(job, member->typeOfBuilding, &PriceList::GetCostForBuildingInstantiationUpgrade);
    job.material += GetStockRequired(member->typeOfBuilding);
  }
  return job;
}

bool Job::NeedsVan() const {
  return kind == JobKind::Upgrade ||
         (kind == JobKind::Build && FamilyOf(type) != BuildingFamily::WareHouse);
}

std::string Job::Title() const {
  if (kind == JobKind::ClearTrees) return "Clean";
  if (kind == JobKind::Build || type == BuildingType::ConsumerL1) {
    return std::string(TitleOf(FamilyOf(type)));
  }
  const std::string name = NameOf(type);
  // Cuts the name at its last capital L, so an ending such as L2 is dropped. A name without one
  // stays whole, because rfind then returns npos.
  return name.substr(0, name.rfind('L'));
}

}  // namespace gridwright
