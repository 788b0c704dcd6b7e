/*
 * Keeps the live chains, the links between buildings and the saved maps in step while buildings
 * come and go. Placing a building writes its links first, then the lists, then the numbers,
 * because numbering reads both links and list. Removal undoes links and lists only; the block's
 * record and the renumbering are separate calls. Changes to the saved maps are made before the
 * event is raised, so listeners find them up to date.
 */
#include "state/chains/gameobject_sequence_data.h"

#include <algorithm>

#include "state/chains/sequence_numbering.h"
#include "state/status/live_process_data_checker.h"

namespace gridwright {
namespace {

// Keeps the order of first insertion, which the chains rely on as placement order. The search is
// what makes a second registration harmless.
template <class Item>
void AppendOnce(std::vector<Item>& items, const Item& item) {
  if (std::ranges::find(items, item) == items.end()) items.push_back(item);
}

}  // namespace

int GameobjectSequenceData::UnusedChainNumber() const {
  // The search starts at 2. With chains 1 and 2 live and 3 held only by the saved names, the
  // answer is 4. A chain emptied of its members still counts as taken while its key is in the map.
  int chain = firstSupplyChain + 1;
  while (dictOfGameobject.contains(chain) || dictOfGameobjectCoordinates.Contains(chain) ||
         unrebuilt.HoldsChain(chain)) {
    ++chain;
  }
  return chain;
}

void GameobjectSequenceData::AddSequenceGameobjectDataToDictionary(BuildingData& building,
                                                                   int chain,
                                                                   IndividualBlock* predecessor,
                                                                   Pay pay) {
  IndividualBlock& block = building.GetBlock();
  building.sequenceOfBuilding = chain;
  building.buildingIAmAttachedTo = predecessor;
  if (BuildingData* before = building.Predecessor()) {
    AppendOnce(before->buildingAttachedToMe, &block);
    predecessor->thisBlockData.hasAdjacent = true;
  }

  // Reads the chain number from the building, so that must be set by now.
  AddDataToDictOfGameobjectCoordinatesDict(building, pay);
  AppendOnce(dictOfGameobject[chain], Handle(building));
  RenumberChain(chain);
  // Comes last because it raises the save event: by then the lists and numbers are complete.
  if (pay != Pay::Reload) AddDataToDictOfGameobjectBlockDataDict(block.thisBlockData);
}

void GameobjectSequenceData::AddDataToDictOfGameobjectCoordinatesDict(const BuildingData& building,
                                                                      Pay pay) {
  const int chain = building.sequenceOfBuilding;
  // Tested before the lookup below, since indexing would create the missing chain and so add to
  // the saved map during a reload.
  if (pay == Pay::Reload && !dictOfGameobjectCoordinates.Contains(chain)) return;
  AppendOnce(dictOfGameobjectCoordinates[chain], building.Object().Name());
}

void GameobjectSequenceData::ReplaceInChain(BuildingData& old, BuildingData& replacement) {
  replacement.buildingIAmAttachedTo = old.buildingIAmAttachedTo;
  replacement.buildingAttachedToMe = old.buildingAttachedToMe;
  replacement.sequenceOfBuilding = old.sequenceOfBuilding;
  replacement.subSequenceOfBuilding = old.subSequenceOfBuilding;
  replacement.myBranches = old.myBranches;
  // Swapping in place keeps the placement order. Neighbours link to blocks and not to buildings,
  // so their links still hold for a replacement on the same block.
  std::ranges::replace(dictOfGameobject[old.sequenceOfBuilding], Handle(old), Handle(replacement));
}

void GameobjectSequenceData::DeleteIndieElementFromDictGameObjects(BuildingData& building) {
  if (BuildingData* before = building.Predecessor()) {
    std::erase(before->buildingAttachedToMe, &building.GetBlock());
    before->GetBlock().thisBlockData.hasAdjacent = !before->buildingAttachedToMe.empty();
  }
  std::erase(dictOfGameobject[building.sequenceOfBuilding], Handle(building));
  // Find, unlike indexing, adds no empty entry for a chain that has no saved names.
  if (auto* names = dictOfGameobjectCoordinates.Find(building.sequenceOfBuilding)) {
    std::erase(*names, building.Object().Name());
  }
  OnDataChangedBlockDict.Raise();
}

void GameobjectSequenceData::RenumberChain(int chain) const {
  UpdateSeq_SubSeq_BranchesInSequenceGameobjects(GetGameobjectSeriesUsingSequence(chain));
}

void GameobjectSequenceData::SetAllObjectsInListToChained(BuildingData& consumerStation) {
  Run(CompleteChain(consumerStation));
}

// Takes a handle and not a reference, because the building may be gone by the time the wait is
// over.
Routine GameobjectSequenceData::CompleteChain(Handle<BuildingData> consumerStation) {
  const int chain = consumerStation->sequenceOfBuilding;
  if (LiveProcessDataChecker::Get().isReloadProcessComplete) {
    // The last building is looked up anew at each test, so one that is added during the wait is
    // waited for too. An emptied chain ends the wait.
    co_await Until([this, chain] {
      const BuildingData* last = GetLastElement(chain);
      return last == nullptr || last->GetBlock().thisBlockData.hasInstantiated;
    });
  } else {
    co_await Seconds(0.01);
  }
  if (consumerStation && !consumerStation->Object().IsDoomed()) MarkChainComplete(*consumerStation);
}

// Two passes, because a branch and its way back carry different numbers. For a station on branch 2
// behind a fork, the first pass flags the members of branch 2 and the second walks the links
// through the trunk of branch 0. Branch 1 stays as it was.
void GameobjectSequenceData::MarkChainComplete(const BuildingData& consumerStation) const {
  for (const auto& member : GetGameobjectSeriesUsingSequence(consumerStation.sequenceOfBuilding)) {
    if (member->subSequenceOfBuilding == consumerStation.subSequenceOfBuilding) {
      member->GetBlock().thisBlockData.isChainComplete = true;
    }
  }
  for (const BuildingData* at = &consumerStation; at != nullptr; at = at->Predecessor()) {
    at->GetBlock().thisBlockData.isChainComplete = true;
  }
}

void GameobjectSequenceData::SetAllObjectsInListToUnChained(int chain, int subSequence) const {
  for (const Handle<BuildingData>& member : GetGameobjectSeriesUsingSequence(chain)) {
    // Clearing branch 2 leaves the trunk that it shares with other branches flagged. Branch 0
    // cannot be cleared alone, as 0 stands for the whole chain.
    if (subSequence == 0 || member->subSequenceOfBuilding == subSequence) {
      member->GetBlock().thisBlockData.isChainComplete = false;
    }
  }
}

void GameobjectSequenceData::AddDataToDictOfGameobjectBlockDataDict(const Block& block) {
  // Keyed by coordinates, so a later snapshot of the same block takes the place of the earlier
  // one.
  dictOfGameobjectBlockData.Set(Vector2Serialized::Of(block.coordinates), BlockToSave(block));
  OnDataChangedBlockDict.Raise();
}

void GameobjectSequenceData::DeleteIndieBlocks(GridCoordinate coordinate) {
  dictOfGameobjectBlockData.Erase(Vector2Serialized::Of(coordinate));
  OnDataChangedBlockDict.Raise();
}

void GameobjectSequenceData::AddDataToDictOfGameobjectBlockDataDictForTrees(
    bool isTrees, GridCoordinate coordinate) {
  dictOfGameobjectBlockDataForTrees.Set(Vector2Serialized::Of(coordinate), isTrees);
  OnDataChangedBlockDict.Raise();
}

void GameobjectSequenceData::AddDataToDictOfGameobjectBuildingTypeForConsumers(const Block& block,
                                                                               Pay pay,
                                                                               BuildingType type) {
  ConsumerMap& consumers = dictOfGameobjectForConsumersWithBuildingTypeEnumAsValue;
  const auto key = Vector2Serialized::Of(block.coordinates);
  const int* stored = consumers.Find(key);
  // A missing entry is skipped only on a reload, and a present one only if its type is unchanged.
  // A different type is therefore written even on a reload, and no event is raised without a
  // change.
  if (stored == nullptr ? pay == Pay::Reload : *stored == static_cast<int>(type)) return;
  consumers.Set(key, static_cast<int>(type));
  OnDataChangedConsumerDict.Raise();
}

const Chain& GameobjectSequenceData::GetGameobjectSeriesUsingSequence(int chain) const {
  // The result is a reference, so an unknown chain needs an empty list that outlives the call.
  // Looking it up with find also keeps it from being created.
  static const Chain noChain;
  const auto found = dictOfGameobject.find(chain);
  return found != dictOfGameobject.end() ? found->second : noChain;
}

int GameobjectSequenceData::GetObjectSequenceNumber(const IndividualBlock& block) {
  const BuildingData* const building = block.NetworkBuilding();
  return building != nullptr ? building->sequenceOfBuilding : -1;
}

BuildingData* GameobjectSequenceData::GetLastElement(int chain) const {
  const Chain& members = GetGameobjectSeriesUsingSequence(chain);
  return members.empty() ? nullptr : members.back().Get();
}

Chain GameobjectSequenceData::GetLastElementsForBranchingAndSubSequencing(int chain,
                                                                          const BuildingData& given,
                                                                          int subSequence) const {
  Chain later;
  for (const Handle<BuildingData>& member : GetGameobjectSeriesUsingSequence(chain)) {
    if (member.Get() == &given) {
      // Drops what was gathered before the given building. For members A, B, C, D on branches 0,
      // 1, 2, 1, asking for branch 1 after B gives D alone.
      later.clear();
    } else if (member->subSequenceOfBuilding == subSequence) {
      later.push_back(member);
    }
  }
  return later;
}

}  // namespace gridwright
