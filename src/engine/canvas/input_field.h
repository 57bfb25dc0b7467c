#pragma once

#include <string>

#include "engine/canvas/controls.h"

namespace engine {
class Label;
}

namespace engine::canvas {

// One line of text that can be typed in. It has the keyboard from a click on it until Enter or a click
// elsewhere.
class InputField final : public Selectable {
 public:
  enum class ContentType { STANDARD, INTEGER, DECIMAL };

  const ClassTable& Class() const override;

  // The field that has the keyboard, or null: while there is one, keys are not shortcuts.
  static InputField* Focused();

  const std::string& Text() const { return text; }
  // Takes any text, whatever the content type, and raises onValueChanged when that changes it.
  void SetText(const std::string& value);

  Event<const std::string&> onValueChanged, onEndEdit;
  Ref<Label> textComponent;
  // Optional: shows while the field is empty and has no keyboard.
  Ref<Renderer> placeholder;
  ContentType contentType = ContentType::STANDARD;
  // In characters; 0 is none.
  int characterLimit = 0;

 private:
  void Awake() override { Show(); }
  void OnDisable() override;
  void Update() override;

  void Type(std::string_view typed);
  bool Accepts(std::string_view character) const;
  void HandleKeys();
  void Replace(size_t from, size_t to, std::string_view piece);
  void EndEdit();
  void Show();

  std::string text;
  // In bytes, always between two characters.
  size_t caret = 0;
  bool isEditing = false;
};

}  // namespace engine::canvas
