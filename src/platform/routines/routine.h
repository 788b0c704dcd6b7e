#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace gridwright {

struct RoutineState;

// A flow that waits: a function that returns Routine and uses co_await. It does nothing until a
// component runs it (`Run(Burn())`) or another routine awaits it (`co_await Burn()`).
//
// Take parameters by value, and hold scene objects across a wait only through handles. A lambda
// with captures must not itself be a routine: its captures are gone after the first wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct promise_type {
    RoutineState* state = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;

    struct ReturnToCaller : std::suspend_always {
      static std::coroutine_handle<> await_suspend(Frame frame) noexcept {
        return frame.promise().caller;
      }
    };

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    static std::suspend_always initial_suspend() { return {}; }
    static ReturnToCaller final_suspend() noexcept { return {}; }
    static void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(frame, other.frame);
    return *this;
  }
  ~Routine() {
    if (frame) frame.destroy();
  }

  static bool await_ready() { return false; }
  Frame await_suspend(Frame caller) {
    frame.promise().state = caller.promise().state;
    frame.promise().caller = caller;
    return frame;
  }
  void await_resume() const {
    if (frame.promise().failure) std::rethrow_exception(frame.promise().failure);
  }

 private:
  friend struct RoutineState;
  explicit Routine(Frame frame) : frame(frame) {}

  Frame frame;
};

// What a routine waits for; made by the functions below.
struct [[nodiscard]] Wait : std::suspend_always {
  enum class Kind { GameTime, RealTime, Condition, FrameEnd };

  Kind kind = Kind::Condition;
  double seconds = 0;
  std::function<bool()> condition;

  void await_suspend(Routine::Frame frame);
};

// Lasts at least until the next frame, also for 0 seconds.
Wait Seconds(double seconds);
// The same, whatever the time scale.
Wait RealSeconds(double seconds);
// Tested once a frame, from the frame after the wait begins.
Wait Until(std::function<bool()> condition);
Wait NextFrame();
// After this frame's late steps, before objects are destroyed and files are committed.
Wait FrameEnd();

// Controls a routine that a component runs. An empty handle ignores every call.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<RoutineState> state) : state(std::move(state)) {}

  // Drops the wait in progress and leaves the routine where it stands. Called from inside its own
  // step, the step runs on to its next wait.
  void Stop() const;
  // Starts a stopped or prepared routine at once, its last wait counting as over. A routine that
  // runs or has ended is left alone.
  void Resume() const;
  // Neither stopped nor ended.
  bool IsRunning() const;

 private:
  std::shared_ptr<RoutineState> state;
};

}  // namespace gridwright
