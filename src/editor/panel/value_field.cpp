#include "editor/panel/value_field.h"

#include "engine/text/label.h"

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
  const std::optional<std::string> value = get();
  if (field->IsInteractable() != value.has_value()) field->SetInteractable(value.has_value());
  if (!isEditing) {
    isEditing = field == engine::canvas::InputField::Focused();
    field->SetText(isEditing ? "" : value.value_or(""));
  }
  oldValue->SetText(isEditing && field->Text().empty() ? value.value_or("") : "");
}
