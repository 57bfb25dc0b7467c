#include "editor/panel/value_field.h"

#include "engine/text/label.h"

namespace {

constexpr std::string_view kCutMark = "...";
// Below this a text is too small to read, as on every other screen.
constexpr float kLeastScale = 0.7f;

bool StartsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xc0) != 0x80; }

// Where the character after the first `letters` ones begins. A character takes four bytes at most, which
// also bounds the search in a text that is no UTF-8.
size_t EndOfLetters(std::string_view text, size_t letters) {
  size_t at = 0;
  for (size_t counted = 0; at < text.size() && at < 4 * letters; ++at) {
    if (StartsCharacter(text[at]) && ++counted > letters) break;
  }
  return at;
}

}  // namespace

const ClassTable& ValueField::Class() const {
  static const ClassTable table = Describe<ValueField>("ValueField", Component::Class());
  return table;
}

void ValueField::Awake() {
  field->onEndEdit.Add(*this, [this](const std::string& typed) {
    if (std::exchange(isEditing, false) && !typed.empty() && get()) set(typed);
  });
}

void ValueField::Update() {
  const std::optional<std::string_view> value = get();
  if (field->IsInteractable() != value.has_value()) field->SetInteractable(value.has_value());
  const std::string& text = Shown(value.value_or(""));
  if (!isEditing) {
    isEditing = field == engine::canvas::InputField::Focused();
    field->SetText(isEditing ? "" : text);
  }
  oldValue->SetText(isEditing && field->Text().empty() ? text : "");
}

const std::string& ValueField::Shown(std::string_view value) {
  const size_t letters = field->characterLimit > 0 ? field->characterLimit : value.size();
  // What is shown depends on this much of the value alone.
  const std::string_view start = value.substr(0, EndOfLetters(value, letters) + 1);
  if (start == shownFrom) return shown;
  shownFrom = start;
  const std::string_view head = value.substr(0, EndOfLetters(value, letters));
  if (head.size() == value.size() && Fits(std::string(head))) return shown = head;
  // The longest start that fits with the mark of the cut.
  size_t fitting = 0;
  for (size_t low = 1, high = letters; low <= high;) {
    const size_t middle = (low + high) / 2;
    if (Fits(std::string(value.substr(0, EndOfLetters(value, middle))) += kCutMark)) {
      fitting = middle;
      low = middle + 1;
    } else {
      high = middle - 1;
    }
  }
  return shown = std::string(value.substr(0, EndOfLetters(value, fitting))) += kCutMark;
}

bool ValueField::Fits(const std::string& text) {
  // The faint label has the field's style and room, and shows nothing of its own until the next update.
  oldValue->SetText(text);
  return !oldValue->Overflows() && oldValue->FitScale() >= kLeastScale;
}
