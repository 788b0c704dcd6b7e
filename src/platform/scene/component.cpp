/*
 * Lets a component own routines: Prepare stores a stopped one, Run also resumes it, and After and
 * Every wrap plain calls in small coroutines. Scene::Reconcile calls EndRoutines when the object
 * is inactive.
 */
#include "platform/scene/component.h"

#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/routines/scheduler.h"
#include "platform/scene/scene.h"

namespace gridwright {
namespace {

Routine CallLater(double seconds, std::function<void()> call) {
  co_await Seconds(seconds);
  call();
}

Routine CallRepeatedly(double firstDelay, double period, std::function<void()> call) {
  // Each due time builds on the planned one, not on the actual wake-up: begun at 10 with delay 1
  // and period 0.5, calls fall due at 11, 11.5 and 12 even if one wakes late.
  for (double due = Clock::Get().Now() + firstDelay;; due += period) {
    co_await Seconds(due - Clock::Get().Now());
    Guarded("a repeating call", call);
  }
}

}  // namespace

std::size_t NewComponentTypeId() {
  // Ids run from 0 without gaps, so Scene can use them as indexes into `byType`.
  static std::size_t count = 0;
  return count++;
}

void Component::SetEnabled(bool enabled) {
  isEnabled = enabled;
  Scene::Get().Reconcile(*this);
}

RoutineHandle Component::Run(Routine routine) {
  RoutineHandle handle = Prepare(std::move(routine));
  handle.Resume();
  return handle;
}

RoutineHandle Component::Prepare(Routine routine) {
  // The routine is dropped without having run, and the caller gets an empty handle.
  if (!object->IsActive()) {
    LogDebug("no routine starts on the inactive {}", object->Name());
    return {};
  }
  // A stopped routine that no handle refers to can never be resumed.
  std::erase_if(routines, [](const auto& state) {
    return state->hasEnded || (state->isStopped && state.use_count() == 1);
  });
  routines.push_back(std::make_shared<RoutineState>(std::move(routine), object->Name()));
  return RoutineHandle(routines.back());
}

RoutineHandle Component::After(double seconds, std::function<void()> call) {
  return Run(CallLater(seconds, std::move(call)));
}

RoutineHandle Component::Every(double firstDelay, double period, std::function<void()> call) {
  return Run(CallRepeatedly(firstDelay, period, std::move(call)));
}

void Component::EndRoutines() {
  // The list is detached first, since destroying frames may run code that reaches this component.
  for (const auto& state : std::exchange(routines, {})) state->End();
}

}  // namespace gridwright
