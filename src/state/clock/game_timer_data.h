#pragma once

#include "platform/routines/event.h"
#include "platform/scene/component.h"

namespace gridwright {

struct PlayTime {
  int seconds = 0;
  int minutes = 0;
  int hours = 0;

  bool operator==(const PlayTime&) const = default;
};

// The play clock: ticks once a second from the moment the scene has its starting or loaded values.
class GameTimerData final : public Component {
 public:
  static constexpr int startOrder = 15;

  void SetUp() override;
  void Start() override;

  // The time played over all launches.
  PlayTime gameCurrentTime;

  // Raised on every fifth tick, in spite of its name.
  Event<> OnTenSecondsPassed;

 private:
  void DataLoadTimeStart();
  void UpdateTimeInvoke();

  int tenSecondsCounter = 0;
};

}  // namespace gridwright
