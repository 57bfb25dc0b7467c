// The stack of popups and the queues behind them.
#include <span>

#include "core/navigation/interstitial_rule.h"
#include "core/navigation/navigator_state.h"
#include "core/tasks/task_manager.h"
#include "engine/render/camera.h"
#include "monetisation/ads/ad_manager.h"
#include "platform/core/context.h"
#include "platform/diagnostics/debugger.h"

namespace {

using PopupItem = Scene::PopupItem;

Object* FindPopup(std::string_view name) {
  Object* popup = NavigatorState::Find(navigator->_popupCache, name);
  Debugger::Assert(popup != nullptr, fmt::format("'{}' popup not found.", name));
  return popup;
}

// Only reports a duplicate; the callers go on and add the entry.
void ReportIfAmong(std::span<const PopupItem> items, const Object& popup) {
  for (const PopupItem& item : items) {
    Debugger::Assert(item.popup.Get() != &popup, fmt::format("'{}' popup aleady shown.", popup.Name()));
  }
}

// The highest popup that is on screen; a follow-up that still waits on the stack is not.
Ref<Object> TopShownPopup() {
  // Searched from the top: with A and B shown and C waiting above them, the result is B.
  const auto& stack = navigator->_popupStack;
  const auto shown =
      std::find_if(stack.rbegin(), stack.rend(), [](const PopupItem& item) { return item.hasShown; });
  return shown == stack.rend() ? nullptr : shown->popup;
}

// The animation runs on its own component, so that it ends with the popup, and a failure in it ends only
// itself.
RoutineHandle Animate(const Object& popup, Routine (IAnimationHandler::*animation)()) {
  // Without a handler, or on an inactive popup, the handle is empty and the callers go straight on
  // past their wait.
  IAnimationHandler* handler = popup.Get<IAnimationHandler>();
  if (!handler || !popup.IsActiveInHierarchy()) return {};
  // The handler interface is not itself a component, hence the cast across. A handler that is no
  // component makes the cast throw std::bad_cast.
  return dynamic_cast<Component&>(*handler).StartRoutine((handler->*animation)());
}

// The ad manager holds the lock while the ad shows.
void ShowInterstitialWithSceneLock(Object& popup, bool isEnter, Action completion) {
  Scene::SetCurtain(&popup, true);
  // The bool from the ad manager is ignored, so the popup goes on opening or closing whatever it
  // says, but not before the manager calls back.
  Tarnwick::Context::AdManager()->ShowInterstitial(
      popup.Name(), isEnter, [completion = std::move(completion)](bool) { completion(); });
}

// Goes on at once, or after the interstitial that is due here, which then stands in for the animation.
void AfterInterstitial(Object& popup, bool isEnter, std::function<void(bool skipAnim)> goOn) {
  if (!IsInterstitialDue(popup.Name(), isEnter)) return goOn(false);
  ShowInterstitialWithSceneLock(popup, isEnter, [goOn = std::move(goOn)] { goOn(true); });
}

void PlaceOver(Object* previous, Object& popup) {
  const Camera* below = previous ? Scene::GetCamera(previous) : nullptr;
  // Depth is worked out anew at each showing: over a camera at 12 the popup gets 13, and the
  // lowest popup gets the base depth that Init found above scenes and overlays.
  if (Camera* camera = Scene::GetCamera(&popup))
    camera->depth = below ? below->depth + 1 : navigator->popupBaseDepth;
  if (previous) {
    Scene::SetCurtain(previous, true);
  } else {
    navigator->SetSceneCurtains(true);
  }
}

Routine CoShowPopupInternal(Ref<Object> popup, Value param, Ref<Object> previous, bool skipAnim) {
  // Checked before the count goes up. A return after the increment would leave the count above
  // zero, and IsPopupShowing would stay true.
  if (!popup) co_return;
  // A count and not a flag, since ShowPopup may be called while another popup is still opening.
  ++navigator->popupShowAnimationCount;
  PlaceOver(previous.Get(), *popup);
  Scene::SetCurtain(popup.Get(), true);
  NavigatorState::Enter(*popup, "OnEnterPopup", param);
  if (!skipAnim) {
    const RoutineHandle animation = Animate(*popup, &IAnimationHandler::CoShowAnimation);
    co_await animation;
  }
  --navigator->popupShowAnimationCount;
  navigator->UncoverTop();
  // The popup may have been destroyed during the animation, so the reference is tested again.
  if (popup) popup->SendMessage("OnDidEnterPopup", {}, Receiver::OPTIONAL);
}

// Starts to open the top entry, unless it has started before.
void ShowPopupInternal() {
  // Also called after each close. A popup that comes to light again has hasShown set and is left
  // alone, while a follow-up that took the closed one's place has not, and opens.
  if (navigator->_popupStack.empty() || navigator->_popupStack.back().hasShown) return;
  // Must be looked up before hasShown is set below, or the search would find the new popup itself
  // and place it over its own camera.
  const Ref<Object> previous = TopShownPopup();
  PopupItem& item = navigator->_popupStack.back();
  // Set before the interstitial, so that another call while the ad runs does not open the same
  // entry twice.
  item.hasShown = true;
  Debugger::Log(">>>>>>>>>>>>>>> [ " + item.popup->Name() + " ]");
  // Popup and parameter are copied into the callback, because the stack may have changed by the
  // time an ad ends.
  AfterInterstitial(*item.popup, true, [popup = item.popup, param = item.param, previous](bool skipAnim) {
    TaskManager::StartRoutine(CoShowPopupInternal(popup, param, previous, skipAnim));
  });
}

Routine CoClosePopupInternal(Ref<Object> popup, bool skipAnim, Action completion) {
  if (!popup) co_return;
  navigator->isPopupClosing = true;
  Scene::SetCurtain(popup.Get(), true);
  popup->SendMessage("OnWillLeavePopup", {}, Receiver::OPTIONAL);
  if (!skipAnim) {
    const RoutineHandle animation = Animate(*popup, &IAnimationHandler::CoHideAnimation);
    co_await animation;
  }
  if (popup) {
    popup->SendMessage("OnLeavePopup", {}, Receiver::OPTIONAL);
    popup->SetActive(false);
  }
  // Cleared before completion runs, because the opener's callback may want to close the next
  // popup, and ClosePopup refuses while one is closing.
  navigator->isPopupClosing = false;
  // A lock that began meanwhile, such as a change of scene, keeps its curtain until it ends.
  if (!Scene::IsLocked()) navigator->UncoverTop();
  completion();
}

// The opener hears of the close before a follow-up opens.
void ClosePopupInternal(const PopupItem& item, Value result) {
  Debugger::Log("<<<<<<<<<<<<<<< [ " + item.popup->Name() + " ]");
  // The item is a temporary of ClosePopup and the closing lasts for frames, so callback and result
  // are copied.
  const Action completion = [callback = item.callback, result] {
    if (callback) engine::Guarded([&] { callback(result); });
    // If the callback has shown a popup of its own, that one is now on top and already started, so
    // nothing happens here; the follow-up waits beneath it until it closes.
    ShowPopupInternal();
  };
  AfterInterstitial(*item.popup, false, [popup = item.popup, completion](bool skipAnim) {
    TaskManager::StartRoutine(CoClosePopupInternal(popup, skipAnim, completion));
  });
}

// Takes the top entry off the stack; its first follow-up takes its place.
PopupItem PopTop() {
  auto& stack = navigator->_popupStack;
  PopupItem popped;
  // The copy comes first, since both branches below remove the entry. The stack must not be empty,
  // which ClosePopup has checked. For A with B queued, A is returned and B stands in its place,
  // not yet shown.
  stack.back().CopyTo(popped);
  if (stack.back().HasNext()) {
    stack.back().Next();
  } else {
    stack.pop_back();
  }
  // Moves on before the closing animation starts, so CurrentPopup already names the next popup
  // while the old one is still leaving.
  navigator->currentPopup = stack.empty() ? nullptr : stack.back().popup;
  return popped;
}

void ReportDropped(std::string heading, const auto& items) {
  for (const PopupItem& item : items) {
    if (item.popup) heading += " " + item.popup->Name();
  }
  // The condition is that nothing was dropped, so an empty list passes without a report.
  Debugger::Assert(items.empty(), heading);
}

}  // namespace

