#pragma once

#include "flow/first_layout/default_building_initiator.h"
#include "platform/runtime.h"
#include "playtest/player.h"
#include "scenes/level_scene.h"
#include "state/status/live_process_data_checker.h"
#include "support/fake_disk.h"

namespace gridwright {

// The game scene on a fake disk, before its first frame: for stories about the launch itself.
class BareLaunch : public Runtime {
 public:
  explicit BareLaunch(FakeDisk& disk) : Runtime(disk.Launch()) {
    SceneLoader::Get().LoadNow(LevelScene());
  }

  void RunUntilTheTownStands() {
    const auto stands = [] {
      return Find<DefaultBuildingInitiator>().buildingsAdded &&
             LiveProcessDataChecker::Get().isReloadProcessComplete;
    };
    for (int frame = 0; !stands(); ++frame) {
      Require(frame < 600, "the town to stand within ten seconds");
      RunFrame();
    }
  }
};

}  // namespace gridwright
