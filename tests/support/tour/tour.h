#pragma once

#include "support/level_game.h"

// The tour of the game: every state that is worth a look, with the steps that bring the real game there.
// tests/tour inspects each stop, and scripts/screenshots takes its picture. A new screen gets a stop.
namespace tour {

struct Stop {
  // Its first word groups it: "offer-weekend".
  std::string name;
  // The path of the screen in front, all of whose buttons must be within reach.
  std::string front;
  // Starts a game from a setup that holds only the language and the window's size.
  std::function<Game(GameSetup)> reach;
};
using Stops = std::vector<Stop>;

inline constexpr const char* kLanguages[] = {"en", "es", "pt"};

struct Shape {
  const char* name;
  int width, height;
};
inline constexpr Shape kShapes[] = {{"16x9", 1280, 720}, {"4x3", 1024, 768}, {"21x9", 1680, 720}};

Stops AllStops();
// Brings a game to the stop, and calls `look` once in each size of window, with the index of that size.
void Visit(const Stop& stop, std::string_view language, const std::vector<Vec2>& sizes,
           const std::function<void(Game&, size_t)>& look);

// ---- For the files that list the stops ----

Stops StartStops();
Stops LobbyStops();
Stops ShopStops();
Stops ServiceStops();
Stops LevelPopupStops();
Stops PlayStops();
Stops EditorStops();

// Someone who has had every lesson and to whom no gift is due.
struct Player {
  // The next level to clear.
  int packIndex = 0, levelIndex = 8;
  std::map<std::string, std::string> settings;
  // Writes more of the save.
  Action prepare = nullptr;
};

using Steps = std::function<void(LevelGame&)>;

// The steps start on that player's home screen. No interstitial comes by itself.
Stop FromHome(std::string name, std::string front, Steps steps, Player player = {});
// Opens the popup over the home screen, and then takes the further steps.
Stop Popup(std::string name, const char* popup, Steps steps = nullptr, Player player = {});

const Data::Level& CampaignLevel(int packIndex, int levelIndex);

}  // namespace tour
