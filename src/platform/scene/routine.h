// Step routines: C++20 coroutines owned by a component.
//
//   Routine Walk() { for (;;) { Step(); co_await Wait(0.5f); } }
//   walk_ = Walk(); StartRoutine(walk_);
//
// A Routine is a copyable handle to one coroutine frame. StartRoutine takes the routine's
// next step at once and then keeps stepping it on the schedule it asks for (Wait: game
// seconds, scaled; NextFrame: the next frame's routine phase). StopRoutine halts it where
// it stands; starting the same handle again resumes it from there (its next step at once).
// Starting a routine that is already running gives it a second driver, so it steps twice
// as often. Routines run only while their object is active; deactivating the object stops
// them, and destroying the component ends them. A finished routine cannot be restarted.
//
// Keep co_await operands simple (a Wait or NextFrame value): GCC 12 mishandles complex
// temporaries in co_await expressions.
#pragma once

#include <coroutine>
#include <memory>

namespace platform {

// What a routine asked for when it last suspended.
struct RoutineRequest {
  enum class Kind { NextFrame, Wait, Done };
  Kind kind = Kind::NextFrame;
  float seconds = 0.0f;  // for Wait: game seconds to wait
};

class Routine {
 public:
  struct promise_type {
    RoutineRequest request;
    Routine get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept {
      request.kind = RoutineRequest::Kind::Done;
      return {};
    }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  // One coroutine frame, shared by every copy of the handle and by the runners driving it.
  struct Frame {
    Handle handle;
    bool running = false;  // inside a resume right now
    explicit Frame(Handle h) : handle(h) {}
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;
    ~Frame() {
      if (handle) handle.destroy();
    }
    [[nodiscard]] bool Done() const { return !handle || handle.done(); }
    // Takes one step and returns what the routine asks for next.
    RoutineRequest Step();
  };

  Routine() = default;
  explicit Routine(Handle h) : frame_(std::make_shared<Frame>(h)) {}

  [[nodiscard]] bool Valid() const { return frame_ != nullptr; }
  [[nodiscard]] bool Done() const { return !frame_ || frame_->Done(); }
  [[nodiscard]] const std::shared_ptr<Frame>& GetFrame() const { return frame_; }
  friend bool operator==(const Routine& a, const Routine& b) { return a.frame_ == b.frame_; }

 private:
  std::shared_ptr<Frame> frame_;
};

// co_await Wait(seconds): resume once that many game seconds have passed.
struct Wait {
  float seconds;
  explicit Wait(float s) : seconds(s) {}
  [[nodiscard]] bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    h.promise().request = {RoutineRequest::Kind::Wait, seconds};
  }
  void await_resume() const noexcept {}
};

// co_await NextFrame(): resume in the next frame's routine phase.
struct NextFrame {
  [[nodiscard]] bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    h.promise().request = {RoutineRequest::Kind::NextFrame, 0.0f};
  }
  void await_resume() const noexcept {}
};

}  // namespace platform
