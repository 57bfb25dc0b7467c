/*
 * Subscribes to language loads and writes the key's text into the label on the same object, or
 * does nothing when there is no label.
 */
#include "core/localization/localization_text.h"

#include "core/localization/localization_manager.h"
#include "engine/text/label.h"

const ClassTable& LocalizationText::Class() const {
  static const ClassTable table = Describe<LocalizationText>("LocalizationText", Component::Class())
                                      .Property("key", &LocalizationText::key);
  return table;
}

void LocalizationText::Awake() {
  LocalizationManager::Instance().OnUpdateLanguage.Add(*this, &LocalizationText::Refresh);
  // Covers a table that was loaded before this component awoke.
  Refresh();
}

void LocalizationText::SetText(std::string_view otherKey) {
  if (Label* label = GetObject().Get<Label>())
    label->SetText(LocalizationManager::Instance().GetString(otherKey));
}
