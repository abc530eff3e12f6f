#pragma once
// Routines: C++20 coroutines started on a component. A routine runs at once up to its first
// wait, then resumes at the frame stage its wait names (docs/architecture.md):
//
//   Routine Blink() {
//     co_await WaitForSeconds{0.5f};
//     co_await NextFrame{};
//     co_await Other();                 // runs Other as a child and waits for its end
//   }
//   StartRoutine(Blink());
//
// Routines end when they return, are stopped, or when their object is deactivated or
// destroyed. One that throws is logged and ended.

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Component;
struct RoutineEntry;

// Waits. Scaled seconds pause at time scale 0; real seconds do not.
struct WaitForSeconds {
  float seconds;
};
struct WaitForSecondsRealtime {
  float seconds;
};
struct NextFrame {};
struct WaitForFixedUpdate {};
struct WaitForEndOfFrame {};
struct WaitUntil {
  std::function<bool()> condition;
};
struct WaitWhile {
  std::function<bool()> condition;
};

// A started routine, as seen from outside. Empty when the start was refused.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineEntry> e) : entry_(std::move(e)) {}
  bool IsRunning() const;
  explicit operator bool() const { return IsRunning(); }
  const std::weak_ptr<RoutineEntry>& entry() const { return entry_; }

 private:
  std::weak_ptr<RoutineEntry> entry_;
};

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  // Gives the coroutine frame to the scheduler.
  Handle Release() { return std::exchange(h_, {}); }

 private:
  explicit Routine(Handle h) : h_(h) {}
  Handle h_;
};

namespace detail {
// The awaiter every wait turns into: it records the wait on the running entry.
struct WaitAwaiter {
  RoutineEntry* entry;
  bool ready;
  bool await_ready() const noexcept { return ready; }
  void await_suspend(std::coroutine_handle<>) const noexcept {}
  void await_resume() const noexcept {}
};
WaitAwaiter Record(RoutineEntry* e, WaitForSeconds w);
WaitAwaiter Record(RoutineEntry* e, WaitForSecondsRealtime w);
WaitAwaiter Record(RoutineEntry* e, NextFrame w);
WaitAwaiter Record(RoutineEntry* e, WaitForFixedUpdate w);
WaitAwaiter Record(RoutineEntry* e, WaitForEndOfFrame w);
WaitAwaiter Record(RoutineEntry* e, WaitUntil w);
WaitAwaiter Record(RoutineEntry* e, WaitWhile w);
WaitAwaiter Record(RoutineEntry* e, Routine child);
WaitAwaiter Record(RoutineEntry* e, const RoutineHandle& other);
void RoutineThrew(RoutineEntry* e);
}  // namespace detail

struct Routine::promise_type {
  RoutineEntry* entry = nullptr;  // set by the scheduler before the first resume

  Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() noexcept {}
  void unhandled_exception() { detail::RoutineThrew(entry); }

  template <class W>
  detail::WaitAwaiter await_transform(W&& w) {
    return detail::Record(entry, std::forward<W>(w));
  }
};

}  // namespace engine
