/*
 * Gathers the lists of stops into one and brings a game to a stop in each window size. Building a
 * stop starts nothing: the game begins when Visit calls its reach function. Popup builds on
 * FromHome, which prepares the save, starts the game and then takes the steps.
 */
#include "support/tour/tour.h"

#include "core/data/data_container.h"
#include "support/shop.h"

namespace tour {

Stops AllStops() {
  Stops all;
  for (const auto list :
       {StartStops, LobbyStops, ShopStops, ServiceStops, LevelPopupStops, PlayStops, EditorStops}) {
    std::ranges::move(list(), std::back_inserter(all));
  }
  return all;
}

// One game serves all sizes while the stop's screen stays in front: with three sizes, the first
// starts it and the others resize it. If the screen has gone, a new game starts at the current
// size.
void Visit(const Stop& stop, std::string_view language, const std::vector<Vec2>& sizes,
           const std::function<void(Game&, size_t)>& look) {
  std::optional<Game> game;
  for (size_t i = 0; i < sizes.size(); ++i) {
    if (game) {
      game->Resize(static_cast<int>(sizes[i].x), static_cast<int>(sizes[i].y));
      game->Frames(2);
      // The loading screen does not last that long.
      if (!game->IsShown(stop.front)) game.reset();
    }
    if (!game)
      game.emplace(stop.reach({.settings = {{"language", std::string(language)}}, .windowSize = sizes[i]}));
    look(*game, i);
  }
}

Stop FromHome(std::string name, std::string front, Steps steps, Player player) {
  const auto reach = [steps = std::move(steps), player = std::move(player)](GameSetup setup) -> Game {
    // insert keeps keys that are already there, so a player cannot override the language that
    // Visit sets.
    setup.settings.insert(player.settings.begin(), player.settings.end());
    setup.resources["InterstitialZone.json"] = R"([{"Name": "Nowhere", "When": "OUT", "Interval": 300}])";
    setup.prepare = [player] {
      lobby::SaveProgress(player.packIndex, player.levelIndex);
      Prefs::SetInt("Tutorial_Quest", 1);
      // Comes last, so that a player can undo the writes above.
      if (player.prepare) player.prepare();
    };
    LevelGame game(std::move(setup));
    steps(game);
    return Game(std::move(game));
  };
  return {std::move(name), std::move(front), reach};
}

Stop Popup(std::string name, const char* popup, Steps steps, Player player) {
  const auto open = [popup, steps = std::move(steps)](LevelGame& game) {
    shop::OpenPopup(game, popup);
    game.Wait(1);
    if (steps) steps(game);
  };
  return FromHome(std::move(name), popup, open, std::move(player));
}

const Data::Level& CampaignLevel(int packIndex, int levelIndex) {
  // Both indexes count from 0, so (0, 8) is the ninth level of the first package. at() throws when
  // one is out of range.
  return DataContainer::Data().packs.at(packIndex).levels.at(levelIndex);
}

}  // namespace tour
