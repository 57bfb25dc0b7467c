/*
 * Connects the level editor's scene to its input: tile and card events, keys, the mouse wheel and
 * buttons all arrive here and are turned into calls that place, remove, change or load. Nearly
 * everything depends on the shared edit mode, which SetMode writes and IsTileMode reads. Entering
 * the scene subscribes to the tile and card events, and leaving it must undo that. In TILE mode a
 * press and release places a card with the current number and ability; in CARD mode the same
 * choice buttons also alter the selected card.
 */
#include "editor/scene/editor_scene_handler.h"

#include "editor/panel/status_line.h"
#include "engine/canvas/input_field.h"
#include "engine/input/input.h"
#include "engine/text/label.h"
#include "ui/input/touch_ui_item.h"

using engine::Input;
using engine::Key;

namespace {

// The choice whose name the button bears, or null.
template <class Choices, class Name = std::identity>
auto ChoiceOf(const TouchUIItem& button, const Choices& choices, Name nameOf = {})
    -> const std::ranges::range_value_t<Choices>* {
  const std::string& name = button.GetObject().Name();
  // The result points into choices itself, so choices must outlive it, and a caller may work out
  // the index from the address.
  const auto found = std::ranges::find(choices, name, nameOf);
  if (found != choices.end()) return &*found;
  Log::Error("The button '{}' names no choice of the editor", name);
  return nullptr;
}

bool IsTileMode() { return *EditChoices::editMode == EditChoices::EDIT_MODE::TILE; }

}  // namespace

const ClassTable& EditorSceneHandler::Class() const {
  using Self = EditorSceneHandler;
  // Built once, on the first call. The mode is no member of the object, so a lambda reads it where
  // the other properties use member pointers.
  static const ClassTable table = Describe<Self>("EditorSceneHandler", SceneHandler::Class())
                                      .Message("OnClickCreateBoard", &Self::OnClickCreateBoard)
                                      .Message("OnClickSaveLevel", &Self::OnClickSaveLevel)
                                      .Message("OnClickPlayGame", &Self::OnClickPlayGame)
                                      .Message("OnClickPrevLevel", &Self::OnClickPrevLevel)
                                      .Message("OnClickNextLevel", &Self::OnClickNextLevel)
                                      .Message("OnClickCardAbility", &Self::OnClickCardAbility)
                                      .Message("OnClickCardNum", &Self::OnClickCardNum)
                                      .Message("ToggleMode", &Self::ToggleMode)
                                      .Message("ShowCardInLayer", &Self::ShowCardInLayer)
                                      .Message("MakePackage", &Self::MakePackage)
                                      .Message("AuthorAllLevel", &Self::AuthorAllLevel)
                                      .Message("ChangeLevelInfo", &Self::ChangeLevelInfo)
                                      .Property("levelIndex", &Self::levelIndex)
                                      .Property("totalCardCount", &Self::totalCardCount)
                                      .Property("higher", &Self::higher)
                                      .Property("editMode", [](const Self&) { return *editMode; });
  return table;
}

void EditorSceneHandler::OnEnterScene(const Value& /*param*/) {
  cardNum = CARD_NUM::RANDOM;
  cardAbility = CARD_ABILITY::BASE;
  isLeftMouseDown = isRightMouseDown = false;
  SetMode(EDIT_MODE::TILE);
  Subscribe();
  // After a play the board is still as it was left.
  if (tileList.empty()) OpenFirstBoard();
}

void EditorSceneHandler::OpenFirstBoard() {
  // The grid comes first and needs no level, so it doesn't depend on what loading level 1 brings.
  BuildGrid();
  OpenLevel(1);
}

void EditorSceneHandler::Subscribe() {
  const auto inTileMode = [this](Event<Tile&>& event, Event<Tile&>::Listener listener) {
    // The mode is tested when the event is raised, not when the listener is added, so switching
    // modes needs no new subscription.
    event.Add(*this, [listener = std::move(listener)](Tile& tile) {
      if (IsTileMode()) listener(tile);
    });
  };
  inTileMode(Tile::OnMouseOverEvent, [this](Tile& tile) { OnTileHover(tile, true); });
  inTileMode(Tile::OnMouseExitEvent, [this](Tile& tile) { OnTileHover(tile, false); });
  inTileMode(Tile::OnLeftMouseDownEvent, [this](Tile&) { isLeftMouseDown = true; });
  inTileMode(Tile::OnLeftMouseUpEvent, [this](Tile& tile) { OnTileLeftUp(tile); });
  inTileMode(Tile::OnRightMouseDownEvent, [this](Tile&) { isRightMouseDown = true; });
  inTileMode(Tile::OnRightMouseUpEvent, [this](Tile&) { isRightMouseDown = false; });
  // The card events skip the filter, since a left press serves CARD mode; both handlers test the
  // mode themselves.
  Card::OnLeftMouseDownEvent.Add(*this, &EditorSceneHandler::OnCardLeftDown);
  Card::OnRightMouseDownEvent.Add(*this, &EditorSceneHandler::OnCardRightDown);
}

