/*
 * Passes jobs between threads in order of arrival, with the list and the open flag under one
 * mutex.
 */
#include "automation/server/job_queue.h"

namespace TNA {
namespace {

constexpr const char* kStoppedMessage = "Server: The server has stopped";

}  // namespace

void JobQueue::Open() {
  const std::lock_guard lock(mutex);
  isOpen = true;
}

void JobQueue::Close() {
  const std::lock_guard lock(mutex);
  isOpen = false;
  for (const auto& job : std::exchange(jobs, {})) job->Fail(kStoppedMessage);
}

void JobQueue::Enqueue(std::shared_ptr<Job> job) {
  const std::lock_guard lock(mutex);
  // Tested under the lock that Close takes, so a job is either failed here or in the list that
  // Close fails.
  isOpen ? jobs.push_back(std::move(job)) : job->Fail(kStoppedMessage);
}

std::shared_ptr<Job> JobQueue::Head() {
  const std::lock_guard lock(mutex);
  while (!jobs.empty() && jobs.front()->IsComplete()) jobs.pop_front();
  return jobs.empty() ? nullptr : jobs.front();
}

}  // namespace TNA
