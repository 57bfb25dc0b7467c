#include "bot/level_trial.h"

#include "board/scoring/score_handler.h"
#include "bot/board_player.h"
#include "core/navigation/scene.h"
#include "core/startup/director.h"
#include "play/scene/play_scene_handler.h"

namespace bot {
namespace {

void ForgetStreaks() {
  *Director::continueusFailCount = *Director::continueusSuccessCount = 0;
  *Director::didContinueusPlayChance = *Director::didWelcomebackChance = true;
}

}  // namespace

LevelTrial::LevelTrial(double frameSeconds)
    : game({.settings = {{"ads", "false"}}, .frameSeconds = frameSeconds}),
      morning((Clock::Today() + TimeSpan::Hours(10)).ToUtc()) {
  // The next scene enters in the same frame, and the play scene reads its seed from the clock.
  Scene::onSceneLeaved.Add(*this, [this] { Clock::SetUtcNow(dealTime); });
}

Outcome LevelTrial::Play(const Data::Level& level, int deal) {
  ForgetStreaks();
  dealTime = morning + TimeSpan::Milliseconds(deal % kDeals);
  game.Open(level);
  BoardPlayer(game).PlayToTheEnd();

  Outcome outcome{.isClear = *Director::continueusSuccessCount > 0,
                  .cardsLeft = LevelGame::Stock().GetCardCount()};
  const auto isResultShown = [] { return Scene::IsPopupOpen("ResultPopup") && !Scene::IsPopupShowing(); };
  if (!game.WaitUntil(isResultShown)) throw std::runtime_error("The result never came");
  if (outcome.isClear) {
    outcome.stars = BoardPlayer::PlayScene().scoreHandler->StarCount();
    outcome.score = BoardPlayer::PlayScene().scoreHandler->CurrentScore();
  }
  // Without an answer to the popup, the play scene stays until the next level replaces it.
  Scene::ClosePopup("ResultPopup", "stay");
  if (!game.WaitUntil([] { return !Scene::IsPopupOpen() && !Scene::IsPopupClosing(); }))
    throw std::runtime_error("The result never closed");
  return outcome;
}

}  // namespace bot
