#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "state/blocks/block.h"
#include "state/saves/saved_maps.h"

namespace gridwright {

class JobRunner;

// Resumes the countdowns that ran when the game was closed, each with the time it had left. A job
// that cannot go on is dropped, which costs nothing: no job is charged before its end.
class WaitingTimersHandlingOnReload final : public Component {
 public:
  // The reload calls this before it rebuilds anything.
  void GetDefaultBlockDataToDIct(const BlockMap& savedBlocks);

  // And this once the town stands, before the player may act. Within the call every interrupted job
  // is back in its block's record and holds its site and its warehouse; they then go on in turn.
  void HandleTimerOfBuildingsAndRepair();

 private:
  static Routine ResumeInTurn(std::vector<Handle<JobRunner>> runners);

  std::vector<Block> interrupted;
};

}  // namespace gridwright
