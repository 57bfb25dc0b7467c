#pragma once

#include <condition_variable>
#include <mutex>

#include "automation/server/job_request.h"

namespace TNA {

// A request on its way from a listener's thread, which waits for it, to the main thread and back.
class Job {
 public:
  enum class EState { IDLE, RUNNING, COMPLETE, ERROR };

  Job(std::string action, std::unique_ptr<JobRequest> request)
      : action(std::move(action)), request(std::move(request)) {}

  const std::string& ActionName() const { return action; }
  EState State() const;
  bool IsComplete() const;

  // Runs one frame's step of the request.
  void Process();
  // Of several ends, the first counts.
  void Fail(std::string message);
  // Blocks until the job is complete.
  JobResponse Await();

 private:
  void Advance(EState next, std::optional<JobResponse> reply);

  const std::string action;
  const std::unique_ptr<JobRequest> request;
  mutable std::mutex mutex;
  std::condition_variable m_processReset;
  EState state = EState::IDLE;
  std::optional<JobResponse> response;
};

}  // namespace TNA
