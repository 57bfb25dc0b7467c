#pragma once

#include "engine/input/pointer.h"
#include "engine/objects/templates.h"
#include "engine/prelude.h"

// The base of a service's own screen: an alert, an ad, a purchase sheet. Its template (in scenes/) puts it
// on the root, with all that it shows below, nearer than z = 50. The face adds its camera, stands over
// everything, takes every tap and the back key, and holds the game paused until it closes.
class Face : public Component {
 public:
  static constexpr float kDepth = 1000;

  const ClassTable& Class() const override;

  // Null, after an error in the log, when the template is missing or carries no T.
  template <class T>
  static T* Open(std::string_view templateName) {
    Object* root = engine::Templates::Instantiate(templateName);
    T* face = root ? root->Get<T>() : nullptr;
    if (root && !face) Discard(*root);
    return face;
  }
  // The face in front, or null.
  static Face* Top();

  bool IsOpen() const { return isOpen; }
  // Takes the face away and resumes the game. Only the first call counts.
  void Close();

 protected:
  // In place of Awake.
  virtual void OnOpened() {}
  // Only the face in front hears it.
  virtual void OnBackKey() { Close(); }
  // After the game has resumed.
  virtual void OnClosed() {}

 private:
  static void Discard(Object& root);
  void Awake() final;

  bool isOpen = false;
};

// A button of a face, which sends its message to the face above it. It is apart from the game's buttons,
// since one of those may be holding all the others back while it waits for this very face.
class FaceButton final : public Component, public engine::PointerHandler {
 public:
  // The object needs a collider too.
  explicit FaceButton(std::string message, Value argument = {})
      : message(std::move(message)), argument(std::move(argument)) {}
  const ClassTable& Class() const override;

 private:
  void OnPointerDown(const engine::PointerEvent&) override;
  void OnPointerUp(const engine::PointerEvent&) override;
  void OnPointerClick(const engine::PointerEvent&) override;

  std::string message;
  Value argument;
  std::optional<Vec3> restScale;
};
