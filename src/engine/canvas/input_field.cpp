/*
 * Edits one line of UTF-8 text with a caret counted in bytes. While the field is focused, each
 * update passes typed text through Type and Accepts, then the editing keys through HandleKeys.
 * Both change the text through Replace, which also moves the caret, redraws and raises
 * onValueChanged. Enter, lost focus and disabling all lead to EndEdit.
 */
#include "engine/canvas/input_field.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/objects/describe.h"
#include "engine/text/label.h"

namespace engine::canvas {
namespace {

// In UTF-8 the later bytes of a character are 10xxxxxx. In "é", C3 A9, only C3 starts a character.
bool StartsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xc0) != 0x80; }

// Stays put at the end of the text. In "aé", 3 bytes long, it goes from 1 to 3.
size_t After(std::string_view text, size_t place) {
  if (place < text.size()) ++place;
  while (place < text.size() && !StartsCharacter(text[place])) ++place;
  return place;
}

// At 0 it stays at 0, which makes Backspace there an empty edit that Replace ignores.
size_t Before(std::string_view text, size_t place) {
  if (place > 0) --place;
  while (place > 0 && !StartsCharacter(text[place])) --place;
  return place;
}

}  // namespace

const ClassTable& InputField::Class() const {
  static const ClassTable table =
      Describe<InputField>("UI::InputField", Selectable::Class()).Property("text", &InputField::Text);
  return table;
}

InputField* InputField::Focused() {
  const Object* selected = Pointer::Selected();
  InputField* field = selected ? selected->Get<InputField>() : nullptr;
  return field && field->IsActiveAndEnabled() && field->IsInteractable() ? field : nullptr;
}

void InputField::SetText(const std::string& value) {
  if (value != text) Replace(0, text.size(), value);
}

// Both ends are byte places between characters, with from <= to. Text and caret are final before
// the event goes out, and the handlers get a copy, so they may set the text again.
void InputField::Replace(size_t from, size_t to, std::string_view piece) {
  if (from == to && piece.empty()) return;
  text.replace(from, to - from, piece);
  caret = from + piece.size();
  Show();
  onValueChanged.Raise(std::string(text));
}

void InputField::Update() {
  if (Focused() != this) return EndEdit();
  // Only the first update of an edit puts the caret at the end.
  if (!std::exchange(isEditing, true)) caret = text.size();
  Type(Input::TypedText());
  HandleKeys();
  Show();
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  EndEdit();
}

// Judges each character alone: "1a2" typed into an INTEGER field leaves "12".
void InputField::Type(std::string_view typed) {
  while (!typed.empty()) {
    const std::string_view character = typed.substr(0, After(typed, 0));
    if (Accepts(character)) Replace(caret, caret, character);
    typed.remove_prefix(character.size());
  }
}

bool InputField::Accepts(std::string_view character) const {
  if (characterLimit > 0 && std::ranges::count_if(text, StartsCharacter) >= characterLimit) return false;
  const char first = character.front();
  // Keeps out control characters. The cast matters where char is signed, as bytes beyond ASCII
  // would be negative.
  if (contentType == ContentType::STANDARD) return static_cast<unsigned char>(first) >= ' ';
  // Nothing may go in front of a minus sign, not even a second one.
  if (caret == 0 && text.starts_with('-')) return false;
  if (first == '-') return caret == 0;
  if (first == '.') return contentType == ContentType::DECIMAL && text.find('.') == text.npos;
  return first >= '0' && first <= '9';
}

void InputField::HandleKeys() {
  if (Input::WasPressed(Key::BACKSPACE)) Replace(Before(text, caret), caret, {});
  if (Input::WasPressed(Key::DELETE)) Replace(caret, After(text, caret), {});
  if (Input::WasPressed(Key::LEFT)) caret = Before(text, caret);
  if (Input::WasPressed(Key::RIGHT)) caret = After(text, caret);
  if (Input::WasPressed(Key::HOME)) caret = 0;
  if (Input::WasPressed(Key::END)) caret = text.size();
  if (Input::WasPressed(Key::ENTER)) EndEdit();
}

void InputField::EndEdit() {
  // Update calls this whenever the field lacks focus; the flag lets onEndEdit out once per edit.
  if (!std::exchange(isEditing, false)) return;
  // A selection that has already moved to another object is left alone.
  if (Pointer::Selected() == &GetObject()) Pointer::Select(nullptr);
  Show();
  onEndEdit.Raise(std::string(text));
}

void InputField::Show() {
  // The caret is a bar put into a copy: "ab" with the caret at 1 shows as "a|b".
  if (textComponent) textComponent->SetText(isEditing ? std::string(text).insert(caret, "|") : text);
  if (placeholder) placeholder->SetEnabled(text.empty() && !isEditing);
}

}  // namespace engine::canvas