void EditorSceneHandler::OnLeaveScene() {
  // Each event that Subscribe adds to must be removed here. Event doesn't look for duplicates, so
  // one left out would call its handler twice after the next entry.
  for (auto* event : {&Tile::OnMouseOverEvent, &Tile::OnMouseExitEvent, &Tile::OnLeftMouseDownEvent,
                      &Tile::OnLeftMouseUpEvent, &Tile::OnRightMouseDownEvent, &Tile::OnRightMouseUpEvent}) {
    event->Remove(*this);
  }
  Card::OnLeftMouseDownEvent.Remove(*this);
  Card::OnRightMouseDownEvent.Remove(*this);
}

void EditorSceneHandler::Update() {
  // An S typed into a focused input field must not switch the mode.
  if (Input::WasReleased(Key::S) && !engine::canvas::InputField::Focused()) ToggleMode();
  // Only the sign of the wheel counts: a delta of 3 in one frame adds 1 card, and a delta of -2
  // takes 1 away.
  if (Input::WheelDelta() != 0) carddeckCount += Input::WheelDelta() > 0 ? 1 : -1;
}

void EditorSceneHandler::ToggleMode() { SetMode(IsTileMode() ? EDIT_MODE::CARD : EDIT_MODE::TILE); }

void EditorSceneHandler::SetMode(EDIT_MODE value) {
  *editMode = value;
  mode->SetText(IsTileMode() ? "Adds&Removes cards" : "Transforms cards");
  // In CARD mode the exit event of a hovered tile is filtered out, so its highlight and the place
  // mark would stay unless they were cleared here.
  for (const Ref<Tile>& tile : tileList) tile->ChangeState(false);
  placeMark->SetActive(false);
}

void EditorSceneHandler::OnTileHover(const Tile& tile, bool isOver) {
  if (CanPlace(tile)) ShowPlaceArea(tile, isOver);
}

void EditorSceneHandler::OnTileLeftUp(const Tile& tile) {
  // The exchange stands first so that a release ends the press even when no card fits. The card
  // goes on the tile of the release, not that of the press.
  if (std::exchange(isLeftMouseDown, false) && CanPlace(tile)) selected = CreateCard(tile);
}

void EditorSceneHandler::OnCardRightDown(Card& card) {
  if (IsTileMode()) RemoveCard(card);
}

void EditorSceneHandler::OnClickCreateBoard() {
  Attempt([this] {
    CreateBoard();
    // Comes after CreateBoard, so a board whose creation throws is not announced.
    status->Inform("editor_new_board", levelIndex);
  });
}

void EditorSceneHandler::OpenLevel(int number) {
  // Nothing comes before the first level, and the board stays as it is.
  if (number < 1) return;
  // LoadLevel takes no number, so the index must be set before the call.
  levelIndex = number;
  LoadLevel();
}

EditorSceneHandler::Card* EditorSceneHandler::CardToChange() const {
  // Can be null in CARD mode too, as long as nothing has been selected, so callers test the
  // result.
  return IsTileMode() ? nullptr : selected.Get();
}

void EditorSceneHandler::OnClickCardAbility(const TouchUIItem& item) {
  const Data::CardKind* kind = ChoiceOf(item, Data::kStoredKinds, &Data::CardKind::name);
  if (!kind) return;
  // Kept in both modes, so that cards placed later get it even when a selected card changes now.
  cardAbility = kind->code;
  Log::Info("{}", item.GetObject().Name());
  if (Card* card = CardToChange()) {
    card->cardKind = cardAbility;
    card->OnValidate();
  }
}

void EditorSceneHandler::OnClickCardNum(const TouchUIItem& item) {
  const std::string_view* name = ChoiceOf(item, kRankNames);
  if (!name) return;
  // The distance from the start of the array is the index, so kRankNames must keep the order of
  // CARD_NUM from 0: a press on the third name gives the value 2.
  cardNum = static_cast<CARD_NUM>(name - kRankNames.data());
  if (Card* card = CardToChange()) card->SetCard(static_cast<int>(cardNum));
}
