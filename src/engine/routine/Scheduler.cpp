/*
 * Runs each started routine as a Task. Suspend notes the innermost waiting coroutine, its
 * condition and the frame; Step then tests the condition in later frames and resumes the
 * coroutine. Add does not start a routine: Resume must run first, since there is no condition
 * until the first Suspend.
 */
#include "engine/routine/Scheduler.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"

namespace brisquel {

Task::Task(Routine routine, std::shared_ptr<void> owner)
    : _owner(std::move(owner)), _routine(std::move(routine)), _waiting(_routine._coroutine) {
  // The promise keeps this address, so a Task must not move; the scheduler therefore holds it by
  // pointer.
  _routine._coroutine.promise().task = this;
}

void Task::Suspend(std::coroutine_handle<> waiting, std::function<bool()> isWaitOver) {
  _waiting = waiting;
  _isWaitOver = std::move(isWaitOver);
  _suspendedFrame = Time::Frame();
}

void Task::Resume() {
  _waiting.resume();
  // The coroutine just resumed may be a nested one, so only the outermost decides whether the task
  // is over.
  if (!_routine._coroutine.done()) return;
  _over = true;
  Guarded([this] { _routine.await_resume(); });
}

void Task::ResumeIfDue() {
  if (_over || _suspendedFrame == Time::Frame()) return;
  try {
    // Tested again because the condition itself may stop the task.
    if (_isWaitOver() && !_over) Resume();
  } catch (...) {
    _over = true;
    Log::CaughtException();
  }
}

std::shared_ptr<Task> Scheduler::Add(Routine routine, std::shared_ptr<void> owner) {
  return _tasks.emplace_back(std::make_shared<Task>(std::move(routine), std::move(owner)));
}

void Scheduler::Step() {
  // By index, since a routine may start others.
  for (size_t index = 0; index < _tasks.size(); ++index) _tasks[index]->ResumeIfDue();

  // Freed outside the list, since the destructor of a routine's local may start another.
  std::vector<std::shared_ptr<Task>> ended;
  for (auto& task : _tasks) {
    if (task->IsOver()) ended.push_back(std::move(task));
  }
  std::erase(_tasks, nullptr);
}

void Scheduler::Clear() {
  // Empties the list before the tasks are destroyed, so that a destructor that adds a routine
  // finds a valid list.
  std::exchange(_tasks, {});
}

}  // namespace brisquel
