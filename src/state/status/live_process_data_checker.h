#pragma once

#include <set>

#include "platform/core/per_run.h"
#include "platform/routines/routine.h"

namespace gridwright {

// Flags through which long-running flows learn what state the game scene is in.
struct LiveProcessDataChecker : PerRun<LiveProcessDataChecker> {
  bool IsUpgrading(int chain) const { return isSequenceUpgradingDict.contains(chain); }

  // The grid has switched its central blocks on.
  bool blocksActivated = false;
  // The saved town stands again, and normal play may run.
  bool isReloadProcessComplete = false;
  // A building is rising. All buildings share the flag: the first to arrive clears it.
  bool isInstantiating = false;
  // The first-run tutorial is under way, during which nothing can be removed and no rank point is
  // lost.
  bool tutorialRunning = false;
  // The chains whose whole-chain upgrade is under way.
  std::set<int> isSequenceUpgradingDict;
};

// `co_await ReloadComplete();` takes no time once the town stands.
inline Routine ReloadComplete() {
  const auto& status = LiveProcessDataChecker::Get();
  if (status.isReloadProcessComplete) co_return;
  co_await Until([&status] { return status.isReloadProcessComplete; });
}

}  // namespace gridwright
