#pragma once

#include "engine/prelude.h"

class EditorSceneHandler;

// Shows the state of the editor around its board: the chosen rank and ability, the selected card, the
// commands of the present mode and whether there is anything to save.
class EditorPanel final : public Component {
 public:
  const ClassTable& Class() const override;

  Ref<EditorSceneHandler> editor;
  // In the order of their enumerations.
  std::vector<Ref<Sprite>> rankPlates, abilityPlates;
  Ref<Label> paletteTitle, selectionText;
  Ref<Object> selectionMark, unsavedMark;
  // Each shows in its mode only.
  Ref<Object> tileModeHelp, cardModeHelp;

 private:
  void Update() override;
  void ShowPalette();
  void ShowSelection();

  double nextSaveCheck = 0;
};
