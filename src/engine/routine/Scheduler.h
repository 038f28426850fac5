#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/routine/Routine.h"

namespace brisquel {

// A started routine, with the routines that it awaits.
class Task {
 public:
  Task(Routine routine, std::shared_ptr<void> owner);

  bool IsOver() const { return _over; }
  void Stop() { _over = true; }
  void Suspend(std::coroutine_handle<> waiting, std::function<bool()> isWaitOver);
  void Resume();
  void ResumeIfDue();

 private:
  // Declared first, so that it outlives the routine's locals.
  std::shared_ptr<void> _owner;
  Routine _routine;
  std::coroutine_handle<> _waiting;
  std::function<bool()> _isWaitOver;
  int64_t _suspendedFrame = 0;
  bool _over = false;
};

class Scheduler {
 public:
  std::shared_ptr<Task> Add(Routine routine, std::shared_ptr<void> owner);
  // Resumes the routines whose waits are over, oldest first, and frees those that have ended.
  void Step();
  void Clear();

 private:
  std::vector<std::shared_ptr<Task>> _tasks;
};

}  // namespace brisquel
