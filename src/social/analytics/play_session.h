#pragma once

// A stretch of play, from the start or a resume to the next pause or the quit. Both analytics components
// tell of its end, and either may be absent; it is counted once.
class PlaySession {
 public:
  static void Begin();
  // Adds the session to the profile's times and counts.
  static void End();
};
