// The joker, the hammer and the wave.

#include "board/board_lock.h"
#include "board/cards/card_handler.h"
#include "board/effects/item_hammer.h"
#include "board/effects/item_wave.h"
#include "board/hints/card_hint_handler.h"
#include "board/stock/deck_handler.h"
#include "core/navigation/scene.h"
#include "core/pool/tn_pool.h"
#include "core/sound/tn_sound_helper.h"
#include "play/items/inventory.h"
#include "play/items/play_scene_item.h"
#include "play/scene/play_scene_handler.h"
#include "play/tutorial/tutorial_handler.h"
#include "ui/input/touch_ui_item.h"

namespace {

constexpr const char* kJokerLesson = "joker";
constexpr const char* kHammerLesson = "1_7";
constexpr const char* kWaveLesson = "2_0";
constexpr const char* kJokerFlightId = "ani_joker";

bool IsTeaching(std::string_view lesson) {
  return PlayState::tutorial->isTutorial && PlayState::tutorial->tutorialKey == lesson;
}

// A lesson allows only the item that it teaches.
bool LessonAllows(std::string_view lesson) { return !PlayState::tutorial->isTutorial || IsTeaching(lesson); }

// A somersault in a high arc onto the open card.
Sequence JokerFlight(const Tracked& owner, Transform& joker, Vec3 openCard) {
  constexpr float kDuration = 0.7f;
  const Vec3 start = joker.Position();
  // Halfway across and 10 above the start. From (-4, -6) to an open card at (2, -6), the peak lies
  // at (-1, 4).
  const Vec3 peak{(start.x + openCard.x) / 2, start.y + 10, openCard.z - 10};
  Sequence flight(owner);
  flight.Insert(0, tween::Path(joker, {peak, openCard + Vec3(0, 0, -10)}, kDuration))
      .Insert(0, tween::LocalRotate(joker, {0, 0, 360}, kDuration, Turn::FULL))
      .SetId(kJokerFlightId);
  return flight;
}

}  // namespace

// Has to be matched by one EndLockedEffect, which clears the running flag, releases the board lock
// and brings the hints back. CoClearProcess waits on that flag, so an effect that never ends would
// hold up the result.
void PlaySceneHandler::BeginLockedEffect() {
  SetEffectRunning(true);
  BoardLock::Acquire();
  cardHintHandler->RemoveHint();
}

void PlaySceneHandler::EndLockedEffect() {
  SetEffectRunning(false);
  BoardLock::Release();
  cardHintHandler->UpdateHint();
}

// Checks the lesson, the input and the price, then flies a pooled joker from the button to the
// open card. Nothing is paid here: LandJoker charges the cost that is carried along in the
// callback.
void PlaySceneHandler::OnClickJokerItem(TouchUIItem& button) {
  if (!LessonAllows(kJokerLesson) || !AcceptsInput()) return;
  TNSoundHelper::Play("btn_click");
  const int cost = GetJokerCost();
  if (!CheckItem(item_id::kJoker, cost)) return;
  Deck* joker = TNPool::GetItem<Deck>(Deck::kPoolItem, &GetObject());
  // Comes before the locks are taken, so leaving here has nothing to release.
  if (!joker) return;

  const Transform& openCard = DeckHandler::Instance().CurrentDeck->GetTransform();
  Transform& place = joker->GetTransform();
  place.SetPosition(button.GetTransform().Position());
  // The open card's world scale is copied, so that the joker matches it on landing.
  place.SetLocalScale(openCard.WorldScale());
  place.SetLocalEulerAngles(Vec3(0));
  joker->Init(true);
  joker->SetCard(0, {});
  joker->SetCardShine(false);

  Lock();
  BeginLockedEffect();
  JokerFlight(*this, place, openCard.Position()).OnComplete([this, joker, cost] { LandJoker(*joker, cost); });
}

void PlaySceneHandler::LandJoker(Deck& joker, int cost) {
  if (tutorial->isTutorial) TutorialHandler::Instance().NextTutorialJoker();
  // Paid on landing, so a flight that PutEffectsAway cuts short costs nothing.
  UseItem(item_id::kJoker, cost);
  RedrawWallet(true);
  // The open card takes over the joker's face before the joker goes back to the pool on the next
  // line.
  DeckHandler::Instance().CurrentDeck->ChangeCard(joker, true);
  TNPool::Abandon(joker.GetObject());
  EndLockedEffect();
  Unlock();
}

