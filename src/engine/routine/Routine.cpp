/*
 * Connects coroutines to the Task that runs them. Awaiting a Routine runs it at once in the
 * caller's place, and its end resumes the caller; awaiting a Wait hands the innermost coroutine
 * and its condition to the Task, which resumes it in a later frame.
 */
#include "engine/routine/Routine.h"

#include "engine/base/Time.h"
#include "engine/routine/Scheduler.h"

namespace brisquel {
namespace {

// Frame times are single precision: without this, a wait of whole frames could take one more.
constexpr double kTolerance = 1e-5;

}  // namespace

Routine::~Routine() {
  if (_coroutine) _coroutine.destroy();
}

Routine::Coroutine Routine::await_suspend(Coroutine caller) const {
  // Passed down at each level, so that a Wait however deep finds the task.
  _coroutine.promise().task = caller.promise().task;
  _coroutine.promise().caller = caller;
  return _coroutine;
}

void Routine::await_resume() const {
  // Rethrows in the awaiting routine, so that an exception climbs level by level and can be caught
  // on the way.
  if (_coroutine.promise().error) std::rethrow_exception(_coroutine.promise().error);
}

bool RoutineHandle::IsRunning() const {
  const auto task = _task.lock();
  return task && !task->IsOver();
}

void RoutineHandle::Stop() {
  if (const auto task = _task.lock()) task->Stop();
}

void Wait::await_suspend(Routine::Coroutine waiting) {
  waiting.promise().task->Suspend(waiting, std::move(_isOver));
}

Wait NextFrame() {
  return Wait([] { return true; });
}

Wait Seconds(float gameSeconds) {
  // The end is fixed when Seconds is called, not when the wait is first tested.
  return Wait([end = Time::Now() + gameSeconds - kTolerance] { return Time::Now() >= end; });
}

Wait RealSeconds(float seconds) {
  return Wait([end = Time::RealNow() + seconds - kTolerance] { return Time::RealNow() >= end; });
}

}  // namespace brisquel
