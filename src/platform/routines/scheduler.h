#pragma once

#include <cstdint>
#include <memory>
#include <queue>
#include <string>
#include <vector>

#include "platform/core/per_run.h"
#include "platform/routines/routine.h"

namespace gridwright {

// One started routine, with the routines it awaits.
struct RoutineState : std::enable_shared_from_this<RoutineState> {
  RoutineState(Routine routine, const std::string& ownerName);

  // Runs on to the next wait.
  void Step();
  // For good; the frame is freed as soon as it is not executing.
  void End();

  Routine routine;
  const std::string* ownerName;
  std::coroutine_handle<> innermost;
  std::function<bool()> condition;
  std::uint64_t wait = 0;  // Which wait is in progress, 0 for none; queued older ones are void.
  bool isStopped = true;
  bool isStepping = false;
  bool hasEnded = false;
};

// Wakes routines when their waits are over. Sleepers cost nothing until they are due.
class Scheduler : public PerRun<Scheduler> {
 public:
  void Enqueue(RoutineState& state, Wait& wait);
  void WakeDue();
  void WakeAtFrameEnd();

 private:
  struct Waiter {
    std::shared_ptr<RoutineState> state;
    std::uint64_t wait;
    std::uint64_t frame;
    double due;

    bool IsCurrent() const { return state->wait == wait; }
    bool operator>(const Waiter& other) const {
      return due != other.due ? due > other.due : wait > other.wait;
    }
  };
  using Sleepers = std::priority_queue<Waiter, std::vector<Waiter>, std::greater<>>;

  static void WakeSleepers(Sleepers& sleepers, double now);
  static bool IsSatisfied(RoutineState& state);

  Sleepers gameSleepers;
  Sleepers realSleepers;
  std::vector<Waiter> polling;
  std::vector<Waiter> beingPolled;
  std::vector<Waiter> untilFrameEnd;
  std::uint64_t waitsBegun = 0;
};

}  // namespace gridwright
