/*
 * Marks save files as due when stores change, and writes the due ones when the storage commits.
 * `SetUp` ties the events to the marks, and `Start` adds those of a first launch. `SaveDueFiles`
 * then reads the stores as they stand at that moment, so no event has to carry data. While the
 * saves are held, marks gather and stay.
 */
#include "state/saves/central_data_save_caller.h"

#include <utility>

#include "platform/scene/scene.h"
#include "platform/storage/storage.h"
#include "state/chains/gameobject_sequence_data.h"
#include "state/clock/game_timer_data.h"
#include "state/economy/banks.h"
#include "state/saves/files/save_files.h"
#include "state/saves/game_firsts_init_checker.h"
#include "state/saves/totals.h"
#include "state/stores/building_health_data.h"
#include "state/stores/warehouse_data.h"

namespace gridwright {

void CentralDataSaveCaller::SetUp() {
  auto& registry = Find<GameobjectSequenceData>();
  auto& clock = Find<GameTimerData>();
  using Self = CentralDataSaveCaller;
  // The first half of a pair is a reference, so the table binds to the stores' own events. An
  // event may appear twice to mark two files, as the rank points do.
  const std::pair<Event<>&, void (Self::*)()> triggers[] = {
      {CoalStockBank::Get().OnBalanceChanged, &Self::GetAndSaveAccPtsData},
      {WorkersStockBank::Get().OnBalanceChanged, &Self::GetAndSaveAccPtsData},
      {BuildingMaterialStockBank::Get().OnBalanceChanged, &Self::GetAndSaveAccPtsData},
      {GameMoneyBank::Get().OnBalanceChanged, &Self::GetAndSaveAccPtsData},
      {SpecialTokenBank::Get().OnBalanceChanged, &Self::GetAndSaveAccPtsData},
      // The rank points are among the totals, and a kill must not lose them.
      {RankPointsBank::Get().OnBalanceChanged, &Self::GetAndSaveAccPtsData},
      {RankPointsBank::Get().OnBalanceChanged, &Self::GetAndSaveCurrentRankData},
      {clock.OnTenSecondsPassed, &Self::GetAndSaveAccPtsData},
      {clock.OnTenSecondsPassed, &Self::GetAndSaveConsumerData},
      {registry.OnDataChangedBlockDict, &Self::GetAndSaveBlockData},
      {registry.OnDataChangedBlockDict, &Self::GetAndSaveBlockDataForTrees},
      {registry.OnDataChangedBlockDict, &Self::GetAndSaveSequenceData},
      {registry.OnDataChangedConsumerDict, &Self::GetAndSaveConsumerData},
      {Find<BuildingHealthData>().OnDataChangedHealthDict, &Self::GetAndSaveHealthData},
      {Find<WareHouseData>().OnWareHouseDataChanged, &Self::GetAndSaveWareHouseData},
  };
  for (const auto& [event, save] : triggers) {
    // `save` is captured by value, since the table is gone once `SetUp` returns.
    event.Subscribe(*this, [this, save] { (this->*save)(); });
  }
  Storage::Get().OnCommitting.Subscribe(*this, [this] { SaveDueFiles(); });
}

void CentralDataSaveCaller::Start() {
  auto& checker = Find<GameFirstsInitChecker>();
  // Kept as a copy: the checker's own answer turns false below, while `HoldSaves` must still know
  // that this was a first launch.
  isFirstLaunch = checker.IsFirstStart();
  if (!isFirstLaunch) return;
  // The flag file never needs to say "first start": it reaches the disk with the others, or not.
  for (const File file : {Blocks, Health, Totals, Chains, Stock, Rank, Consumers}) due.set(file);
  // The checker writes the flag file itself, so `Flag` is not among the files marked above.
  checker.SetIsFirstStart(false);
}

namespace {

// With what the reload could not put back, which the live map does not hold.
template <class Map>
void SaveBeside(const Map& live, const UnrebuiltTown& unrebuilt) {
  if (unrebuilt.IsEmpty()) {
    SaveFile<Map>::SaveData(live);
  } else {
    SaveFile<Map>::SaveData(unrebuilt.Beside(live));
  }
}

}  // namespace

void CentralDataSaveCaller::SaveDueFiles() {
  // Leaving here keeps the marks, so what fell due during a hold is written by the first commit
  // after the release.
  if (isHeld || due.none()) return;
  auto& registry = Find<GameobjectSequenceData>();
  const BlockMap& blocks = registry.dictOfGameobjectBlockData;
  const ConsumerMap& consumers = registry.dictOfGameobjectForConsumersWithBuildingTypeEnumAsValue;
  UnrebuiltTown& unrebuilt = registry.unrebuilt;
  // What was kept of a building whose block the player has built on, or of a chain that the player
  // has removed, goes from every map at once.
  const auto stands = [&registry](int chain) {
    return !registry.GetGameobjectSeriesUsingSequence(chain).empty();
  };
  // Both forgetting calls have to run. This one has its own statement, and the other stands left
  // of the `||`, because a true left side would skip a call on the right.
  const bool isTaken = unrebuilt.ForgetTaken(blocks, consumers);
  if (unrebuilt.ForgetRemovedChains(stands) || isTaken) {
    // These are the files written through `SaveBeside`. Forgetting an entry changes their content
    // even when the live stores did not change.
    for (const File file : {Blocks, Chains, Health, Stock, Consumers}) due.set(file);
  }

  // Takes and clears the marks in one step, after the lines above have added theirs. A mark set
  // during the writing below therefore stays for the next commit.
  const auto files = std::exchange(due, {});
  if (files[Totals]) SaveDataSystem::SaveData(GatherTotals());
  if (files[Rank]) SaveDataSystemEnum::SaveData({RankPointsBank::Get().currentRank});
  if (files[Blocks]) SaveBeside(blocks, unrebuilt);
  if (files[Trees]) SaveDataDictionary5::SaveData(registry.dictOfGameobjectBlockDataForTrees);
  if (files[Chains]) SaveBeside(registry.dictOfGameobjectCoordinates, unrebuilt);
  if (files[Health]) SaveBeside(Find<BuildingHealthData>().dictBuildingHealthVec2Ser, unrebuilt);
  if (files[Stock]) SaveBeside(Find<WareHouseData>().indivWareHouseDataDict, unrebuilt);
  if (files[Consumers]) SaveBeside(consumers, unrebuilt);
  if (files[Flag]) {
    SaveDataSystemFirstStartsInit::SaveData({Find<GameFirstsInitChecker>().IsFirstStart()});
  }
}

}  // namespace gridwright
