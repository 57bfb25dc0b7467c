#pragma once

#include "board/cards/card_list.h"
#include "board/rules/ranks.h"
#include "core/pool/tn_recycler.h"

// One card of the stock, or the open card. A stock card has no value until it turns.
class Deck final : public TNRecycler {
 public:
  enum class DECKTYPE { NORMAL, JOKER };

  static constexpr const char* kPoolItem = "Deck";

  const ClassTable& Class() const override;
  void Release() override;

  // Face down and blank.
  void Init(bool willBeJoker);
  // Gives a turning card its value: with that chance, a rank next to one of the listed cards.
  void SetCard(int chancePercent, const Cards& visibleCardList);
  void ChangeCard(const Deck& deck, bool isJokerSound);
  void ChangeCard(char cardShape, int cardNumber);
  // The value without the picture, and the picture without the value.
  void ChangeCardInfo(char cardShape, int cardNumber);
  void ChangeCardImage(char cardShape, int cardNumber);
  void ChangeHide();

  // A card that an undo puts back remembers its value, and turns up the same again.
  void SetUndoCard();
  void SetCardToUndo();
  bool IsUndoCard() const { return isUndoCard; }

  DECKTYPE Type() const { return deckType; }
  // Is a joker, or will turn up as one.
  bool IsJoker() const { return isJoker; }
  void SetJoker(bool value) { isJoker = value; }
  void SetCardShine(bool isOn);
  Rect GetBounds() const;

  // The drop-in; `value` stretches the delay of its order.
  void AnimationStart(int order, Action OnComplete, float value);
  void BonusAnimationStart(float duration);

  // Set by the template.
  Ref<Sprite> img_card;
  Ref<Object> cardShine;

  int CardNumber = kNoRank;
  char CardShape = ' ';

 private:
  void ShowValue();

  DECKTYPE deckType = DECKTYPE::NORMAL;
  bool isUndoCard = false;
  DECKTYPE undoType = DECKTYPE::NORMAL;
  int undoCardNumber = kNoRank;
  char undoCardShape = ' ';
  bool isJoker = false;
};
