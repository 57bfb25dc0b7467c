// Writes the kinds of card that a level file may hold, by name, for the generator's Python: the code, what
// moveTurn counts and how the kind is taken. The build runs it whenever the table changes.

#include <array>
#include <iostream>
#include <string>

#include "core/data/format/card_kinds.h"
#include "core/data/format/format_error.h"
#include "core/data/format/whole_file.h"

namespace {

// As the enumerations spell their values, in their order.
constexpr auto kTurns = std::to_array<std::string_view>({"NONE", "BETWEEN_CHANGES", "LAYERS"});
constexpr auto kWays = std::to_array<std::string_view>({"OntoOpenCard", "InPair", "Blast"});

std::string RowOf(const Data::CardKind& kind) {
  return "\"" + std::string(kind.name) + "\": {\"code\": " + std::to_string(kind.code) + ", \"turns\": \"" +
         std::string(kTurns.at(static_cast<int>(kind.turns))) + "\", \"way\": \"" +
         std::string(kWays.at(static_cast<int>(kind.way))) + "\"}";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: card_kinds OUTPUT_FILE\n";
    return 2;
  }
  std::string json = "{";
  for (const Data::CardKind& kind : Data::kStoredKinds) {
    json += std::string(json.size() > 1 ? "," : "") + "\n  " + RowOf(kind);
  }
  json += "\n}\n";
  try {
    // Unchanged, it stays untouched: the file is part of the sources.
    if (std::filesystem::exists(argv[1]) && Data::ReadWholeFile(argv[1]) == json) return 0;
    Data::WriteWholeFile(argv[1], json);
  } catch (const Data::FormatError& error) {
    std::cerr << "card_kinds: error: " << error.what() << '\n';
    return 1;
  }
}