// Whatever is still under way when the scene is left never takes effect.
void PlaySceneHandler::PutEffectsAway() {
  Tweens::Kill(kJokerFlightId);
  for (Object* child : GetObject().Children()) {
    // Only children that came from the pool and are still in use are handed back. The scene's own
    // objects stay.
    if (child->Get<TNRecycler>() && TNPool::IsOccupied(*child)) TNPool::Abandon(*child);
  }
}

void PlaySceneHandler::OnClickHammerItem() {
  if (!LessonAllows(kHammerLesson) || !AcceptsInput()) return;
  // A second tap puts the hammer down again without using it up.
  if (*UsingItem == ITEM::HAMMER) return ArmHammer(false);

  TNSoundHelper::Play("btn_click");
  if (Owned(ITEM::HAMMER) > 0) {
    ArmHammer(true);
  } else {
    OfferHammers();
  }
  // The lesson moves on whether the hammer was armed or the offer was opened.
  if (IsTeaching(kHammerLesson)) TutorialHandler::Instance().NextTutorialItem();
}

void PlaySceneHandler::OfferHammers() {
  Lock();
  Scene::ShowPopup("BoosterPopup", ITEM::HAMMER, [this](const Value&) {
    RedrawWallet(true);
    // The popup's answer is ignored and the stock of hammers is asked instead. The attempt may
    // have ended behind the popup, and then no hammer is armed.
    if (Owned(ITEM::HAMMER) > 0 && !*isGameOver) ArmHammer(true);
    Unlock();
  });
}

void PlaySceneHandler::ArmHammer(bool isArmed) {
  // Compares with the old state, so it has to come before UsingItem is overwritten. The board
  // hears only of real changes, which lets ShowResultPopup disarm without asking whether a hammer
  // was up.
  if (isArmed != (*UsingItem == ITEM::HAMMER)) CardHandler::Instance().UseHammerItem(isArmed);
  *UsingItem = isArmed ? ITEM::HAMMER : ITEM::NONE;
  itemCurtain->SetActive(isArmed);
  btnItems[0]->UseItem(isArmed);
}

void PlaySceneHandler::SwingHammer(Card& card) {
  RememberUse(ITEM::HAMMER);
  BeginLockedEffect();
  if (tutorial->isTutorial) TutorialHandler::Instance().NextTutorialItem();
  auto* hammer = TNPool::GetItem<ItemHammer>(ItemHammer::kPoolItem, &GetObject());
  // Without an animation the blow lands at once. SmashCard ends the locked effect on both ways.
  if (!hammer) return SmashCard(card);
  hammer->Play(card.GetTransform().Position(), [this, &card] { SmashCard(card); });
}

void PlaySceneHandler::SmashCard(Card& card) {
  Consume(ITEM::HAMMER);
  UpdateItems();
  ArmHammer(false);
  // Place and ability are read before the board deals with the card below.
  RewardTake(card.GetTransform().Position(), card.CardAbility);
  CardHandler::Instance().UpdateUseHammerItem(card);
  SetUndo(UNDOTYPE::NONE);
  EndLockedEffect();
  // Comes last, when the effect has ended and its lock is released, because this may start the end
  // of the attempt.
  EndIfBoardIsEmpty();
}

void PlaySceneHandler::OnClickWaveItem() {
  // Unlike the hammer button, this one does nothing while an item is in use, so an armed hammer
  // has to be put down first.
  if (!LessonAllows(kWaveLesson) || *UsingItem != ITEM::NONE || !AcceptsInput()) return;
  TNSoundHelper::Play("btn_click");
  if (Owned(ITEM::WAVE) > 0) {
    SendWave();
  } else {
    Scene::ShowPopup("BoosterPopup", ITEM::WAVE, [this](const Value&) { RedrawWallet(true); });
  }
  if (IsTeaching(kWaveLesson)) TutorialHandler::Instance().NextTutorialItem();
}

void PlaySceneHandler::SendWave() {
  // The lock is taken only if there is an animation to release it. Without one the wave still does
  // its work and is used up.
  if (auto* wave = TNPool::GetItem<ItemWave>(ItemWave::kPoolItem, &GetObject())) {
    BeginLockedEffect();
    wave->Play([this] { EndLockedEffect(); });
  }
  // Takes effect right away, while the animation is still playing.
  CardHandler::Instance().UseWaveItem();
  Consume(ITEM::WAVE);
  RememberUse(ITEM::WAVE);
  UpdateItems();
}
