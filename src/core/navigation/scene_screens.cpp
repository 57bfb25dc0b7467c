// The navigator's register of screens, its overlays and its messages.
#include <cmath>
#include <ranges>

#include "core/navigation/navigator_state.h"
#include "engine/objects/world.h"
#include "engine/render/camera.h"
#include "platform/diagnostics/debugger.h"

namespace {

Object* FindRoot(std::string_view rootName) {
  std::vector<Object*> roots = engine::World::AllObjects();
  // Part of a name is enough for a match, so the root's name must not occur inside that of another
  // object. With several matches the first is used after the report.
  std::erase_if(roots, [&](const Object* object) { return !text::Contains(object->Name(), rootName); });
  Debugger::Assert(roots.size() == 1, fmt::format("Root must be one : {}", rootName));
  return roots.empty() ? nullptr : roots.front();
}

template <class Handler>
NavigatorState::Cache CollectScreens(std::string_view rootName) {
  NavigatorState::Cache cache;
  const Object* root = FindRoot(rootName);
  if (!root) return cache;
  for (Object* screen : root->Children()) {
    Debugger::Assert(Scene::HasHandlerTyped<Handler>(*screen), "Cant found handler - " + screen->Name());
    // A screen without the expected handler is reported but still registered, and a later child of
    // the same name replaces an earlier one.
    cache[screen->Name()] = screen;
    screen->SetActive(false);
  }
  return cache;
}

void RaisePopupsTo(const NavigatorState::Cache& screens) {
  for (const auto& [name, screen] : screens) {
    const Camera* camera = Scene::GetCamera(screen.Get());
    // Only ever raises the base, so the calls for scenes and overlays leave the greater depth of
    // both.
    if (camera) navigator->popupBaseDepth = std::max(navigator->popupBaseDepth, camera->depth);
  }
}

Object* FindOverlay(std::string_view name) {
  Object* overlay = NavigatorState::Find(navigator->_overlayCache, name);
  Debugger::Assert(overlay != nullptr, fmt::format("'{}' overlay not found.", name));
  return overlay;
}

}  // namespace

void Scene::Init() {
  navigator->_sceneCache = CollectScreens<IGameScene>(kGameSceneName);
  navigator->_popupCache = CollectScreens<IPopupWnd>(kPopupWndName);
  navigator->_overlayCache = CollectScreens<IUIOverlay>(kUIOverlayName);
  RaisePopupsTo(navigator->_sceneCache);
  RaisePopupsTo(navigator->_overlayCache);
  // Lifts the base to a whole number above the highest camera: 3.5 becomes 4, and so does 3. It
  // must follow both calls above, or popups could open beneath an overlay.
  navigator->popupBaseDepth = std::trunc(navigator->popupBaseDepth + 1);
}

bool Scene::RegistPopup(Object& popup) {
  // Unlike the screens that Init collects, a popup added later does not replace one of the same
  // name.
  if (NavigatorState::Find(navigator->_popupCache, popup.Name())) {
    Debugger::LogError(fmt::format("'{}' is already registered.", popup.Name()));
    return false;
  }
  navigator->_popupCache[popup.Name()] = popup;
  popup.SetActive(false);
  return true;
}

void Scene::ShowOverlay(std::string_view name, const Value& param) {
  Object* overlay = FindOverlay(name);
  if (!overlay) return;
  NavigatorState::Enter(*overlay, "OnEnterUIOveray", param);
  // The curtain comes off after the overlay has been entered. CloseOverlay puts it back on, so the
  // next opening starts covered.
  SetCurtain(overlay, false);
}

void Scene::CloseOverlay(std::string_view name) {
  Object* overlay = FindOverlay(name);
  if (!overlay) return;
  overlay->SendMessage("OnLeaveUIOveray");
  overlay->SetActive(false);
  SetCurtain(overlay, true);
}

bool Scene::SendMessageIf(bool (*takes)(const Object&), std::string_view message, const Value& param,
                          Receiver receiver) {
  // Listed first, because a receiver may open or close screens.
  std::vector<Object*> screens{CurrentScene()};
  // The scene comes first, then the popups from the top down, then the overlays. A popup that
  // still waits to be shown is inactive and is left out.
  for (const auto& entry : std::views::reverse(navigator->_popupStack)) {
    if (entry.popup && entry.popup->IsActiveSelf()) screens.push_back(entry.popup.Get());
  }
  for (Object* overlay : navigator->ActiveOverlays()) screens.push_back(overlay);

  // Null is removed here because the list begins with the current scene, which may not exist.
  std::erase_if(screens, [&](const Object* screen) { return !screen || !takes(*screen); });
  for (Object* screen : screens) screen->SendMessage(message, param, receiver);
  // True means that some screen qualified for the message, not that one acted on it.
  return !screens.empty();
}
