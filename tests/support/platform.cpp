#include "support/platform.h"

#include "platform/core/platform.h"

void StartPlatform(Game& game) {
  Tarnwick::Platform::Init();
  game.Frames(3);
}

Game GameWithPlatform(GameSetup setup) {
  setup.boots = false;
  Game game(std::move(setup));
  StartPlatform(game);
  return game;
}

void AgreeToTerms(Game& game) {
  // The gate comes before the platform's start, so the answer's own event is dropped.
  game.AllowError("Can not use Firebasere at LogEventToFirebase");
  game.Tap("TNConsent/terms");
  game.Tap("TNConsent/start");
}
