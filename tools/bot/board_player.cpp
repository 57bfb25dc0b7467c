/*
 * Plays one attempt by tapping what a player could reach. PlayToTheEnd calls Step until the game
 * is over; Step waits for a calm board, lets FollowLesson try first and Move second, and lets
 * frames pass when neither taps. Both go through TryTap, and because the state is read afresh in
 * each step, a tap that did not get through can be tried again later.
 */
#include "bot/board_player.h"

#include "bot/strategy.h"
#include "core/navigation/scene.h"
#include "play/scene/play_scene_handler.h"
#include "play/tutorial/tutorial_handler.h"
#include "support/level_game.h"
#include "ui/widgets/button_showup_animation.h"

namespace bot {
namespace {

// Long enough for a lesson to notice the last move.
constexpr double kReadingSeconds = 0.3;
constexpr double kLongestAttemptSeconds = 600;

// Where a lesson points at cards, only those are meant.
Cards CardsOnOffer() {
  const Cards playable = LevelGame::PlayableCards();
  const std::vector<Object*> marked = TutorialHandler::Instance().Marked();
  Cards meant = playable;
  // If the lesson marks no playable card, this leaves nothing, and the full list is offered
  // instead.
  std::erase_if(meant,
                [&](const Ref<Card>& card) { return std::ranges::count(marked, &card->GetObject()) == 0; });
  return meant.empty() ? playable : meant;
}

}  // namespace

bool TryTap(Game& game, Object* object) {
  // A null object, an inactive one and one without a point to tap all end in false, with no tap
  // made.
  const std::optional<Vec2> point =
      object && object->IsActiveInHierarchy() ? game.TapPoint(*object) : std::nullopt;
  if (point) game.TapAt(*point);
  return point.has_value();
}

PlaySceneHandler& BoardPlayer::PlayScene() { return *Ref(Scene::CurrentScene()->Get<PlaySceneHandler>()); }

bool BoardPlayer::Step() {
  if (TutorialHandler::Instance().IsTutorial()) game.Wait(kReadingSeconds);
  // A stock that a lesson holds never counts as resting.
  const bool isCalm = LevelGame::IsAtRest() || TutorialHandler::Instance().TutorialLock();
  const bool canAct = isCalm && !*PlayState::isGameOver && !Scene::IsPopupOpen();
  if (canAct && (FollowLesson() || Move())) return true;
  game.Frames();
  return false;
}

void BoardPlayer::PlayToTheEnd() {
  // The loop ends on a loss as well as on a win. Step's answer is ignored, so the time limit is
  // what catches a board where no tap gets through any more.
  for (const double start = Clock::Time(); !*PlayState::isGameOver; Step()) {
    if (Clock::Time() - start < kLongestAttemptSeconds) continue;
    const Data::Level& level = PlayScene().CurrentLevel();
    throw std::runtime_error(fmt::format("Level {}_{} came to a dead end with {} cards on the board",
                                         level.packIndex, level.levelIndex,
                                         LevelGame::Board().GetCardCount()));
  }
}

bool BoardPlayer::FollowLesson() {
  const TutorialHandler& lesson = TutorialHandler::Instance();
  if (!lesson.IsTutorial()) return false;
  if (TryTap(game, lesson.btnUndoOK.Get()) || TryTap(game, lesson.btnOK.Get())) return true;

  Object& joker = lesson.jokerTrans->GetObject();
  // A marked joker rules out the item buttons below; if its tap fails, Step still turns to Move.
  if (std::ranges::count(lesson.Marked(), &joker) > 0) return TryTap(game, &joker);
  // Only the button that the lesson speaks of stands in front of its shade.
  return lesson.tapTextbox->IsActiveInHierarchy() && *PlayState::UsingItem == PlayState::ITEM::NONE &&
         (TryTap(game, &lesson.btnHammerItem->GetObject()) || TryTap(game, &lesson.btnWaveItem->GetObject()));
}

bool BoardPlayer::Move() {
  if (!PlayScene().AcceptsInput()) return false;
  const Cards& uncovered = LevelGame::Board().VisibleCardList();
  // A hammer in use must be spent before anything else. FollowLesson offers no item while one is
  // in use, so the turn comes here, and the first reachable card that is no link card takes the
  // blow.
  if (*PlayState::UsingItem == PlayState::ITEM::HAMMER) {
    // The walk goes over a copy, so it does not depend on the board's own list staying unchanged
    // during a tap.
    return std::ranges::any_of(Cards(uncovered), [&](const Ref<Card>& card) {
      return !card->IsLinkCard() && TryTap(game, &card->GetObject());
    });
  }
  // The choice is final for this step: if the tap fails, the stock is not tried, and Step lets
  // time pass.
  if (const Cards cards = CardsOnOffer(); !cards.empty())
    return TryTap(game, &ChooseCard(cards, uncovered).GetObject());
  if (LevelGame::Stock().GetCardCount() > 0) return TryTap(game, &LevelGame::Stock().GetObject());
  // With no card to play and an empty stock, ending the game is all that remains.
  return TryTap(game, &PlayScene().btnEndGame->GetObject());
}

}  // namespace bot
