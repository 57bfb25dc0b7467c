#pragma once

#include "automation/server/job_request.h"

// The actions of the protocol, each under its name on the wire; docs/automation.md lists their parameters.
// All but the long click are over in one frame, and so are plain functions. They throw to fail.
namespace TNA::Requests {

// In the order of the command list.
std::vector<std::pair<std::string, RequestKind>> AllKinds();

// A file each.
JobResponse CallStatic(const Parameters& params);
JobResponse FindElement(const Parameters& params);
JobResponse PageSource(const Parameters& params);

// ad_requests.cpp
JobResponse AdShow(const Parameters& params);
JobResponse CallAdManagerMethod(const Parameters& params);

// element_requests.cpp
JobResponse ClearElementText(const Parameters& params);
JobResponse ElementReflection(const Parameters& params);
JobResponse GetElementAttribute(const Parameters& params);
JobResponse GetElementLocation(const Parameters& params);
JobResponse GetElementSize(const Parameters& params);
JobResponse GetElementText(const Parameters& params);
JobResponse SetElementText(const Parameters& params);

// navigation_requests.cpp
JobResponse ChangeScene(const Parameters& params);
JobResponse ClosePopup(const Parameters& params);
JobResponse LoadLevel(const Parameters& params);
JobResponse OpenPopup(const Parameters& params);

// report_requests.cpp
JobResponse GetAdConfig(const Parameters& params);
JobResponse GetAllShopItems(const Parameters& params);
JobResponse GetEngineCommandList(const Parameters& params);
JobResponse GetPlatformPerformance(const Parameters& params);
JobResponse GetProfile(const Parameters& params);
JobResponse GetSceneGraph(const Parameters& params);

// pointer_requests.cpp
JobResponse ClickElement(const Parameters& params);
JobResponse ComplexTapElement(const Parameters& params);
JobResponse TouchDownElement(const Parameters& params);
JobResponse TouchMoveElement(const Parameters& params);
JobResponse TouchUpElement(const Parameters& params);

class TouchLongClickElement final : public JobRequest {
 public:
  // Before the press, while it is held, and when the release is due.
  enum class EStage { STAGE_1, STAGE_2, STAGE_3 };

  // No other request is served meanwhile.
  static constexpr double kLongestSeconds = 30;

  using JobRequest::JobRequest;
  EStage Stage() const;
  std::optional<JobResponse> Process() override;

 private:
  std::optional<double> m_endTime;
};

}  // namespace TNA::Requests
