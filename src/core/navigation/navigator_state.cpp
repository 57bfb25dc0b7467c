/*
 * Looks up screens, starts them and switches the curtains, which keep taps from covered screens.
 * UncoverTop works on the top popup alone when there is one. Otherwise it uncovers the current
 * scene and its active overlays.
 */
#include "core/navigation/navigator_state.h"

Object* NavigatorState::Find(const Cache& cache, std::string_view name) {
  const auto found = cache.find(name);
  return found == cache.end() ? nullptr : found->second.Get();
}

void NavigatorState::Enter(Object& screen, std::string_view message, const Value& param) {
  screen.SetActive(true);
  screen.SendMessage("DoDataExchange");
  screen.SendMessage(message, param.IsEmpty() ? Value(screen) : param);
}

// Plain pointers for use at once: they do not keep the overlays alive.
std::vector<Object*> NavigatorState::ActiveOverlays() const {
  std::vector<Object*> active;
  for (const auto& [name, overlay] : _overlayCache) {
    if (overlay && overlay->IsActiveSelf()) active.push_back(overlay.Get());
  }
  return active;
}

void NavigatorState::SetSceneCurtains(bool on) const {
  // Without a scene, the overlays' curtains stay as they are too.
  if (!currentScene) return;
  Scene::SetCurtain(currentScene.Get(), on);
  for (Object* overlay : ActiveOverlays()) Scene::SetCurtain(overlay, on);
}

// A popup that took a tap now would act on it and then be refused its close.
void NavigatorState::UncoverTop() const {
  if (IsPopupMoving()) return;
  if (currentPopup) return Scene::SetCurtain(currentPopup.Get(), false);
  SetSceneCurtains(false);
}
