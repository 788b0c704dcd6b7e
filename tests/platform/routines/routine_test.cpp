/*
 * Checks how a component's routines start, wait, stop, resume, fail and end, with time driven by
 * the runtime's frames. The fixture's coroutines raise one shared count at each step, so the count
 * tells how far they got.
 */
#include <gmock/gmock.h>

#include "platform/core/clock.h"
#include "platform/runtime.h"
#include "platform/scene/scene.h"
#include "support/expected_errors.h"

namespace gridwright {
namespace {

class RoutineTest : public testing::Test {
 protected:
  Routine Count(double period) {
    for (;;) {
      ++count;
      // The hook runs after the count is raised and before the wait begins, so it can stop or
      // resume the routine in the middle of a step.
      if (duringStep) duringStep();
      co_await Seconds(period);
    }
  }
  Routine CountOnceAfter(Wait wait) {
    co_await wait;
    ++count;
  }
  Routine ReachForAMissingChild() {
    co_await NextFrame();
    owner.Object().Child(3);
  }
  Routine CountOnceAfter(Routine inner) {
    co_await inner;
    ++count;
  }

  // Members are destroyed in reverse order, so the count and the hook outlive the runtime and the
  // routines that use them.
  int count = 0;
  std::function<void()> duringStep;
  Runtime runtime;
  Component& owner = Scene::Get().AddRoot("Owner").Add<Component>();
};

TEST_F(RoutineTest, RunsAtOnceAndKeepsWholeSecondsOnTheVirtualClock) {
  owner.Run(Count(1));
  EXPECT_EQ(count, 1);
  runtime.RunFor(1000);
  EXPECT_EQ(count, 1001);
}

TEST_F(RoutineTest, NoWaitEndsInTheFrameItBeganButTheFrameEnd) {
  // The waits are begun from a call inside a frame. Only the one for the frame end is over in that
  // frame; the other two end in the next, although nothing is left to wait for.
  owner.After(0, [this] {
    owner.Run(CountOnceAfter(Seconds(0)));
    owner.Run(CountOnceAfter(Until([] { return true; })));
    owner.Run(CountOnceAfter(FrameEnd()));
  });
  runtime.RunFrame();
  EXPECT_EQ(count, 1);
  runtime.RunFrame();
  EXPECT_EQ(count, 3);
}

TEST_F(RoutineTest, OnlyRealTimeWaitsEndWhileTimeStandsStill) {
  Clock::Get().timeScale = 0;
  owner.Run(CountOnceAfter(Seconds(1)));
  owner.Run(CountOnceAfter(RealSeconds(1)));
  runtime.RunFor(5);
  EXPECT_EQ(count, 1);
}

TEST_F(RoutineTest, AResumedRoutineGoesOnAtOnceAndForgetsItsOldWait) {
  const RoutineHandle routine = owner.Run(Count(10));
  runtime.RunFor(5);
  // Resuming a routine that has not been stopped changes nothing. After the stop, Resume steps at
  // second 5 and begins a new wait of 10, so the next step comes at 15 and not at 10.
  routine.Resume();
  EXPECT_EQ(count, 1);
  routine.Stop();
  routine.Resume();
  EXPECT_EQ(count, 2);
  runtime.RunFor(9);
  EXPECT_EQ(count, 2);
  runtime.RunFor(1);
  EXPECT_EQ(count, 3);
}

TEST_F(RoutineTest, CanBeRestartedStoppedAndEndedFromInsideItsOwnStep) {
  const RoutineHandle routine = owner.Prepare(Count(1));
  duringStep = [&] {
    routine.Stop();
    // Step 1 stops and resumes itself, and step 2 stays stopped until the resume from outside.
    // That runs step 3, and step 4 switches the object off, which ends the routine for good.
    if (count != 2) routine.Resume();
    if (count == 4) owner.Object().SetActive(false);
  };
  routine.Resume();
  runtime.RunFor(10);
  EXPECT_EQ(count, 2);
  routine.Resume();
  runtime.RunFor(10);
  owner.Object().SetActive(true);
  routine.Resume();
  EXPECT_EQ(count, 4);
}

TEST_F(RoutineTest, EndsWithItsObject) {
  const RoutineHandle routine = owner.Run(CountOnceAfter(CountOnceAfter(Seconds(1))));
  owner.Object().Destroy();
  runtime.RunFor(2);
  routine.Stop();
  routine.Resume();
  EXPECT_EQ(count, 0);
}

TEST_F(RoutineTest, AFailureEndsTheRoutineAndItsCallersOnly) {
  const ExpectedErrors log;
  owner.Run(CountOnceAfter(ReachForAMissingChild()));
  owner.Run(CountOnceAfter(Until([] { return Handle<SceneObject>()->IsActive(); })));
  owner.Run(CountOnceAfter(CountOnceAfter(Seconds(1))));
  runtime.RunFor(2);
  // Only the last routine counts, once for the inner and once for the outer one. The first two
  // fail, and each logs one error.
  EXPECT_EQ(count, 2);
  EXPECT_EQ(log.errors.size(), 2U);
}

TEST_F(RoutineTest, ARepeatingCallDoesNotDriftOnUnevenFrames) {
  owner.Every(1, 1, [this] { ++count; });
  for (int frame = 0; frame < 1000; ++frame) runtime.RunFrame(0.07);
  // The frames add up to 70 seconds. If each wait began at the frame of the last call, it would
  // take 15 frames, or 1.05 seconds, and only 66 calls would fit.
  EXPECT_EQ(count, 70);
}

}  // namespace
}  // namespace gridwright
