/*
 * Refreshes the panel from the editor's state in each frame, storing nothing but the time of the
 * next save check. The mode picks the help, CardToChange picks what the palette shows, and the
 * selected card drives the mark and its text. The unsaved mark keeps a slower pace, about five
 * checks a second, so it can lag a moment behind an edit.
 */
#include "editor/panel/editor_panel.h"

#include "core/localization/localization_manager.h"
#include "editor/scene/editor_scene_handler.h"
#include "engine/render/sprite.h"
#include "engine/text/label.h"

namespace {

// The check writes the whole level out, which is too much for every frame.
constexpr double kSaveCheckInterval = 0.2;
// Behind its card, and in front of the layer below.
constexpr Vec3 kMarkOffset{0, 0, 0.05f};

bool IsCardMode() { return *EditChoices::editMode == EditChoices::EDIT_MODE::CARD; }

// A choice outside the list leaves all plates plain.
void MarkChosen(const std::vector<Ref<Sprite>>& plates, int chosen) {
  for (int i = 0; i < std::ssize(plates); ++i) plates[i]->SetSprite(i == chosen ? "row_gold" : "row");
}

}  // namespace

const ClassTable& EditorPanel::Class() const {
  static const ClassTable table = Describe<EditorPanel>("EditorPanel", Component::Class());
  return table;
}

void EditorPanel::Update() {
  tileModeHelp->SetActive(!IsCardMode());
  cardModeHelp->SetActive(IsCardMode());
  ShowPalette();
  ShowSelection();
  if (Clock::RealTime() < nextSaveCheck) return;
  nextSaveCheck = Clock::RealTime() + kSaveCheckInterval;
  unsavedMark->SetActive(editor->HasUnsavedChanges());
}

void EditorPanel::ShowPalette() {
  const EPrefab::Card* card = editor->CardToChange();
  paletteTitle->SetText(Localized(card ? "editor_selected_card" : "editor_new_cards"));
  // A rank doubles as the index of its plate, so 0 marks the first one.
  MarkChosen(rankPlates, card ? card->cardNumber : static_cast<int>(editor->cardNum));
  MarkChosen(abilityPlates, card ? card->cardAbility : static_cast<int>(editor->cardAbility));
}

void EditorPanel::ShowSelection() {
  const EPrefab::Card* card = editor->selected.Get();
  // A card that the layer filter hides loses the mark but keeps its text.
  selectionMark->SetActive(card && card->GetObject().IsActiveSelf());
  if (!card) return selectionText->SetText(Localized("editor_no_selection"));
  selectionMark->GetTransform().SetPosition(card->MyTransform().Position() + kMarkOffset);
  selectionMark->GetTransform().SetRotation(card->MyTransform().Rotation());
  selectionText->SetText(Localized("editor_selection", Data::FormatBottomCards({card->GetIndex()}),
                                   card->GetBottomCardCount(), card->GetTopCardCount()));
}
