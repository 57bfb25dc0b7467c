// What keeps input from the screens, curtains and the lock, and the back key.
#include "core/navigation/navigator_state.h"
#include "engine/input/box_collider.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "platform/diagnostics/debugger.h"
#include "ui/input/touch_ui_manager.h"
#include "ui/widgets/indicator_with_message.h"

namespace {

// Of the view: the size of a curtain, and the height of the banner.
constexpr float kCurtainShare = 1.2f;
constexpr float kBannerShare = 0.078125f;

// Gives the collider of a screen's curtain its size, or null after a report of what is missing.
BoxCollider* FitCurtain(const Object& screen, Object& curtain) {
  const Camera* camera = Scene::GetCamera(&screen);
  BoxCollider* collider = curtain.Get<BoxCollider>();
  if (!Debugger::Assert(camera != nullptr, "cam is null") ||
      !Debugger::Assert(collider != nullptr, "boxCol is null")) {
    return nullptr;
  }
  // A view of 10 by 20 gives a curtain of 12 by 24, and the depth of 1 grows to 1.2 as well. The
  // margin keeps the edges of the view covered.
  collider->size = Vec3(camera->ViewSize(), 1) * kCurtainShare;
  return collider;
}

void KeepCurtainFitted(Object& screen, Object& curtain) {
  // SetCurtain comes here each time a curtain goes on, so the old handler is removed first;
  // otherwise the resize event would gather one more handler for each showing.
  engine::Screen::OnResize.Remove(curtain);
  engine::Screen::OnResize.Add(curtain, [&screen, &curtain] { FitCurtain(screen, curtain); });
}

// Runs with each input update while registered. The time adds up even under a lock or while a
// popup moves, but a key release in those moments is dropped, not kept for later.
void CheckBackKey() {
  navigator->passTime += Clock::DeltaTime();
  if (Scene::IsLocked() || navigator->IsPopupMoving() || !engine::Input::WasReleased(engine::Key::ESCAPE))
    return;
  // A release that comes too early leaves passTime alone, so repeated tapping cannot put off the
  // moment when the key works again.
  if (navigator->passTime < Scene::ESCAPE_TIME_INTERVAL) return;

  navigator->passTime = 0;
  Object* top = Scene::IsPopupOpen() ? Scene::CurrentPopup() : Scene::CurrentScene();
  if (!top) return Debugger::LogWarning("Escape : Does not response any scene or popup.");
  top->SendMessage("OnEscape", {}, Receiver::OPTIONAL);
}

}  // namespace

Object* Scene::GetCurtain(const Object& screen) {
  Debugger::Assert(GetHandler(screen) != nullptr, "Cant found handler - " + screen.Name());
  Object* curtain = screen.Find("curtain");
  if (curtain) Debugger::Assert(curtain->Get<BoxCollider>() != nullptr, "boxCol is null");
  return curtain;
}

void Scene::SetCurtain(Object* screen, bool on) {
  if (!Debugger::Assert(screen != nullptr, "sceneMember is null")) return;
  Object* curtain = GetCurtain(*screen);
  if (!Debugger::Assert(curtain != nullptr, "curtain is null")) return;
  if (on) {
    // When the fitting fails, the curtain stays as it was and the screen gets no message.
    if (!FitCurtain(*screen, *curtain)) return;
    KeepCurtainFitted(*screen, *curtain);
  }
  // The message goes out before the curtain changes, so a receiver that looks at the curtain still
  // finds its former state.
  screen->SendMessage("OnCurtainActive", on, Receiver::OPTIONAL);
  curtain->SetActive(on);
}

// Locks do not nest: a second call takes a new number, and one Unlock ends both.
void Scene::Lock(bool enableCurtain, std::string_view message) {
  Debugger::Log("Scene.Lock");
  if (IsPopupOpen()) {
    SetCurtain(CurrentPopup(), true);
  } else {
    navigator->SetSceneCurtains(true);
  }
  if (enableCurtain) IndicatorWithMessage::Show(message);
  navigator->isLocked = true;
  navigator->lockHolder = ++navigator->locksTaken;
}

void Scene::Unlock() {
  Debugger::Log("Scene.UnLock");
  navigator->UncoverTop();
  IndicatorWithMessage::Hide();
  navigator->isLocked = false;
  navigator->lockHolder = 0;
}

bool Scene::IsLocked() { return navigator->isLocked; }
uint64_t Scene::CurrentLock() { return navigator->lockHolder; }

void Scene::UnlockIfHeld(uint64_t lock) {
  // Lets a holder end only its own lock. If lock 4 was followed by lock 5, a call with 4 does
  // nothing and a call with 5 unlocks; 0 stands for no lock.
  if (lock != 0 && lock == navigator->lockHolder) Unlock();
}
bool Scene::EnableAndroidEscapeEvent() { return navigator->enableAndroidEscapeEvent; }

void Scene::SetEnableAndroidEscapeEvent(bool enable) {
  navigator->enableAndroidEscapeEvent = enable;
  Event<>& inputPass = TouchUIManager::Instance().OnInputUpdate;
  inputPass.Remove(*navigator);
  if (enable) inputPass.Add(*navigator, &CheckBackKey);
}

void Scene::BlockBanner(Camera& camera) {
  const Vec2 view = camera.ViewSize();
  BoxCollider& collider = camera.GetObject().GetOrAdd<BoxCollider>();
  collider.SetEnabled(true);
  collider.size = {view.x, view.y * kBannerShare, 1};
  // Puts the strip at the lower edge of the view: a height of 10 gives a strip of 0.78125 with its
  // center at -4.609375, so it reaches down to -5.
  collider.center = {0, (collider.size.y - view.y) / 2, 0};
}
