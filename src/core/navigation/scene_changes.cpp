// Changing from one scene to another, and the history of those changes.
#include "core/navigation/interstitial_rule.h"
#include "core/navigation/navigator_state.h"
#include "core/tasks/task_manager.h"
#include "core/transitions/interstitial_transition.h"
#include "platform/diagnostics/debugger.h"

namespace {

PerRun<std::map<std::string, std::string, std::less<>>> redirects;

// There is one such transition, shared by all changes, so its zone and direction are set anew each
// time. The cast relies on the entry under kName being of that type.
Transition& InterstitialFor(std::string_view zone, bool isEnter) {
  auto& transition =
      static_cast<InterstitialTransition&>(*navigator->_transitionDic.at(InterstitialTransition::kName));
  transition.SetCond(std::string(zone), isEnter);
  return transition;
}

}  // namespace

void Scene::ChangeTo(std::string_view name, Value param) { StartChange(name, std::move(param), false); }

bool Scene::Back(Value param) {
  // Popping takes the name out of the history; with no name left, no change starts.
  const std::optional<std::string> previous = navigator->_sceneHistory.Pop();
  if (previous) StartChange(*previous, std::move(param), true);
  return previous.has_value();
}

void Scene::Redirect(std::string name, std::string target) {
  (*redirects)[std::move(name)] = std::move(target);
}

void Scene::StartChange(std::string_view name, Value param, bool isBackward) {
  // One step only: with A redirected to B and B to C, a change to A ends at B.
  if (const auto found = redirects->find(name); found != redirects->end()) name = found->second;
  if (!CurrentScene()) Init();
  Object* next = NavigatorState::Find(navigator->_sceneCache, name);
  if (!Debugger::Assert(next != nullptr, fmt::format("'{}' scene not found.", name))) return;
  navigator->moveBackward = isBackward;
  TaskManager::StartRoutine(CoChangeTo(next, std::move(param)));
}

Routine Scene::CoChangeTo(Ref<Object> next, Value param) {
  Debugger::Log("=============== [ " + next->Name() + " ] ===============");
  // Chosen while the current scene is still the old one, since CreateTransition also asks about
  // leaving it.
  Transition& transition = CreateTransition(next->Name(), true);
  // The first scene has nothing to leave, so only the second half runs: 0.5 of the default 1
  // second.
  if (CurrentScene()) {
    Routine leaving = transition.TranslateOut(SceneChangeTime() / 2);
    co_await leaving;
  }
  navigator->currentScene = next;
  Routine entering = transition.TranslateIn(SceneChangeTime() / 2, std::move(param));
  co_await entering;
}

// Going from A to B asks about entering B first, and about leaving A only if that gave no
// interstitial. If neither is due, the transition set by SetTransitionName is used, or the default
// "Fade".
Transition& Scene::CreateTransition(std::string_view sceneName, bool isEnter) {
  // The first question is asked in any case: it is the one that uses up a skip.
  if (IsInterstitialDue(sceneName, true) && isEnter) return InterstitialFor(sceneName, true);
  const Object* current = CurrentScene();
  if (current && IsInterstitialDue(current->Name(), false)) return InterstitialFor(current->Name(), false);
  return *navigator->_transition;
}

void Scene::ClearHistory() { navigator->_sceneHistory.Clear(); }
void Scene::AddHistory(std::string name) { navigator->_sceneHistory.Add(std::move(name)); }
Object* Scene::CurrentScene() { return navigator->currentScene.Get(); }
std::string Scene::TransitionName() { return navigator->_transition->Name(); }

void Scene::SetTransitionName(std::string_view name) {
  const auto found = navigator->_transitionDic.find(name);
  // An unknown name keeps the transition chosen before.
  if (found == navigator->_transitionDic.end()) return;
  navigator->_transition = found->second.get();
  Debugger::Log(fmt::format("New transition name - {}", name));
}

float Scene::SceneChangeTime() { return navigator->sceneChangeTime; }
// Negative times become 0, so neither half of a change gets one.
void Scene::SetSceneChangeTime(float seconds) { navigator->sceneChangeTime = std::max(seconds, 0.0f); }
