/*
 * Carries a request's result from the thread that steps it to the one blocked in Await, with state
 * and response changed together under the mutex.
 */
#include "automation/server/job.h"

namespace TNA {

Job::EState Job::State() const {
  const std::lock_guard lock(mutex);
  return state;
}

bool Job::IsComplete() const { return State() >= EState::COMPLETE; }

void Job::Process() {
  Advance(EState::RUNNING, std::nullopt);
  try {
    // No reply leaves the job RUNNING, so the next call steps it again.
    if (std::optional<JobResponse> reply = request->Process()) Advance(EState::COMPLETE, std::move(reply));
  } catch (const std::exception& failure) {
    Fail(failure.what());
  }
}

void Job::Fail(std::string message) { Advance(EState::ERROR, Responses::ErrorResponse(std::move(message))); }

JobResponse Job::Await() {
  std::unique_lock lock(mutex);
  m_processReset.wait(lock, [this] { return response.has_value(); });
  return *response;
}

void Job::Advance(EState next, std::optional<JobResponse> reply) {
  const std::lock_guard lock(mutex);
  // Once there is a response nothing moves the job, not even a later Process or Fail.
  if (response) return;
  state = next;
  response = std::move(reply);
  m_processReset.notify_all();
}

}  // namespace TNA
