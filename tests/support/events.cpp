/*
 * Reads back the event files that a game has written to its data folder. A file holds one JSON
 * object per line, and each becomes a WrittenEvent. The functions build on one another, from
 * parsing through filtering by name to the bare values, and each call reads the file anew.
 */
#include "support/events.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/base/json_text.h"

std::ostream& operator<<(std::ostream& out, const WrittenEvent& event) {
  return out << event.name << "(" << text::Join(event.values, ", ") << ")";
}

std::vector<WrittenEvent> ReadEvents(const Game& game, std::string_view file) {
  std::vector<WrittenEvent> events;
  // A file that does not exist gives no lines, and so an empty list rather than an error.
  std::ifstream lines(game.DataDir() / file);
  for (std::string line; std::getline(lines, line);) {
    const auto json = engine::OrderedJson::parse(line);
    WrittenEvent& event = events.emplace_back(json.at("name"));
    // The ordered JSON keeps the params as they were written, while the map filled below sorts
    // them by key.
    for (const auto& value : json.at("params")) event.values.push_back(value);
    json.at("params").get_to(event.params);
    if (json.contains("context")) json.at("context").get_to(event.context);
  }
  return events;
}

std::vector<WrittenEvent> EventsNamed(const Game& game, std::string_view name, std::string_view file) {
  std::vector<WrittenEvent> events = ReadEvents(game, file);
  std::erase_if(events, [name](const WrittenEvent& event) { return event.name != name; });
  return events;
}

std::vector<std::vector<std::string>> EventValuesOf(const Game& game, std::string_view name) {
  std::vector<std::vector<std::string>> all;
  for (const WrittenEvent& event : EventsNamed(game, name)) all.push_back(event.values);
  return all;
}
