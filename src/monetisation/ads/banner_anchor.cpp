/*
 * Keeps anchored objects clear of the bottom banner by recomputing their height when something
 * relevant changes. Enabling, rotating or resizing schedules a placement for the next frame, while
 * a change of the banner flag or of the ads' running state places the enabled anchors at once. The
 * anchors share one per-run state, which holds the flag, the list of enabled anchors and the one
 * anchor that polls the ads. Place does the arithmetic for all of these paths.
 */
#include "monetisation/ads/banner_anchor.h"

#include "core/navigation/scene.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "monetisation/ads/ad_manager.h"
#include "platform/core/context.h"
#include "platform/diagnostics/debugger.h"
#include "platform/orientation/orientation_observer.h"
#include "platform/tools/tn_tool.h"

using Tarnwick::Context, TNCommon::TNTool;

namespace {

struct State {
  bool bannerActive = true;
  std::vector<Ref<BannerAnchor>> bannerAnchors;
  // The one anchor whose Update polls the ads; the others return at once, so the check isn't
  // repeated per anchor.
  Ref<BannerAnchor> checkInstance;
  float checkerTick = 0;
  bool previousStatus = false;
};
PerRun<State> state;

}  // namespace

const ClassTable& BannerAnchor::Class() const {
  static const ClassTable table = Describe<BannerAnchor>("BannerAnchor", Component::Class())
                                      .Property("offsetMilli", &BannerAnchor::offsetMilli);
  return table;
}

bool BannerAnchor::BannerActive() { return state->bannerActive; }

void BannerAnchor::SetBannerActive(bool active) {
  // exchange returns the old value, so setting the flag to what it already is moves nothing.
  if (std::exchange(state->bannerActive, active) != active) RearrangeBanners();
}

void BannerAnchor::RearrangeBanners() {
  for (const Ref<BannerAnchor>& anchor : state->bannerAnchors) anchor->Place();
}

void BannerAnchor::OnEnable() {
  if (!state->checkInstance && *useCheckBannerAnchorAutomatically) {
    state->checkInstance = this;
    // Starts from the present status, so the first poll reacts to a real change and not to the
    // initial false.
    state->previousStatus = AreAdsRunning();
  }
  OrientationObserver::onChange.Add(*this, [this](auto) { UpdatePosition(); });
  engine::Screen::OnResize.Add(*this, &BannerAnchor::UpdatePosition);
  UpdatePosition();
  state->bannerAnchors.emplace_back(this);
}

void BannerAnchor::OnDisable() {
  OrientationObserver::onChange.Remove(*this);
  engine::Screen::OnResize.Remove(*this);
  // Leaves the list, so that RearrangeBanners no longer places an anchor that is disabled.
  std::erase(state->bannerAnchors, this);
}

void BannerAnchor::Update() {
  if (state->checkInstance != this) return;
  state->checkerTick += Clock::DeltaTime();
  if (state->checkerTick < checkPeriod) return;
  // Subtracting keeps the remainder: a tick of 1.02 s leaves 0.02 s, so the checks don't drift
  // later with each period.
  state->checkerTick -= checkPeriod;
  // Compares the status of the last poll with the present one. If it was false and the ads now
  // run, false != true re-places the anchors, and true is already stored for the next poll.
  if (std::exchange(state->previousStatus, AreAdsRunning()) != AreAdsRunning()) RearrangeBanners();
}

void BannerAnchor::UpdatePosition() { StartRoutine(CoUpdatePosition()); }

Routine BannerAnchor::CoUpdatePosition() {
  co_await NextFrame{};
  Place();
}

void BannerAnchor::Place() {
  const Camera* camera = Scene::FindCameraForObject(GetObject());
  if (!Debugger::Assert(camera,
                        "BannerAnchor.UpdatePosition() Camera is null : Go[" + GetObject().Name() + "]")) {
    return;
  }
  // The manager is asked for a height only when AreAdsRunning is true, which it isn't before the
  // manager has woken. Otherwise the banner takes no room.
  const int bannerPixels =
      AreAdsRunning() && BannerActive() ? Context::AdManager()->GetBannerHeightInPixel() : 0;
  Vec3 position = GetTransform().Position();
  // Computed from the view's lower edge and not from the old height, so repeated calls don't add
  // up. With the edge at -5, a banner worth 0.8 and an offset worth 0.2, y becomes -4; x and z
  // stay.
  position.y = camera->Extents().min.y +
               TNTool::ConvertPixelToWorldLength(camera, static_cast<float>(bannerPixels)) +
               TNTool::ConvertMillimeterToWorldLength(camera, offsetMilli);
  GetTransform().SetPosition(position);
}
