#pragma once

#include "core/navigation/handlers.h"
#include "engine/prelude.h"

class Transition;

// The navigator. Every screen is a child of one of three roots and is addressed by its object's name: one
// scene is current, popups stack over it and overlays stand beside it. A screen has a handler, a child "cam"
// with its camera and a child "curtain", whose collider swallows the taps while the screen is covered or
// changing.
class Scene {
 public:
  static constexpr const char* kGameSceneName = "GameScene";
  static constexpr const char* kPopupWndName = "PopupWnd";
  static constexpr const char* kUIOverlayName = "UIOverlay";
  // The shortest time in seconds between two presses of the back key that both count.
  static constexpr float ESCAPE_TIME_INTERVAL = 1.0f;

  // Gets the parameter of ClosePopup once the popup is gone.
  using OnClose = std::function<void(const Value&)>;
  struct PopupItem;

  static inline Event<> onSceneEntered, onSceneLeaved, onPopupOpened, onPopupClosed;

  // Scenes (scene_changes.cpp). A change must have ended before the next is asked for.
  static void ChangeTo(std::string_view name, Value param = {});
  // Changes to the scene that was left last; false when there is none.
  static bool Back(Value param = {});
  // From now on, a change to the scene `name` leads to `target`.
  static void Redirect(std::string name, std::string target);
  static void ClearHistory();
  static void AddHistory(std::string name);
  static Object* CurrentScene();
  static std::string TransitionName();
  static void SetTransitionName(std::string_view name);
  // The seconds that both halves of a change take together.
  static float SceneChangeTime();
  static void SetSceneChangeTime(float seconds);

  // Popups (scene_popups.cpp).
  static bool ShowPopup(std::string_view name, Value param = {}, OnClose onClose = {});
  // Opens the popup when the top one has closed, or at once when none is open.
  static void QueuePopup(std::string_view name, Value param = {}, OnClose onClose = {});
  // Closes the top popup. Refused while any popup opens or closes.
  static bool ClosePopup(std::string_view name, Value param = {});
  static Object* CurrentPopup();
  static bool IsPopupOpen();
  static bool IsPopupOpen(std::string_view name);
  static bool IsPopupClosing();
  static bool IsPopupShowing();
  static int PopupShowAnimationCount();
  // These two send no messages.
  static void ClearQueuePopup();
  static void ClearPopupStack();

  // Screens and overlays (scene_screens.cpp).
  static bool RegistPopup(Object& popup);
  static void ShowOverlay(std::string_view name, const Value& param = {});
  static void CloseOverlay(std::string_view name);
  // Sends to the current scene, the open popups from the top down and the active overlays, as far as they
  // carry a T. Tells whether any did.
  template <class T>
  static bool SendMessage(std::string_view message, const Value& param = {},
                          Receiver receiver = Receiver::REQUIRED) {
    return SendMessageIf(&HasHandlerTyped<T>, message, param, receiver);
  }

  // Input (scene_input.cpp). The lock is a flag: one Unlock ends any number of Locks. The curtains go on in
  // any case; `enableCurtain` adds the busy indicator with the message.
  static void Lock() { Lock(false, ""); }
  static void Lock(const char* message) { Lock(true, message); }
  static void Lock(std::string_view message) { Lock(true, message); }
  static void Lock(bool enableCurtain, std::string_view message = "Loading...");
  static void Unlock();
  static bool IsLocked();
  // Each Lock is a new hold, numbered from 1; 0 while unlocked. An answer that comes late releases only the
  // hold that its request took, and none that a Lock has taken since.
  static uint64_t CurrentLock();
  static void UnlockIfHeld(uint64_t lock);
  static void SetCurtain(Object* screen, bool on);
  static Object* GetCurtain(const Object& screen);
  // Whether the back key reaches the screens.
  static bool EnableAndroidEscapeEvent();
  static void SetEnableAndroidEscapeEvent(bool enable);
  // Swallows the taps on the strip of the view where the banner lies.
  static void BlockBanner(Camera& camera);

  // Queries (scene_queries.cpp).
  static Camera* SceneCamera();
  static Camera* PopupCamera();
  static Camera* TopOverlayCamera();
  static Camera* GetCamera(const Object* screen);
  static Camera* FindCameraForObject(Object& object);
  static void TurnOnCamera(Object& scene, bool on);
  static Vec2 GetCameraSizeInWorldSpace(const Camera& camera);
  static bool SupportsFastBlur(std::string_view graphicsDeviceName);
  // In the world: the object's position and every renderer on and below it.
  static Rect GetRenderBound(Object& object);
  // With the colliders too, and relative to the object's position.
  static Rect GetBound(Object& object);
  static Object* FindInChildren(Object& object, std::string_view name);
  static IHandlerBase* GetHandler(const Object& screen) { return screen.Get<IHandlerBase>(); }
  template <class T>
  static T* GetHandlerTyped(const Object& object) {
    return object.Get<T>();
  }
  template <class T>
  static bool HasHandlerTyped(const Object& object) {
    return GetHandlerTyped<T>(object) != nullptr;
  }
  // The object or its nearest ancestor that carries a T.
  template <class T>
  static Object* FindHandler(Object& object) {
    if (HasHandlerTyped<T>(object)) return &object;
    return object.Parent() ? FindHandler<T>(*object.Parent()) : nullptr;
  }
  static Object* FindSceneRoot(Object& object) { return FindHandler<IGameScene>(object); }
  static bool IsSceneRoot(const Object& object) { return HasHandlerTyped<IGameScene>(object); }

  // Replacing the whole engine scene (scene_loading.cpp). A loading scene named "PASS" is left out.
  static void ChangeEngineScene(std::string engineScene, std::string sceneName, Value param,
                                std::string loadingScene);
  static bool IsChangingEngineScene();
  // For whoever replaces the engine scene without the navigator: the current scene is left at once, and the
  // popups are forgotten.
  static void AbandonScreens();
  static Routine LoadAdditiveScene(std::string name, float minimumSeconds);
  static float LoadingProgress();

 private:
  static void Init();
  static Transition& CreateTransition(std::string_view sceneName, bool isEnter);
  static void StartChange(std::string_view name, Value param, bool isBackward);
  static Routine CoChangeTo(Ref<Object> next, Value param);
  static Routine CoChangeEngineScene(std::string engineScene, std::string sceneName, Value param,
                                     std::string loadingScene);
  static bool SendMessageIf(bool (*takes)(const Object&), std::string_view message, const Value& param,
                            Receiver receiver);
};
