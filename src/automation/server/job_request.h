#pragma once

#include "automation/protocol/job_response.h"
#include "automation/protocol/parameters.h"
#include "engine/prelude.h"

namespace TNA {

// One action that a driver asked for. It is made and freed on a listener's thread, so it may touch the game
// only in Process.
class JobRequest {
 public:
  explicit JobRequest(Parameters data) : m_data(std::move(data)) {}
  JobRequest(const JobRequest&) = delete;
  JobRequest& operator=(const JobRequest&) = delete;
  virtual ~JobRequest() = default;

  const Parameters& Data() const { return m_data; }
  // Called once a frame until it gives a reply. An exception fails the request with its message.
  virtual std::optional<JobResponse> Process() = 0;

 private:
  Parameters m_data;
};

// How to make the request of one action name.
using RequestKind = std::function<std::unique_ptr<JobRequest>(Parameters)>;

template <class Request>
RequestKind KindOf() {
  static_assert(std::derived_from<Request, JobRequest>, "Server: requestType must be of type JobRequest");
  return [](Parameters data) { return std::make_unique<Request>(std::move(data)); };
}

}  // namespace TNA
