/*
 * Creates buildings by three routes: an order that is checked and charged, a rebuild that checks
 * only the ground, and a swap for an upgrade that checks and charges nothing. The first two share
 * Place, which creates, marks, hastens and registers in that order. All three share Create, which
 * sets the name, height and turn before the building starts.
 */
#include "construction/placement/objects_instantiator.h"

#include "construction/menu/object_selectors.h"
#include "construction/payment.h"
#include "construction/placement/block_marks.h"
#include "construction/placement/building_rise.h"
#include "construction/placement/placement_rules.h"
#include "construction/wires/wire_and_navigation.h"
#include "state/blocks/individual_block.h"
#include "state/chains/gameobject_sequence_data.h"
#include "state/economy/price_list.h"

namespace gridwright {
namespace {

int PriceOf(const BuildOrder& order) {
  return PriceListFor(order.pay).GetCostForBuildingInstantiation(order.type);
}

// A building on a plot faces its driveway, as far as half a turn can make it.
bool FacesAway(const IndividualBlock& block, BuildingType type) {
  if (!block.thisBlockData.isBuildingBlock || type == BuildingType::ConsumerL1) return false;
  const IndividualBlock* const driveway = DrivewayOf(block);
  // Only a driveway at (0, 1) calls for the half turn; one at (0, -1), (1, 0) or (-1, 0) leaves
  // the building as its template has it.
  return driveway != nullptr && driveway == block.Neighbour({0, 1});
}

void FuilfilFastOrSlowInstantiation(SceneObject& building, BuildingType type, Pay pay) {
  if (!IsNetworkBuilding(type) || FamilyOf(type) == BuildingFamily::WareHouse) return;
  auto& rise = building.Get<BuildingRise>();
  // Keys skip the climb but keep any time to settle, while an uncharged building is marked as
  // risen at once.
  if (pay == Pay::Keys) rise.CancelWaitTime();
  if (!IsCharged(pay)) rise.ShortenWaitTime();
}

void Register(BuildingData& building, const BuildOrder& order, IndividualBlock* predecessor) {
  auto& registry = Find<GameobjectSequenceData>();
  // A building with a predecessor joins that chain and ignores order.chain. Without one,
  // UnusedChainNumber() is called even when order.chain holds a number, since value_or evaluates
  // its argument first.
  const int chain = predecessor != nullptr ? predecessor->NetworkBuilding()->sequenceOfBuilding
                                           : order.chain.value_or(registry.UnusedChainNumber());
  registry.AddSequenceGameobjectDataToDictionary(building, chain, predecessor, order.pay);
  if (predecessor != nullptr) building.Object().Get<WireAndNavigation>().CheckForRotation();
  if (order.type == BuildingType::ConsumerL1) registry.SetAllObjectsInListToChained(building);
}

}  // namespace

Placement ObjectsInstantiator::InstantiateObject(const BuildOrder& order) {
  const SiteVerdict site = CheckSite(*order.block, order.type);
  if (site.refusal != Refusal::None) return {site.refusal};
  // The site is checked before this, so a refused site costs nothing, and after the charge no step
  // refuses.
  if (!TryToCharge(order.pay, PriceOf(order))) return {ShortOf(order.pay)};

  SceneObject& building = Place(order, site.predecessor);
  Find<ObjectSelectors>().NoteBuilt(*order.block);
  return {Refusal::None, &building};
}

Placement ObjectsInstantiator::Rebuild(const BuildOrder& order, IndividualBlock* predecessor) {
  const Refusal refusal = CheckGround(*order.block, order.type);
  if (refusal != Refusal::None) return {refusal};
  return {Refusal::None, &Place(order, predecessor)};
}

void ObjectsInstantiator::Replace(BuildingData& old, BuildingType type, Pay pay) {
  IndividualBlock& block = old.GetBlock();
  // Reset before the hastening below, which may set it again straight away.
  block.thisBlockData.hasInstantiated = false;
  SceneObject& building = Create(block, type);
  building.SetLocalRotation(old.Object().LocalRotation());
  FuilfilFastOrSlowInstantiation(building, type, pay);
  // The old building has to last until here, since the turn and the links are taken from it.
  Find<GameobjectSequenceData>().ReplaceInChain(old, building.Get<BuildingData>());
  old.Object().Discard();
}

SceneObject& ObjectsInstantiator::Place(const BuildOrder& order, IndividualBlock* predecessor) {
  IndividualBlock& block = *order.block;
  SceneObject& building = Create(block, order.type);
  // MarkBuilt clears hasInstantiated, so hastening the building before this would lose the mark.
  MarkBuilt(block, order.type, predecessor);
  FuilfilFastOrSlowInstantiation(building, order.type, order.pay);
  if (auto* const data = building.Try<BuildingData>()) {
    Register(*data, order, predecessor);
  } else {
    // A building without BuildingData joins no chain and is stored with its block, pay and type
    // instead.
    Find<GameobjectSequenceData>().AddDataToDictOfGameobjectBuildingTypeForConsumers(
        block.thisBlockData, order.pay, order.type);
  }
  return building;
}

SceneObject& ObjectsInstantiator::Create(IndividualBlock& block, BuildingType type) {
  // at() throws for a type that has no template, so each type that can be placed needs an entry.
  return Spawn(templates.at(type), block.Slot(), [&](SceneObject& building) {
    // Removal finds the building's health record by this name.
    building.SetName(BuildingName(type, block.Coordinates()));
    const float height =
        IsNetworkBuilding(type) ? BuildingRise::sunkHeight : BuildingRise::standingHeight;
    building.SetLocalPosition({0, height, 0});
    if (FacesAway(block, type)) building.SetLocalEuler({0, 180, 0});
  });
}

}  // namespace gridwright
