#include "board/cards/card_handler.h"
#include "board/play_state.h"
#include "board/stock/deck_handler.h"
#include "core/navigation/scene.h"
#include "core/util/common_func.h"
#include "engine/canvas/controls.h"
#include "engine/input/box_collider.h"
#include "play/tutorial/tutorial_handler.h"
#include "services/face.h"
#include "support/level_game.h"
#include "support/lobby.h"
#include "support/monkey/monkey_moves.h"

using engine::canvas::Toggle;

namespace monkey {
namespace {

bool TakesATap(const Game& game, Object& object) { return game.TapPoint(object).has_value(); }

// Ticks whatever the dialog asks to be ticked, then starts.
void AnswerConsent(Game& game) {
  for (Toggle* toggle : game.Get("TNConsent").GetAllInChildren<Toggle>()) {
    if (!toggle->IsOn()) {
      game.TapIfReachable(&toggle->GetObject());
      return;
    }
  }
  game.TapIfReachable("TNConsent/start");
}

// A player short of coins would buy some; here they are simply given.
void PayForTheLevel(Game& game) {
  if (lobby::Owned("coin") < CommonFunc::GetLevelCost()) lobby::SetOwned("coin", CommonFunc::GetLevelCost());
  game.TapIfReachable("ReadyPopup/play");
}

void LeavePopup(Game& game, const std::string& popup) {
  if (popup == "ReadyPopup") return PayForTheLevel(game);
  if (!game.TapIfReachable(popup + "/close")) game.Back();
}

// The map's lesson points at the quests; otherwise the way home is the shortest.
void LeaveMap(Game& game) {
  if (game.IsShown("PackageScene/hint") && game.TapIfReachable("PackageScene/quest")) return;
  if (!game.TapIfReachable("PackageScene/close")) game.Back();
}

// Lessons wait for their own button. One that gives an item waits, in front of its shade, for the item's
// button, which alone stands out of it.
void TakeTheLesson(Game& game) {
  for (const char* path : {"PlayScene/skip", "PlayScene/ok", "PlayScene/undoOK"}) {
    if (game.TapIfReachable(path)) return;
  }
  if (!game.IsShown("PlayScene/tapTextbox") || *PlayState::UsingItem != PlayState::ITEM::NONE) return;
  if (!game.TapIfReachable("PlayScene/hammer")) game.TapIfReachable("PlayScene/wave");
}

}  // namespace

bool IsInLevel(const Game& game) {
  if (lobby::SceneName() != "PlayScene" || Scene::IsPopupOpen() || Face::Top() || Scene::IsLocked())
    return false;
  DeckHandler* stock = DeckHandler::Existing();
  if (!stock || !stock->CurrentDeck || *PlayState::isLock) return false;
  if (TakesATap(game, stock->GetObject())) return true;
  // A card that does not fit takes the tap too, as a miss; with the hammer, any card does.
  return std::ranges::any_of(CardHandler::Instance().VisibleCardList(),
                             [&](const Ref<Card>& card) { return TakesATap(game, card->GetObject()); });
}

std::string WhatHoldsTheBoard(const Game& game) {
  const DeckHandler* stock = DeckHandler::Existing();
  if (!stock || !stock->CurrentDeck) return "no deal";
  const BoxCollider* front = BoxCollider::At(game.ScreenPointOf(stock->GetObject()));
  return fmt::format("lesson '{}', play locked {}, using item {}, over the stock {}",
                     TutorialHandler::Instance().TutorialKey(), *PlayState::isLock,
                     static_cast<int>(*PlayState::UsingItem), front ? front->GetObject().Path() : "nothing");
}

void StepTowardsLevel(Game& game) {
  if (game.TapIfReachable("HouseAd/close")) return;
  if (Face::Top()) return game.Back();
  if (game.IsShown("TNConsent/start")) return AnswerConsent(game);
  if (game.TapIfReachable("TNConsent/save")) return;
  const std::string popup = lobby::PopupName();
  if (!popup.empty()) return LeavePopup(game, popup);
  const std::string scene = lobby::SceneName();
  if (scene == "MainScene") game.TapIfReachable("MainScene/play");
  if (scene == "PackageScene") LeaveMap(game);
  if (scene == "PlayScene") TakeTheLesson(game);
}

}  // namespace monkey
