#pragma once

#include "support/game.h"

// A player who does anything at any moment, anywhere in the game: taps, drags, holds, the wheel and the keys
// on every screen, on a device that is resized, minimised, set to another time, cut off from its services and
// restarted on the same save. After each stretch of inputs it proves that the game still leads into a level.
// The driver fails the test on any error line; the sanitizers fail it on any fault or leak.
//
//   Monkey monkey(seed);
//   monkey.Play(5000);
class Monkey {
 public:
  explicit Monkey(uint64_t seed);
  ~Monkey();

  // Gives that many inputs, and proves the way on after each stretch and at the end.
  void Play(int inputs);

  // What a failure message says of the game's state.
  std::string Place() const;

 private:
  void StartLife();
  void Act();
  void ProveWayOn();

  Random random;
  uint64_t seed;
  int lives = 0;
  int inputsGiven = 0;
  // Whether this save has been given its coins and items.
  bool isStocked = false;
  std::optional<Game> game;
};
