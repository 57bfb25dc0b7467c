/*
 * Joins the wire names of the actions to the code that carries them out. AllKinds gives a list of
 * names with factories; a factory takes the parameters of one request and makes the job for it.
 * For a plain function, InOneFrame wraps the pointer, and the job it makes calls that function
 * when it is processed. The long click has its own job class because it must remember its end time
 * between calls.
 */
#include "automation/requests/requests.h"

namespace TNA::Requests {
namespace {

using Step = JobResponse (*)(const Parameters&);

class OneFrameRequest final : public JobRequest {
 public:
  OneFrameRequest(Step step, Parameters data) : JobRequest(std::move(data)), step(step) {}
  // The function returns a response or throws, so this never gives an empty optional and the job
  // is over after one call.
  std::optional<JobResponse> Process() override { return step(Data()); }

 private:
  Step step;
};

RequestKind InOneFrame(Step step) {
  // The closure holds only the function pointer, so it can be called again and again; each call
  // makes a new job that owns its parameters.
  return [step](Parameters data) { return std::make_unique<OneFrameRequest>(step, std::move(data)); };
}

// For the actions that drivers send and that have nothing to do in this game.
JobResponse Acknowledge(const Parameters&) { return Responses::StringResponse(); }

}  // namespace

// An action can be asked for only under a name listed here, so a new one needs an entry as well as
// its function. Keep the order, which is that of the command list and not quite alphabetical. An
// action that lasts over several frames needs a job class and KindOf, as the long click has.
std::vector<std::pair<std::string, RequestKind>> AllKinds() {
  return {
      {"AdShow", InOneFrame(AdShow)},
      {"CallAdManagerMethod", InOneFrame(CallAdManagerMethod)},
      {"CallStatic", InOneFrame(CallStatic)},
      {"ChangeScene", InOneFrame(ChangeScene)},
      {"ClearElementText", InOneFrame(ClearElementText)},
      {"ClickElement", InOneFrame(ClickElement)},
      {"ClosePopup", InOneFrame(ClosePopup)},
      {"ComplexTapElement", InOneFrame(ComplexTapElement)},
      {"ElementReflection", InOneFrame(ElementReflection)},
      {"FindElement", InOneFrame(FindElement)},
      {"GetAdConfig", InOneFrame(GetAdConfig)},
      {"GetAllShopItems", InOneFrame(GetAllShopItems)},
      {"GetElementAttribute", InOneFrame(GetElementAttribute)},
      {"GetElementLocation", InOneFrame(GetElementLocation)},
      {"GetElementSize", InOneFrame(GetElementSize)},
      {"GetElementText", InOneFrame(GetElementText)},
      {"GetInterstitialZones", InOneFrame(Acknowledge)},
      {"GetPlatformPerformance", InOneFrame(GetPlatformPerformance)},
      {"GetProfile", InOneFrame(GetProfile)},
      {"GetSceneGraph", InOneFrame(GetSceneGraph)},
      {"GetEngineCommandList", InOneFrame(GetEngineCommandList)},
      {"LoadLevel", InOneFrame(LoadLevel)},
      {"OpenPopup", InOneFrame(OpenPopup)},
      {"PageSource", InOneFrame(PageSource)},
      {"SetElementText", InOneFrame(SetElementText)},
      {"SetTestDevice", InOneFrame(Acknowledge)},
      {"TouchDownElement", InOneFrame(TouchDownElement)},
      {"TouchLongClickElement", KindOf<TouchLongClickElement>()},
      {"TouchMoveElement", InOneFrame(TouchMoveElement)},
      {"TouchUpElement", InOneFrame(TouchUpElement)},
  };
}

}  // namespace TNA::Requests
