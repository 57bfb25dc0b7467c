/*
 * Runs the two halves of a scene change as routines: TranslateOut covers and switches off the old
 * scene, TranslateIn announces and uncovers the new one. With needLock set, each half holds its
 * own lock until its effect has been awaited.
 */
#include "core/transitions/transition.h"

#include "core/navigation/navigator_state.h"
#include "social/analytics/peran_helper.h"

namespace {

void ReportBootTime() {
  const auto seconds = static_cast<float>(Clock::RealTime());
  PERANHelper::logEvent("BootTime", {text::ToText(seconds), ""});
  Prefs::SetFloat("boottime", seconds);
}

}  // namespace

Routine Transition::TranslateOut(float duration) {
  if (needLock) Scene::Lock();
  Scene::SetCurtain(Scene::CurrentScene(), true);
  navigator->currentScene->SendMessage("OnWillLeaveScene", {}, Receiver::OPTIONAL);
  Routine cover = CoTransitionOut(duration);
  co_await cover;

  // Asked for again, since the scene may have gone while the effect ran. Moves backward stay out
  // of the history.
  if (Object* scene = Scene::CurrentScene()) {
    scene->SendMessage("OnLeaveScene");
    scene->SetActive(false);
    if (!navigator->moveBackward) Scene::AddHistory(scene->Name());
  }
  Scene::onSceneLeaved.Raise();
  if (needLock) Scene::Unlock();
}

Routine Transition::TranslateIn(float duration, Value param) {
  const Ref<Object> scene = navigator->currentScene;
  if (!scene) co_return;
  if (needLock) Scene::Lock();
  NavigatorState::Enter(*scene, "OnEnterScene", param);
  Prefs::Flush();
  Scene::onSceneEntered.Raise();
  Routine uncover = CoTransitionIn(duration);
  co_await uncover;

  if (scene) {
    scene->SendMessage("OnDidEnterScene", {}, Receiver::OPTIONAL);
    if (!Scene::IsPopupOpen()) Scene::SetCurtain(scene.Get(), false);
  }
  // The exchange returns the old flag while setting it, so the boot time is reported at the end of
  // the first entry alone.
  if (!std::exchange(navigator->hasEnteredFirstScene, true)) ReportBootTime();
  if (needLock) Scene::Unlock();
}
