#pragma once

#include <ostream>

#include "support/game.h"

// What the game has reported, read back from its event files. They outlive a restart.
//
//   EXPECT_THAT(EventValuesOf(game, "Video"), ElementsAre(ElementsAre("Play", "Show", "0001")));
struct WrittenEvent {
  std::string name;
  // In the order in which they were written: v1, v2...
  std::vector<std::string> values;
  std::map<std::string, std::string> params, context;
};

std::ostream& operator<<(std::ostream& out, const WrittenEvent& event);

// The other files are attribution.jsonl, game_analytics.jsonl and crashes.jsonl.
std::vector<WrittenEvent> ReadEvents(const Game& game, std::string_view file = "analytics.jsonl");
std::vector<WrittenEvent> EventsNamed(const Game& game, std::string_view name,
                                      std::string_view file = "analytics.jsonl");
// The values of each analytics event of that name, in which a dot has become "_".
std::vector<std::vector<std::string>> EventValuesOf(const Game& game, std::string_view name);
