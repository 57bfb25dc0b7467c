/*
 * Compares the screen's state with the remembered orientation on each Update and starts a turn
 * when they differ. A turn records its target, switches the camera's resolution, waits until the
 * screen's aspect fits and then tells the listeners. The device's rotation lock is read on waking
 * and on each pause or resume, and forces portrait while it is on. The remembered state belongs to
 * the run, not to one component.
 */
#include "platform/orientation/orientation_observer.h"

#include "core/navigation/scene.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "platform/diagnostics/debugger.h"
#include "services/plugin/native_plugin.h"
#include "services/services.h"
#include "ui/layout/sprite_camera.h"

namespace {

constexpr Vec2 kPortraitResolution{640, 960};
constexpr Vec2 kLandscapeResolution{960, 640};

struct State {
  ScreenOrientation orientation = ScreenOrientation::Unknown;
  bool androidLock = false;
};
PerRun<State> state;

// Only LandscapeLeft and Portrait can be reached: 960x640 has an aspect of 1.5, and 640x960 about
// 0.67. For another orientation, or a square screen, the answer stays false and a routine waiting
// on it does not end.
bool HasTurnedTo(ScreenOrientation ori) {
  const float aspect = engine::Screen::Aspect();
  return (ori == ScreenOrientation::LandscapeLeft && aspect > 1) ||
         (ori == ScreenOrientation::Portrait && aspect < 1);
}

}  // namespace

const ClassTable& OrientationObserver::Class() const {
  static const ClassTable table = Describe<OrientationObserver>("OrientationObserver", Component::Class());
  return table;
}

ScreenOrientation OrientationObserver::Orientation() { return state->orientation; }

bool OrientationObserver::IsPortrate() { return state->androidLock || DeviceScreen::Shared().IsPortrait(); }

void OrientationObserver::Awake() {
  // Taken as it is, so a screen that starts in LandscapeRight is turned to LandscapeLeft by the
  // first Update.
  state->orientation = DeviceScreen::Shared().orientation;
  // On the platform module it wakes before the first screen has brought a camera.
  if (Camera::Main()) UpdateCamResolution(state->orientation);
  // Comes after the orientation is stored, because the lock check compares with it.
  UpdateAndroidScreenLock();
}

void OrientationObserver::Update() {
  const ScreenOrientation target =
      IsPortrate() ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft;
  // setOrientation stores the target at once, so the next Update sees no difference and starts no
  // second routine.
  if (state->orientation != target) setOrientation(target);
}

void OrientationObserver::UpdateAndroidScreenLock() {
  const bool isLocked = Services::Get<NativePlugin>().isRotationLock();
  // The new value must be stored before OrientationLock runs, since that refuses an unlock while
  // androidLock is still set. An unchanged lock ends here.
  if (std::exchange(state->androidLock, isLocked) == isLocked) return;
  OrientationLock(isLocked);
  // After an unlock nothing is turned here; Update follows the screen by itself.
  if (!isLocked || state->orientation == ScreenOrientation::Portrait) return;
  DeviceScreen::Shared().requestedOrientation = ScreenOrientation::Portrait;
  setOrientation(ScreenOrientation::Portrait);
}

void OrientationObserver::OrientationLock(bool isLock) {
  if (state->androidLock && !isLock) return;
  DeviceScreen::Shared().allowsAutoRotation = !isLock;
  // Locking leaves the requested orientation alone; only an unlock hands the choice back to the
  // device.
  if (!isLock) DeviceScreen::Shared().requestedOrientation = ScreenOrientation::AutoRotation;
}

void OrientationObserver::UpdateCamResolution(ScreenOrientation ori) {
  const Camera* main = Camera::Main();
  if (!Debugger::Assert(main != nullptr)) return;
  SpriteCamera* camera = main->GetObject().Get<SpriteCamera>();
  // A main camera without a SpriteCamera is left as it is, and so are orientations that have no
  // resolution here.
  if (!camera || (ori != ScreenOrientation::Portrait && ori != ScreenOrientation::LandscapeLeft)) return;
  camera->SettingsRoot().nativeResolution =
      ori == ScreenOrientation::Portrait ? kPortraitResolution : kLandscapeResolution;
  camera->SettingsRoot().UpdateCameraMatrix();
  camera->UpdateCameraMatrix();
}

void OrientationObserver::setOrientation(ScreenOrientation ori) {
  state->orientation = ori;
  StartRoutine(checkOrientationComplete(ori));
}

Routine OrientationObserver::checkOrientationComplete(ScreenOrientation ori) {
  // The resolution changes before the screen has turned; only the announcement waits.
  UpdateCamResolution(ori);
  while (!HasTurnedTo(ori)) co_await NextFrame{};
  // One more frame passes after the turn is seen, so listeners run in a later frame than the one
  // that detected it.
  co_await NextFrame{};
  onChange.Raise(ori);
  Scene::SendMessage<IHandlerBase>("OnOrientationChanged", ori, Receiver::OPTIONAL);
}