bool Scene::ShowPopup(std::string_view name, Value param, OnClose onClose) {
  Object* popup = FindPopup(name);
  if (!popup) return false;
  ReportIfAmong(navigator->_popupStack, *popup);
  // currentPopup and the top of the stack change together; ClosePopup checks that they agree.
  navigator->currentPopup = popup;
  navigator->_popupStack.push_back({popup, std::move(param), std::move(onClose)});
  ShowPopupInternal();
  // Raised once the popup is on the stack, without waiting for an ad or the animation.
  onPopupOpened.Raise();
  return true;
}

void Scene::QueuePopup(std::string_view name, Value param, OnClose onClose) {
  auto& stack = navigator->_popupStack;
  if (stack.empty()) {
    ShowPopup(name, std::move(param), std::move(onClose));
  } else if (Object* popup = FindPopup(name)) {
    // The top popup may follow itself, since it has closed by then.
    ReportIfAmong(std::span(stack).first(stack.size() - 1), *popup);
    // The queue belongs to the top entry: with A below B, a queued C opens when B closes, and over
    // A.
    stack.back().Append({popup, std::move(param), std::move(onClose)});
  }
}

bool Scene::ClosePopup(std::string_view name, Value param) {
  Debugger::Assert(navigator->_popupCache.contains(name), fmt::format("'{}' is not exist.", name));
  if (navigator->IsPopupMoving()) {
    Debugger::LogWarning(IsPopupClosing() ? "Scene.ClosePopup : Another popup is closing."
                                          : "Scene.ClosePopup : Another popup is showing.");
    return false;
  }
  const Object* current = CurrentPopup();
  // ClearPopupStack leaves currentPopup as it is, so a current popup does not prove that the stack
  // has an entry for PopTop.
  if (!current || navigator->_popupStack.empty()) return false;
  // The name selects nothing: the top popup is the one that closes, and a different name is only
  // reported.
  Debugger::Assert(current->Name() == name,
                   fmt::format("'{}' is not current popup. Current is {}", name, current->Name()));
  Debugger::Assert(navigator->_popupStack.back().popup == current, "Popup stack piled wrong.");

  ClosePopupInternal(PopTop(), std::move(param));
  // Raised once the close has been set going; an ad or the animation may still be running.
  onPopupClosed.Raise();
  return true;
}

Object* Scene::CurrentPopup() { return navigator->currentPopup.Get(); }
bool Scene::IsPopupOpen() { return CurrentPopup() != nullptr; }

bool Scene::IsPopupOpen(std::string_view name) {
  // Goes by the stack, so a popup lower down counts, and so does one that has yet to show. Popups
  // in an entry's queue do not.
  return std::ranges::any_of(navigator->_popupStack,
                             [&](const PopupItem& item) { return item.popup && item.popup->Name() == name; });
}

bool Scene::IsPopupClosing() { return navigator->isPopupClosing; }
bool Scene::IsPopupShowing() { return PopupShowAnimationCount() > 0; }
int Scene::PopupShowAnimationCount() { return navigator->popupShowAnimationCount; }

void Scene::ClearQueuePopup() {
  for (PopupItem& item : navigator->_popupStack)
    ReportDropped("Deleted Queue Popup!", std::exchange(item.queue, {}));
}

// Only the entries go: the popups get no message and stay as active as they were, and their
// callbacks do not run.
void Scene::ClearPopupStack() { ReportDropped("UnClosed Popup!", std::exchange(navigator->_popupStack, {})); }
