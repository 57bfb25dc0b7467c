#pragma once

#include "core/util/singleton_component.h"
#include "engine/prelude.h"

// Turns the raw pointer and the back key into plain events, for what is not a touch item. Positions are
// screen points. It rests while time stands still.
class InputManager final : public SingletonComponent<InputManager> {
 public:
  // The shortest time in seconds between two back keys that both count.
  static constexpr float timeEscapeInterval = 0.6f;

  static inline Event<Vec3> onMouseDown, onMouseUp, onMousePress, onMouseDrag;
  static inline Event<> onEscape;

  const ClassTable& Class() const override;

  void UpdateMouseProcess();
  void UpdateKeyProcess();
  // Whether a back key that counts was released in this frame; if so, the interval starts anew.
  bool CheckAndroidEscapeKeyState();
  void ResetAndroidEscapeKeyState() { timeEscape = Clock::Time(); }

 private:
  void Update() override;

  bool buttonDown = false;
  Vec3 mousePosition{0};
  double timeEscape = 0;
};

// Recognises gestures drawn through a 3 x 3 grid over the view, numbered from 1 at the lower left to 9 at the
// upper right: "159" is the rising diagonal.
class InputPatternManager final : public SingletonComponent<InputPatternManager> {
 public:
  // Shared, so that whoever registered one can name it again.
  using Callback = std::shared_ptr<const Action>;

  const ClassTable& Class() const override;

  // A pattern keeps its first callback, and only that one unregisters it.
  static void RegisterPattern(const std::string& pattern, const Callback& callback);
  static void UnRegisterPattern(const std::string& pattern, const Callback& callback);

  // 1 to 9, or -1 between the cells.
  int PatternIndex(Vec3 position) const;

  Ref<Camera> viewCamera;

 private:
  void Start() override;
  void OnMouseDown(Vec3 position);
  void OnMouseDrag(Vec3 position);
  void OnMouseUp(Vec3 position);

  int patternIndex = -1;
  std::string pattern;
  std::map<std::string, Callback> map;
};
