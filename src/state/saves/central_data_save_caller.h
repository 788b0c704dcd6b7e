#pragma once

#include <bitset>

#include "platform/scene/component.h"

namespace gridwright {

// The autosave: listens to the stores' change events and rewrites the matching files. However often
// a store changes in a frame, its file is encoded once, as the store stands at the frame's end.
class CentralDataSaveCaller final : public Component {
 public:
  static constexpr int startOrder = 50;

  void SetUp() override;
  void Start() override;

  void GetAndSaveAccPtsData() { due.set(Totals); }
  void GetAndSaveCurrentRankData() { due.set(Rank); }
  void GetAndSaveBlockData() { due.set(Blocks); }
  void GetAndSaveBlockDataForTrees() { due.set(Trees); }
  void GetAndSaveSequenceData() { due.set(Chains); }
  void GetAndSaveHealthData() { due.set(Health); }
  void GetAndSaveWareHouseData() { due.set(Stock); }
  void GetAndSaveConsumerData() { due.set(Consumers); }
  void GetAndSaveFirstsData() { due.set(Flag); }

  // For the reload, whose half-rebuilt stores must not replace the saved town: from `HoldSaves` to
  // `ReleaseSaves` no save file changes, and then all that fell due are written together.
  // A first launch has nothing to protect, and is never held.
  void HoldSaves() { isHeld = !isFirstLaunch; }
  void ReleaseSaves() { isHeld = false; }

 private:
  enum File { Totals, Rank, Blocks, Trees, Chains, Health, Stock, Consumers, Flag, FileCount };

  void SaveDueFiles();

  std::bitset<FileCount> due;
  bool isFirstLaunch = false;
  bool isHeld = false;
};

}  // namespace gridwright
