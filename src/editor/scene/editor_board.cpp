// The grid, the cards on it, and both as a level record.

#include "core/data/format/level_check.h"
#include "core/data/format/level_grid.h"
#include "core/data/format/matrix_extensions.h"
#include "editor/panel/status_line.h"
#include "editor/scene/editor_scene_handler.h"
#include "engine/objects/templates.h"
#include "engine/render/sprite.h"
#include "engine/text/label.h"

namespace Grid = Data::Grid;

namespace {

using Editor = EditorSceneHandler;

// Each number of the editor with its place in the record.
constexpr std::pair<int Editor::*, int Data::Level::*> kValues[] = {
    {&Editor::width, &Data::Level::width},
    {&Editor::height, &Data::Level::height},
    {&Editor::carddeckCount, &Data::Level::carddeckcount},
    {&Editor::carddeckChancePercent, &Data::Level::carddeckChancePercent},
    {&Editor::boardChancePercent, &Data::Level::boardChancePercent},
    {&Editor::jokercardChancePercent, &Data::Level::jokercardChancePercent},
    {&Editor::levelCost, &Data::Level::levelCost},
    {&Editor::levelTime, &Data::Level::levelTime},
    {&Editor::star1Score, &Data::Level::star1Score},
    {&Editor::star2Score, &Data::Level::star2Score},
    {&Editor::star3Score, &Data::Level::star3Score},
};

template <class T>
T& Make(const char* templateName, const Transform& parent) {
  return *engine::Templates::Instantiate(templateName, &parent.GetObject())->Get<T>();
}

// Both directions are needed: ToRecord writes the bottom cards, and RemoveCard refuses a card by
// its top cards.
void Link(EPrefab::Card& top, EPrefab::Card& bottom) {
  top.AddBottomCard(bottom);
  bottom.AddTopCard(top);
}

}  // namespace

// The tiles go first, as each destroys the cards anchored on it while its own list still stands;
// the lists kept here are dropped after that.
void EditorSceneHandler::Init() {
  for (const Ref<Tile>& tile : tileList) {
    tile->Init();
    // It lives to the end of the frame, and must report no more presses.
    tile->SetEnabled(false);
    tile->GetObject().Destroy();
  }
  tileList.clear();
  notFindBottomCardList.clear();
  cardList.clear();
  selected = nullptr;
  placeMark->SetActive(false);
  for (const Ref<Transform>& parent : {tileParent, cardParent}) {
    parent->SetLocalScale(1);
    parent->SetLocalPosition(Vec3(0));
  }
  Recount();
}

void EditorSceneHandler::CreateBoard() {
  levelIndex = GetNextLevelIndex();
  BuildGrid();
}

// Needs width and height to be set. Cards may come only after the parents have moved to the origin
// at the end, since AddCard takes their place from the world positions of the tiles.
void EditorSceneHandler::BuildGrid() {
  Init();
  showLayer = 0;
  tilesWidth = Grid::kTilesPerCard * width;
  tilesHeight = Grid::kTilesPerCard * height;
  for (int i = 0; i < tilesWidth * tilesHeight; ++i) {
    // Goes row by row: with tilesWidth 6, i = 8 is column 2 of row 1. BoardBounds counts on this
    // order.
    const int column = i % tilesWidth, row = i / tilesWidth;
    Tile& tile = Make<Tile>(kTileTemplate, *tileParent);
    tile.GetObject().SetName(fmt::format("{0}/{1}", column, row));
    tile.SetInfo(column, row);
    tile.GetTransform().SetLocalXY(tile.GetSize() * Vec2(column, row));
    tileList.emplace_back(&tile);
  }
  for (const Ref<Transform>& parent : {tileParent, cardParent}) {
    parent->SetLocalPosition({Grid::kOriginX, Grid::kOriginY, 0});
  }
}

// Tries the new size on a record, so a size that the cards do not fit leaves the board untouched.
// A good one rebuilds everything through Show, which also ends the selection.
void EditorSceneHandler::Resize(int newWidth, int newHeight) {
  Data::Level level = ToRecord();
  level.width = newWidth;
  level.height = newHeight;
  if (!Data::FindDamage(level).empty()) return status->Warn("editor_too_small", newWidth, newHeight);
  Show(level);
}

void EditorSceneHandler::Show(const Data::Level& level) {
  // Comes before BuildGrid, which reads width and height; the cards follow it, as they need tiles
  // to lie on.
  for (const auto& [own, recorded] : kValues) this->*own = level.*recorded;
  author = level.author;
  BuildGrid();
  for (const Data::CardData& record : level.cards) CreateCard(record);
}

Data::Level EditorSceneHandler::ToRecord() const {
  Data::Level level = BoardRecord();
  level.author = author;
  return level;
}

Data::Level EditorSceneHandler::BoardRecord() const {
  Data::Level level;
  for (const auto& [own, recorded] : kValues) level.*recorded = this->*own;
  for (const Ref<Tile>& tile : tileList) {
    // A card is listed on four tiles, and taking it from its anchor alone writes it once. The
    // order is that of the tiles, so a card may come before the ones it lies on.
    for (const Card* card : tile->AnchoredCards()) level.cards.push_back(card->ToRecord());
  }
  return level;
}

// The tile is the lower left one of a 2 x 2 area: with tilesWidth 6, x = 4 is the last that fits.
bool EditorSceneHandler::CanPlace(const Tile& tile) const {
  return tile.GetPosition().x + 1 < tilesWidth && tile.GetPosition().y + 1 < tilesHeight;
}

