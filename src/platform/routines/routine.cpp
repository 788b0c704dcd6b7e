/*
 * Hands a suspended routine to the scheduler, builds the waits it can suspend on, and lets a
 * handle stop or restart it through the shared RoutineState.
 */
#include "platform/routines/routine.h"

#include "platform/routines/scheduler.h"

namespace gridwright {

void Wait::await_suspend(Routine::Frame frame) {
  RoutineState& state = *frame.promise().state;
  // The next Step resumes this frame, which may be a routine awaited several levels down.
  state.innermost = frame;
  Scheduler::Get().Enqueue(state, *this);
}

Wait Seconds(double seconds) { return {{}, Wait::Kind::GameTime, seconds, {}}; }
Wait RealSeconds(double seconds) { return {{}, Wait::Kind::RealTime, seconds, {}}; }
Wait NextFrame() { return Until(nullptr); }
Wait FrameEnd() { return {{}, Wait::Kind::FrameEnd, 0, {}}; }
Wait Until(std::function<bool()> condition) {
  return {{}, Wait::Kind::Condition, 0, std::move(condition)};
}

void RoutineHandle::Stop() const {
  if (!state) return;
  state->isStopped = true;
  // Voids the entry still queued, whose number no longer matches.
  state->wait = 0;
}

void RoutineHandle::Resume() const {
  if (!state || state->hasEnded || !state->isStopped) return;
  state->isStopped = false;
  // During its own step the routine is already executing, so clearing the flag is enough.
  if (!state->isStepping) state->Step();
}

bool RoutineHandle::IsRunning() const { return state && !state->isStopped && !state->hasEnded; }

}  // namespace gridwright
