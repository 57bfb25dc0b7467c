// Pointer events, which go straight to the handlers of one object, whatever lies over it.
#include "automation/elements/element_registry.h"
#include "automation/requests/requests.h"
#include "engine/input/box_collider.h"
#include "engine/input/pointer.h"
#include "engine/objects/world.h"
#include "engine/render/screen.h"
#include "platform/core/profile.h"
#include "ui/input/touch_ui_item.h"

namespace TNA::Requests {
namespace {

using engine::PointerEvent, engine::PointerHandler;
using Responses::StringResponse;
using Handle = void (PointerHandler::*)(const PointerEvent&);

// The clamp happens before the conversion to float, where a double beyond float's range would be
// undefined. A float still holds every whole number up to this limit exactly.
constexpr double kFarthestPixel = 1e6;

Object& TargetOf(const Parameters& params) { return GetElementById(params.Text("elementId")).GetObject(); }

PointerEvent EventAt(const Parameters& params) {
  const auto pixel = [&](const char* axis) {
    return static_cast<float>(std::clamp(params.Number(axis), -kFarthestPixel, kFarthestPixel));
  };
  return {.position = engine::Screen::FromWindow({pixel("x"), pixel("y")})};
}

// Press and present position are the same, so a handler that compares the two sees no drag.
PointerEvent PressAt(const Parameters& params) {
  PointerEvent event = EventAt(params);
  event.pressPosition = event.position;
  return event;
}

// What has its collider off, such as a card in flight, relies on hearing of no press.
void Press(Object& target, const PointerEvent& event) {
  const BoxCollider* collider = target.Get<BoxCollider>();
  // Only a collider that is present and off holds the press back; an object without one still gets
  // it.
  if (collider && !collider->IsEnabled()) return;
  engine::Pointer::Deliver(&target, &PointerHandler::OnPointerDown, event);
}

// Goes straight to the handler, without the collider check of Press or the activity check of
// ClickElement.
JobResponse Touch(const Parameters& params, Handle handle) {
  engine::Pointer::Deliver(&TargetOf(params), handle, EventAt(params));
  return StringResponse();
}

}  // namespace

// A whole click, because cards and the stock act on the press and controls on the click.
JobResponse ClickElement(const Parameters& params) {
  Object& target = TargetOf(params);
  // An inactive target gets no events, yet the reply is the same as after a click.
  if (!target.IsActiveInHierarchy()) return StringResponse();
  engine::Pointer::Select(&target);
  Press(target, PressAt(params));
  // The order is that of a real click: down, up, click. These two are sent even when Press has
  // held the first one back.
  for (const Handle handle : {&PointerHandler::OnPointerUp, &PointerHandler::OnPointerClick}) {
    engine::Pointer::Deliver(&target, handle, PressAt(params));
  }
  if (auto* item = target.Get<TouchUIItem>()) item->SimulateClick();
  return StringResponse();
}

JobResponse ComplexTapElement(const Parameters& params) {
  // No element id is read: the tap goes to the automation server's own object, as a click without
  // a press or release.
  Object* server = engine::World::Find(Tarnwick::Profile::kAutomationServer);
  engine::Pointer::Deliver(server, &PointerHandler::OnPointerClick, PressAt(params));
  return StringResponse();
}

JobResponse TouchDownElement(const Parameters& params) {
  Press(TargetOf(params), EventAt(params));
  return StringResponse();
}
JobResponse TouchMoveElement(const Parameters& params) {
  return Touch(params, &PointerHandler::OnPointerMove);
}
JobResponse TouchUpElement(const Parameters& params) { return Touch(params, &PointerHandler::OnPointerUp); }

TouchLongClickElement::EStage TouchLongClickElement::Stage() const {
  // The end time is the only state. With an end at 12.5, a clock at 12.4 gives STAGE_2 and one at
  // 12.5 gives STAGE_3.
  if (!m_endTime) return EStage::STAGE_1;
  return Clock::Time() < *m_endTime ? EStage::STAGE_2 : EStage::STAGE_3;
}

// Runs in at least two calls: the first presses and sets the end time, later ones return nothing
// while the press is held, and the one at or after the end releases and replies.
std::optional<JobResponse> TouchLongClickElement::Process() {
  if (Stage() == EStage::STAGE_3) {
    m_endTime.reset();
    // The target is looked up by its id again, since frames have passed since the press and no
    // reference is kept between calls.
    engine::Pointer::Deliver(&TargetOf(Data()), &PointerHandler::OnPointerUp, PressAt(Data()));
    return StringResponse();
  }
  if (Stage() == EStage::STAGE_1) {
    const double duration = Data().Number("duration");
    // Checked before anything is pressed, so a refused request leaves no press without a release.
    // Exactly the limit is still allowed.
    if (duration > kLongestSeconds) {
      throw std::invalid_argument(fmt::format("A long click lasts {} seconds at most", kLongestSeconds));
    }
    // A duration of zero or less gives an end that has already come, and the release then follows
    // in the next call, not in this one.
    m_endTime = Clock::Time() + duration;
    Press(TargetOf(Data()), PressAt(Data()));
  }
  return std::nullopt;
}

}  // namespace TNA::Requests
