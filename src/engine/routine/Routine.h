#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace brisquel {

class Task;

// Steps spread over frames. Write one as a member function that takes its parameters by value, and either hand it to
// Component::StartRoutine or co_await it from another routine.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Coroutine = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Coroutine ended) const noexcept { return ended.promise().caller; }
    };

    Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { error = std::current_exception(); }

    Task* task = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr error;
  };

  Routine(Routine&& other) noexcept : _coroutine(std::exchange(other._coroutine, {})) {}
  ~Routine();

  bool await_ready() const { return false; }
  Coroutine await_suspend(Coroutine caller) const;
  void await_resume() const;

 private:
  friend class Task;
  explicit Routine(Coroutine coroutine) : _coroutine(coroutine) {}

  Coroutine _coroutine;
};

class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<Task> task) : _task(std::move(task)) {}

  bool IsRunning() const;
  // A routine that stops itself still runs up to its next wait.
  void Stop();

 private:
  std::weak_ptr<Task> _task;
};

// Something to co_await. The condition is tested once a frame, from the next frame on.
class [[nodiscard]] Wait {
 public:
  explicit Wait(std::function<bool()> isOver) : _isOver(std::move(isOver)) {}

  bool await_ready() const { return false; }
  void await_suspend(Routine::Coroutine waiting);
  void await_resume() const {}

 private:
  std::function<bool()> _isOver;
};

Wait NextFrame();
Wait Seconds(float gameSeconds);
Wait RealSeconds(float seconds);

template <class Condition>
Wait Until(Condition condition) {
  // GCC 12 destroys the captures of a lambda inside co_await twice. The routine's locals outlive the wait anyway.
  static_assert(std::is_trivially_destructible_v<Condition>, "capture by reference");
  return Wait(condition);
}

}  // namespace brisquel
