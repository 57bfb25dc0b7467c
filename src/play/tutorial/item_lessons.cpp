// The lessons on the joker, the bomb, the hammer and the wave.

#include "board/cards/card_handler.h"
#include "board/cards/card_take.h"
#include "board/stock/deck_handler.h"
#include "core/localization/localization_manager.h"
#include "core/navigation/scene.h"
#include "engine/text/label.h"
#include "monetisation/rewards/grant.h"
#include "play/items/inventory.h"
#include "play/scene/play_scene_handler.h"
#include "play/tutorial/tutorial_handler.h"
#include "ui/animation/pudding_animation.h"

namespace {

using ITEM = PlayState::ITEM;

void Give(ITEM item, int count) {
  Grant(ItemId(item), count, "tutorial", LOG_FROM::TUTORIAL);
  Scene::SendMessage<PlaySceneHandler>("UpdateItems", {}, Receiver::REQUIRED);
}

// The ninth card is the one that the level keeps free for it.
Card* ChooseBomb() {
  constexpr size_t kPlanned = 8;
  const CardHandler& board = CardHandler::Instance();
  Cards candidates = board.VisibleCardList();
  if (board.CardList().size() > kPlanned) candidates.insert(candidates.begin(), board.CardList()[kPlanned]);
  for (const Ref<Card>& card : candidates) {
    if (board.IsUncovered(*card) && card->CardAbility == Card::BASE) return card.Get();
  }
  return nullptr;
}

}  // namespace

// The player plays on until no card can be taken.
Routine TutorialHandler::Tutorial_Joker() {
  Give(ITEM::JOKER, 1);
  SetUpPanel();
  Routine wait = CoWaitUntilDone();
  co_await wait;

  HoldInput(false);
  const CardHandler& board = CardHandler::Instance();
  const auto isStuck = [&board] {
    return !DeckHandler::Instance().IsPlayingAnimation && !board.VisibleCardList().empty() &&
           CardsToPointAt().empty();
  };
  while (!isDone && !isStuck()) co_await Seconds{kPollSeconds};
  // One who has used the joker already needs no lesson, and has none left for it.
  if (!isDone && Owned(ITEM::JOKER) > 0) {
    wait = CoTeachJoker();
    co_await wait;
  }
  CloseTutorial();
}

Routine TutorialHandler::CoTeachJoker() {
  root->SetActive(true);
  parentCardHint->SetLocalScale(1);
  ShowMainText(Localized("tutorial_tap"), Vec2(jokerTrans->Position()) + Vec2(0, 0.6f), kBlack);
  // It keeps that place beside the button, which a resized window moves.
  Transform& tap = mainText->GetTransform();
  ShowBeside(tap.GetObject(), *jokerTrans, Vec2(tap.Position()) - Vec2(jokerTrans->Position()));
  desc->SetText(Localized("tutorial_4_1"));
  Mark(*jokerTrans);
  HoldStock(true);
  Routine wait = CoWaitUntilDone();
  co_await wait;
  // A card taken onto the joker before this look has followed the lesson already. An undo ends the wait too.
  if (!IsBareJoker(TakeValue(*DeckHandler::Instance().CurrentDeck))) co_return;

  mainText->GetObject().SetActive(false);
  desc->SetText(Localized("tutorial_4_2"));
  parentCardHint->SetLocalScale(hintScale);
  for (const Ref<Card>& card : CardsToPointAt()) Mark(card->GetTransform());
  if (hints.empty()) co_return;
  wait = CoWaitUntilDone();
  co_await wait;
}

Routine TutorialHandler::Tutorial_bomb() {
  bg->SetActive(true);
  SetUpPanel();
  Routine wait = CoWaitUntilDone();
  co_await wait;

  if (Card* bomb = ChooseBomb()) {
    bomb->SetBombAbility();
    HoldStock(true);
    root->SetActive(true);
    desc->SetText(Localized("tutorial_bomb"));
    MarkAndRaise(*bomb);
    PlayState::Unlock();
    wait = CoWaitUntilDone();
    co_await wait;
  }
  CloseTutorial();
}

Routine TutorialHandler::CoItemLesson(ITEM item) {
  const bool isHammer = item == ITEM::HAMMER;
  Give(item, 2);
  bg->SetActive(true);
  contents->SetActive(false);
  SetUpPanel();
  Routine wait = CoWaitUntilDone();
  co_await wait;

  HoldStock(true);
  root->SetActive(true);
  const Ref<Transform> button = isHammer ? btnHammerItem : btnWaveItem;
  button->SetLocalZ(kRaisedDepth);
  tapText->SetText(Localized(isHammer ? "tutorial_hammer" : "tutorial_wave"));
  ShowBeside(*tapTextbox, *button, {isHammer ? 2 : 3, 2});
  const Ref pudding(&button->GetObject().Add<PuddingAnimation>());
  pudding->targetScale = {1.05f, 0.95f};
  const OnScopeExit calmButton([=] {
    if (!pudding) return;
    pudding->Destroy();
    // The hammer stays raised: arming it and putting it down again set its depth from then on.
    if (!isHammer) button->SetLocalZ(kRestingDepth);
  });
  PlayState::Unlock();
  wait = CoWaitUntilDone();
  co_await wait;
  CloseTutorial();
}
