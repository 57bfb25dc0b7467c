#pragma once

#include "core/navigation/popup_item.h"
#include "core/transitions/transition.h"
#include "core/util/circular_quene.h"

// What the files of the navigator share. Everyone else goes through Scene.
struct NavigatorState : Tracked {
  using Cache = std::map<std::string, Ref<Object>, std::less<>>;

  static constexpr int kHistoryLength = 10;

  // Null for a name that is unknown, or whose screen is gone.
  static Object* Find(const Cache& cache, std::string_view name);
  // Activates the screen, then sends "DoDataExchange" and the enter message.
  static void Enter(Object& screen, std::string_view message, const Value& param);

  std::vector<Object*> ActiveOverlays() const;
  bool IsPopupMoving() const { return popupShowAnimationCount > 0 || isPopupClosing; }
  // Of the current scene and the overlays beside it.
  void SetSceneCurtains(bool on) const;
  // Lets the top screen take taps again, unless that is a popup while one opens or closes.
  void UncoverTop() const;

  Ref<Object> currentScene;
  Ref<Object> currentPopup;
  Cache _sceneCache, _popupCache, _overlayCache;

  // The top entry is the last.
  std::vector<Scene::PopupItem> _popupStack;
  // The camera depth of a popup that opens over the scene.
  float popupBaseDepth = 0;
  int popupShowAnimationCount = 0;
  bool isPopupClosing = false;

  CircularQuene<std::string> _sceneHistory{kHistoryLength};
  bool hasEnteredFirstScene = false;
  // The running change goes back in the history.
  bool moveBackward = false;
  float sceneChangeTime = 1;
  TransitionTable _transitionDic = MakeTransitions();
  Transition* _transition = _transitionDic.at("Fade").get();
  float loadingProgress = 0;
  bool isChangingEngineScene = false;

  bool isLocked = false;
  uint64_t lockHolder = 0;
  uint64_t locksTaken = 0;
  bool enableAndroidEscapeEvent = false;
  // Seconds since the back key last counted.
  float passTime = 0;
};

inline PerRun<NavigatorState> navigator;
