#include "editor/panel/value_field.h"

#include "engine/text/label.h"

namespace {

constexpr std::string_view kCutMark = "...";

bool StartsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xc0) != 0x80; }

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
  const std::string shown = Shown(value.value_or(""));
  if (!isEditing) {
    isEditing = field == engine::canvas::InputField::Focused();
    field->SetText(isEditing ? "" : shown);
  }
  oldValue->SetText(isEditing && field->Text().empty() ? shown : "");
}

std::string ValueField::Shown(std::string_view value) const {
  if (field->characterLimit <= 0) return std::string(value);
  const size_t letters = field->characterLimit;
  // A character takes four bytes at most, which also bounds the search in a text that is no UTF-8.
  size_t at = 0;
  for (size_t counted = 0; at < value.size() && at < 4 * letters; ++at) {
    if (StartsCharacter(value[at]) && ++counted > letters) break;
  }
  return at == value.size() ? std::string(value) : std::string(value.substr(0, at)) += kCutMark;
}
