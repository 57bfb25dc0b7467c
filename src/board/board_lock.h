#pragma once

// Keeps the navigator locked until the last of the running effects has ended. The navigator's own lock is
// a flag, which the first of two overlapping effects would clear. Whatever locks input for the length of
// an animation on the board (a rainbow, a swap, the hammer, the wave, the joker) goes through here.
class BoardLock {
 public:
  static void Acquire();
  static void Release();
  static bool IsHeld();
  // The level is left: its effects will never finish.
  static void Reset();
};
