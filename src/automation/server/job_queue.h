#pragma once

#include <deque>

#include "automation/server/job.h"

namespace TNA {

// The jobs that wait for the main thread. While it is closed every job fails at once, so that no thread is
// left waiting for a frame that will not come.
class JobQueue {
 public:
  void Open();
  void Close();

  void Enqueue(std::shared_ptr<Job> job);
  // The oldest job that is not complete, or null.
  std::shared_ptr<Job> Head();

 private:
  std::mutex mutex;
  std::deque<std::shared_ptr<Job>> jobs;
  bool isOpen = false;
};

}  // namespace TNA
