#pragma once

#include "core/data/format/authoring_folder.h"
#include "core/navigation/handlers.h"
#include "editor/objects/tile.h"

class StatusLine;
class TouchUIItem;

// The level editor: a grid on which cards are stacked, moved and turned, the level's other values, and the
// authoring files that keep both. Cards lie where the game will deal them; it is `cam` that makes them fit
// beside the panel.
class EditorSceneHandler final : public SceneHandler, public EditChoices {
 public:
  using Card = EPrefab::Card;
  using Tile = EPrefab::Tile;
  using PackInfo = Data::PackInfo;
  using LevelInfo = Data::LevelInfo;

  static constexpr const char* kName = "EditorScene";
  static constexpr const char* kTileTemplate = "EditorTile";
  static constexpr const char* kCardTemplate = "EditorCard";
  // In cards; far more than a screen can hold.
  static constexpr int kLargestWidth = 24;
  static constexpr int kLargestHeight = 12;

  const ClassTable& Class() const override;

  // The scene and its buttons (editor_scene_handler.cpp).
  void OnEnterScene(const Value& param) override;
  void OnLeaveScene() override;
  void OnClickCreateBoard();
  void OnClickSaveLevel() { SaveLevel(); }
  void OnClickPlayGame() { PlayGame(); }
  void OnClickPrevLevel() { OpenLevel(levelIndex - 1); }
  void OnClickNextLevel() { OpenLevel(levelIndex + 1); }
  // These two take the choice from the button's name. In CARD mode they also change the selected card.
  void OnClickCardAbility(const TouchUIItem& item);
  void OnClickCardNum(const TouchUIItem& item);
  void ToggleMode();
  // A number below 1 changes nothing.
  void OpenLevel(int number);
  // The selected card in CARD mode, else null.
  Card* CardToChange() const;

  // The grid and its cards (editor_board.cpp).
  void Init();
  // An empty board, under the first level number that has no file.
  void CreateBoard();
  // Changes the grid under the cards, unless one of them would be left outside.
  void Resize(int newWidth, int newHeight);
  bool CanPlace(const Tile& tile) const;
  // The four tiles of a card that is anchored on this one.
  std::array<Tile*, 4> GetPlaceArea(const Tile& tile) const;
  void ShowPlaceArea(const Tile& tile, bool show);
  Card& CreateCard(const Tile& tile);
  // The record must fit the grid and hold a matrix.
  Card& CreateCard(const Data::CardData& record);
  void RemoveCard(Card& card);
  void ShowCardInLayer();
  Tile& TileAt(int x, int y) const { return *tileList.at(x + y * tilesWidth); }
  const std::vector<Ref<Card>>& Cards() const { return cardList; }
  // The part of the world that the grid and the cards take.
  Rect BoardBounds() const;

  // Dragging (editor_moves.cpp).
  static bool CanMove(const Card& card, Vec2 goal, Vec2 direction);
  static void MoveWithBottomCards(const Card& card, Vec2 delta);

  // The files (editor_files.cpp). Each operation tells on the status line how it went.
  std::filesystem::path GetTextPath() const { return Folder().LevelFolder(); }
  int GetNextLevelIndex() const;
  void SaveLevel();
  void LoadLevel();
  // Plays the file, not the board.
  void PlayGame();
  void MakePackage();
  void AuthorAllLevel();
  void ChangeLevelInfo();
  // Whether saving would change anything.
  bool HasUnsavedChanges() const;

  // Set on the scene.
  Ref<Camera> cam;
  Ref<Object> curtain;
  Ref<Transform> tileParent, cardParent;
  // Shows, over all cards, where a click would put the next.
  Ref<Object> placeMark;
  Ref<Label> textCardCount, higherLayer, mode;
  Ref<StatusLine> status;
  // Holds "Data/text".
  std::filesystem::path dataFolder;

  // The level's values.
  int width = 10;
  int height = 3;
  int carddeckCount = 5;
  int carddeckChancePercent = 50;
  int boardChancePercent = 0;
  int jokercardChancePercent = 0;
  int star1Score = 0, star2Score = 0, star3Score = 0;
  int levelCost = 0;
  int levelTime = 0;
  Data::Text author;

  // The number of the level's file, from 1.
  int levelIndex = 1;
  // 0 shows every layer.
  int showLayer = 0;
  // What new cards get.
  CARD_NUM cardNum = CARD_NUM::RANDOM;
  CARD_ABILITY cardAbility = CARD_ABILITY::BASE;
  // The card that was placed, or pressed in CARD mode, last.
  Ref<Card> selected;
  int totalCardCount = 0;
  // The highest layer in use.
  int higher = 0;
  int tilesWidth = 0, tilesHeight = 0;

 private:
  // A level as its file was when it was last read or written.
  struct Stored {
    Stored(int number, Data::Level level);

    int number;
    Data::Level level;
    // The file without the author, which a file may hold at any length: that is compared as it stands.
    std::string board;
  };

  void Update() override;
  void SetMode(EDIT_MODE value);
  void Subscribe();
  void OpenFirstBoard();
  void OnTileHover(const Tile& tile, bool isOver);
  void OnTileLeftUp(const Tile& tile);
  void OnCardLeftDown(Card& card);
  void OnCardRightDown(Card& card);

  void BuildGrid();
  // Replaces the board and the values; the level must be free of damage.
  void Show(const Data::Level& level);
  Data::Level ToRecord() const;
  // All but the author.
  Data::Level BoardRecord() const;
  Card& AddCard(Data::Cell cell);
  Vec2 CentreOf(const Tile& anchor) const;
  bool LinkStoredBottomCards(Card& card);
  void Recount();

  Data::AuthoringFolder Folder() const;
  Data::Level ReadLevelFile() const;
  // Leaves the data folder out of the paths in a text.
  std::string Shortened(const std::string& withPaths) const;
  // Runs a file operation and reports its failure.
  void Attempt(const Action& operation);

  // A press that began on a tile in TILE mode.
  bool isLeftMouseDown = false, isRightMouseDown = false;
  // Where the selected card was pressed, until the pointer has left that spot.
  std::optional<Vec2> restingPress;
  // Row by row.
  std::vector<Ref<Tile>> tileList;
  // Cards from a file that name a bottom card which is not there yet.
  std::vector<Ref<Card>> notFindBottomCardList;
  std::vector<Ref<Card>> cardList;
  std::optional<Stored> stored;
};