// Only for a tile that passes CanPlace, or the area would leave the grid.
std::array<EPrefab::Tile*, 4> EditorSceneHandler::GetPlaceArea(const Tile& tile) const {
  const int x = tile.GetPosition().x, y = tile.GetPosition().y;
  return {&TileAt(x, y), &TileAt(x + 1, y), &TileAt(x, y + 1), &TileAt(x + 1, y + 1)};
}

Vec2 EditorSceneHandler::CentreOf(const Tile& anchor) const {
  Vec2 sum(0);
  for (const Tile* tile : GetPlaceArea(anchor)) sum += Vec2(tile->GetTransform().Position());
  return sum / 4.0f;
}

void EditorSceneHandler::ShowPlaceArea(const Tile& tile, bool show) {
  for (Tile* covered : GetPlaceArea(tile)) covered->ChangeState(show);
  placeMark->SetActive(show);
  placeMark->GetTransform().SetLocalXY(CentreOf(tile));
}

EPrefab::Card& EditorSceneHandler::AddCard(Data::Cell cell) {
  const Tile& anchor = TileAt(cell.x, cell.y);
  Card& card = Make<Card>(kCardTemplate, *cardParent);
  card.SetIndex(cell);
  card.MyTransform().SetPosition({CentreOf(anchor), cell.z * Grid::kLayerDepth});
  for (Tile* tile : GetPlaceArea(anchor)) tile->AddCard(card);
  cardList.emplace_back(&card);
  Recount();
  return card;
}

// The card goes one layer above the highest in its area: tops at 2, 0, 1 and 1 give layer 3. It is
// linked to the top card of each covered tile, even one that lies several layers down.
EPrefab::Card& EditorSceneHandler::CreateCard(const Tile& tile) {
  int layer = 1;
  std::vector<Card*> below;
  for (const Tile* covered : GetPlaceArea(tile)) {
    layer = std::max(layer, covered->GetHeightestLayerIndex() + 1);
    // A card that is the top of several tiles is found several times, and the link keeps it once.
    if (Card* top = covered->GetHeightestLayerCard()) below.push_back(top);
  }
  Card& card = AddCard({tile.GetPosition().x, tile.GetPosition().y, layer});
  for (Card* bottom : below) Link(card, *bottom);
  card.SetCard(static_cast<int>(cardNum));
  card.SetCardAbility(cardAbility);
  return card;
}

EPrefab::Card& EditorSceneHandler::CreateCard(const Data::CardData& record) {
  const Mat4 matrix = MatrixExtensions::GetMatrix(record.matrix4x4).value();
  Card& card = AddCard(Data::CellOf(record));
  card.SetCard(record.cardNumber);
  card.SetCardAbility(static_cast<CARD_ABILITY>(record.cardAbility));
  // Must follow SetCard, which clears this text.
  card.sBottomCards = record.bottomCards.String();
  card.moveTurn = record.moveTurn;
  card.randomChancePercent = record.randomChancePercent;
  card.MyTransform().SetPosition(MatrixExtensions::ExtractPosition(matrix));
  card.MyTransform().SetRotation(MatrixExtensions::ExtractRotation(matrix));

  notFindBottomCardList.emplace_back(&card);
  // A new card may be what earlier ones wait for, so all that wait are tried again. With A on B
  // and A first in the file, A waits and is linked when B arrives.
  std::erase_if(notFindBottomCardList, [this](const Ref<Card>& top) { return LinkStoredBottomCards(*top); });
  return card;
}

// Links the card once all its bottom cards are there, which keeps them in the order of the file.
bool EditorSceneHandler::LinkStoredBottomCards(Card& card) {
  // Collected before any link is made, so a card that is not there yet leaves no half of the links
  // behind.
  std::vector<Card*> below;
  for (const Data::Cell cell : Data::ParseBottomCards(card.sBottomCards)) {
    const auto found = std::ranges::find(cardList, cell, [](const Ref<Card>& c) { return c->GetIndex(); });
    if (found == cardList.end()) return false;
    below.push_back(found->Get());
  }
  for (Card* bottom : below) Link(card, *bottom);
  return true;
}

// A covered card stays, so none loses what it lies on. Otherwise it leaves the tiles, the list and
// the links of the other cards before it is destroyed, which also frees the cards below for
// removal.
void EditorSceneHandler::RemoveCard(Card& card) {
  if (card.GetTopCardCount() > 0) return status->Warn("editor_covered");
  for (const Ref<Tile>& tile : tileList) tile->RemoveCard(card);
  std::erase(cardList, &card);
  for (const Ref<Card>& other : cardList) {
    other->RemoveTopCard(card);
    other->RemoveBottomCard(card);
  }
  Recount();
  card.GetObject().Destroy();
}

void EditorSceneHandler::Recount() {
  totalCardCount = static_cast<int>(cardList.size());
  higher = 0;
  for (const Ref<Card>& card : cardList) higher = std::max(higher, card->GetIndex().z);
  textCardCount->SetText(fmt::format("card count : {0}", totalCardCount));
  higherLayer->SetText(fmt::format("Higher Layer : {0}", higher));
}

void EditorSceneHandler::ShowCardInLayer() {
  for (const Ref<Tile>& tile : tileList) tile->ShowCardInLayer(showLayer);
}

Rect EditorSceneHandler::BoardBounds() const {
  // BoardView divides by this size, which must not be zero.
  if (tileList.empty()) return Rect::Around(Vec2(0), Vec2(1));
  // The first and the last tile are opposite corners. The cards are added because a recorded
  // matrix can put one beyond the grid.
  Rect bounds = tileList.front()->bg->Bounds().Union(tileList.back()->bg->Bounds());
  for (const Ref<Card>& card : cardList) bounds = bounds.Union(card->bg->Bounds());
  return bounds;
}
