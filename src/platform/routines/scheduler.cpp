/*
 * Queues waits and steps each routine on when its wait is over. Every wait gets a fresh number,
 * kept in both the routine's state and the queued Waiter; stopping, ending or stepping changes the
 * state's number, so an outdated entry is skipped when its turn comes instead of being searched
 * for. Routine code and conditions run through Execute, which reports failures and frees the frame
 * of a routine that has ended.
 */
#include "platform/routines/scheduler.h"

#include <algorithm>

#include "platform/core/clock.h"
#include "platform/core/errors.h"

namespace gridwright {
namespace {

// Sixty frames of 1/60 s must count as a second, whatever the rounding.
constexpr double tolerance = 1e-6;

// Runs part of a routine; a failure ends it, with an error that names the routine's object.
template <class Work>
void Execute(RoutineState& state, Work&& work) {
  state.isStepping = true;
  try {
    work();
  } catch (const FatalError&) {
    throw;
  } catch (const std::exception& failure) {
    ReportFailure("a routine of " + *state.ownerName, failure);
    state.hasEnded = true;
  }
  state.isStepping = false;
  if (state.hasEnded) state.End();
}

}  // namespace

// The member is read through `this->` because the parameter of the same name has been moved from.
RoutineState::RoutineState(Routine routine, const std::string& ownerName)
    : routine(std::move(routine)), ownerName(&ownerName), innermost(this->routine.frame) {
  this->routine.frame.promise().state = this;
}

void RoutineState::Step() {
  // The step may drop the last other reference to this state.
  const auto keepAlive = shared_from_this();
  wait = 0;
  Execute(*this, [this] {
    innermost.resume();
    if (!routine.frame.done()) return;
    hasEnded = true;
    // Rethrows what ended the outermost routine, so that Execute reports it.
    routine.await_resume();
  });
}

void RoutineState::End() {
  hasEnded = true;
  wait = 0;
  // A frame must not be destroyed while it executes; Execute calls End again once the step is
  // over.
  if (isStepping) return;
  condition = nullptr;
  // Emptying the member first means that destructors of the frame's locals find no frame here to
  // free twice.
  const Routine ended = std::move(routine);
}

void Scheduler::Enqueue(RoutineState& state, Wait& wait) {
  // A routine stopped during its own step gets no entry; Resume later carries it past this wait.
  if (state.isStopped || state.hasEnded) return;
  const Clock& clock = Clock::Get();
  state.wait = ++waitsBegun;
  state.condition = std::move(wait.condition);
  const auto waiter = [&](double now) {
    return Waiter{state.shared_from_this(), state.wait, clock.Frame(),
                  now + std::max(wait.seconds, 2 * tolerance)};
  };
  switch (wait.kind) {
    case Wait::Kind::GameTime:
      return gameSleepers.push(waiter(clock.Now()));
    case Wait::Kind::RealTime:
      return realSleepers.push(waiter(clock.RealNow()));
    case Wait::Kind::Condition:
      return polling.push_back(waiter(0));
    case Wait::Kind::FrameEnd:
      return untilFrameEnd.push_back(waiter(0));
  }
}

void Scheduler::WakeDue() {
  const Clock& clock = Clock::Get();
  WakeSleepers(gameSleepers, clock.Now());
  WakeSleepers(realSleepers, clock.RealNow());

  // Waits begun by the steps below land in `polling`, so the list being walked does not change.
  beingPolled.swap(polling);
  for (Waiter& waiter : beingPolled) {
    if (!waiter.IsCurrent()) continue;
    const bool isOver = waiter.frame != clock.Frame() && IsSatisfied(*waiter.state);
    if (!waiter.IsCurrent()) continue;  // The test itself may have stopped the routine.
    if (isOver) {
      waiter.state->Step();
    } else {
      polling.push_back(std::move(waiter));
    }
  }
  beingPolled.clear();
}

void Scheduler::WakeAtFrameEnd() {
  for (const Waiter& waiter : std::exchange(untilFrameEnd, {})) {
    if (waiter.IsCurrent()) waiter.state->Step();
  }
}

void Scheduler::WakeSleepers(Sleepers& sleepers, double now) {
  while (!sleepers.empty() && sleepers.top().due <= now + tolerance) {
    // Copied and popped before the step, which may push onto this same queue.
    const Waiter waiter = sleepers.top();
    sleepers.pop();
    if (waiter.IsCurrent()) waiter.state->Step();
  }
}

bool Scheduler::IsSatisfied(RoutineState& state) {
  if (!state.condition) return true;
  const std::uint64_t wait = state.wait;
  bool holds = false;
  Execute(state, [&] { holds = state.condition(); });
  if (state.wait == 0 && !state.isStopped && !state.hasEnded) {
    // Stopped and resumed by its own test: the wait counts as over.
    state.wait = wait;
    // With its number restored, the entry passes WakeDue's second check and is stepped.
    return true;
  }
  return holds;
}

}  // namespace gridwright
