#pragma once

#include "support/game.h"

class Card;
class PlaySceneHandler;

namespace bot {

// The longest frame that still shows every step of the game's animations. No rule depends on the frame rate.
inline constexpr double kHurriedFrame = 0.1;

// Taps the object if a finger could reach it now; tells whether it did.
bool TryTap(Game& game, Object* object);

// Plays the play scene through real taps. It follows the lessons, and uses an item only where one insists.
class BoardPlayer {
 public:
  explicit BoardPlayer(Game& game) : game(game) {}

  // Makes one tap, or lets a moment pass while there is nothing to do. Tells whether it tapped.
  bool Step();
  // Throws when the attempt comes to a dead end.
  void PlayToTheEnd();

  // The handler of the current scene, which must be the play scene.
  static PlaySceneHandler& PlayScene();

 private:
  bool FollowLesson();
  bool Move();

  Game& game;
};

}  // namespace bot
