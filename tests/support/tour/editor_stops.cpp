// The level editor: a new board, a level of the campaign, and the palette as it shows a selected card.

#include "core/data/format/authoring_folder.h"
#include "core/data/format/whole_file.h"
#include "editor/scene/editor_scene_handler.h"
#include "support/lobby.h"
#include "support/temp_dir.h"
#include "support/tour/tour.h"

namespace tour {
namespace {

// Of many cards and several kinds, with special cards that nothing covers.
constexpr int kShownLevel = 153;

// A project whose first level is kShownLevel of the campaign. No stop saves.
struct ShownProject {
  ShownProject() {
    const Data::AuthoringFolder shipped(SourceDir() / "assets", "MASTER");
    Data::WriteWholeFile(Data::AuthoringFolder(folder.Path(), "MASTER").LevelPath(1),
                         Data::ReadWholeFile(shipped.LevelPath(kShownLevel)));
  }

  TempDir folder;
};

// It lasts as long as the program, since a stop may start its game more than once.
const std::filesystem::path& Project() {
  static const ShownProject project;
  return project.folder.Path();
}

Stop AtEditor(std::string name, std::function<void(Game&)> steps = nullptr) {
  const auto reach = [steps = std::move(steps)](GameSetup setup) {
    setup.editorDir = Project();
    Game game(std::move(setup));
    lobby::AwaitScene(game, EditorSceneHandler::kName);
    if (steps) steps(game);
    return game;
  };
  return {std::move(name), EditorSceneHandler::kName, reach};
}

void StartANewBoard(Game& game) {
  game.Tap("EditorScene/new");
  game.Frames(3);
}

// The highest of the special cards that nothing covers.
EPrefab::Card& UncoveredSpecialCard(const EditorSceneHandler& editor) {
  EPrefab::Card* highest = nullptr;
  for (const Ref<EPrefab::Card>& card : editor.Cards()) {
    if (card->cardAbility == EPrefab::Card::CARD_ABILITY::BASE || card->GetTopCardCount() > 0) continue;
    if (!highest || card->GetIndex().z > highest->GetIndex().z) highest = card.Get();
  }
  if (!highest) throw std::runtime_error("The level shows no special card");
  return *highest;
}

void SelectASpecialCard(Game& game) {
  EditorSceneHandler& editor = game.Get<EditorSceneHandler>(EditorSceneHandler::kName);
  game.Tap("EditorScene/mode");
  game.Frames(2);
  EPrefab::Card& card = UncoveredSpecialCard(editor);
  game.Tap(card.GetObject());
  game.Frames(3);
  EXPECT_EQ(editor.CardToChange(), &card);
}

}  // namespace

Stops EditorStops() {
  return {AtEditor("editor-new", StartANewBoard), AtEditor("editor-level"),
          AtEditor("editor-palette", SelectASpecialCard)};
}

}  // namespace tour
