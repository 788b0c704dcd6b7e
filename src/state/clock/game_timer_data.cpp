/*
 * Advances the saved play time by one second per tick and raises an event on every fifth. Ticking
 * begins either at the first start or when the saved data has been loaded.
 */
#include "state/clock/game_timer_data.h"

#include "platform/scene/scene.h"
#include "state/economy/saturate.h"
#include "state/saves/game_firsts_init_checker.h"
#include "state/saves/load_whole_data_file_and_store.h"

namespace gridwright {
namespace {

constexpr int ticksBetweenEvents = 5;

// Counts one on, and returns whether that carries.
bool CountToSixty(int& field) {
  // At 59 the field goes to 60, is set back to 0 and carries.
  field = SaturatingAdd(field, 1);
  if (field != 60) return false;
  field = 0;
  return true;
}

}  // namespace

void GameTimerData::SetUp() {
  Find<LoadWholeDataFileAndStore>().OnDataLoadedFromFile.Subscribe(*this,
                                                                   [this] { DataLoadTimeStart(); });
}

void GameTimerData::Start() {
  if (Find<GameFirstsInitChecker>().IsFirstStart()) DataLoadTimeStart();
}

void GameTimerData::DataLoadTimeStart() {
  Every(0, 1, [this] { UpdateTimeInvoke(); });
}

void GameTimerData::UpdateTimeInvoke() {
  PlayTime& time = gameCurrentTime;
  // The second count runs only if the first carries, so 0:59:59 becomes 1:00:00 in one tick.
  if (CountToSixty(time.seconds) && CountToSixty(time.minutes)) {
    time.hours = SaturatingAdd(time.hours, 1);
  }
  if (++tenSecondsCounter < ticksBetweenEvents) return;
  tenSecondsCounter = 0;
  OnTenSecondsPassed.Raise();
}

}  // namespace gridwright
