// Turns the SVG art into atlas pages. assets/art/README.md describes the sources.

#include <cstdio>
#include <exception>

#include "pack.h"
#include "sheet.h"

namespace {

constexpr char kUsage[] =
    "usage: atlas pack ART_FOLDER PAGE_FOLDER INDEX FILE...\n"
    "       atlas merge OUTPUT INDEX...\n"
    "       atlas sheet ART_FOLDER OUTPUT SCALE SUBJECT...\n";

// Picks the command by its first word and returns false when it is unknown or has too few words,
// which main answers with the usage. An empty list at the end is accepted for pack and merge;
// sheet needs a subject.
bool Run(const std::vector<std::string>& words) {
  if (words.size() >= 4 && words[0] == "pack") {
    atlas::Pack(atlas::ReadSources(words[1], {words.begin() + 4, words.end()}), words[2], words[3]);
  } else if (words.size() >= 2 && words[0] == "merge") {
    atlas::Merge({words.begin() + 2, words.end()}, words[1]);
  } else if (words.size() >= 5 && words[0] == "sheet") {
    // A scale that is no number makes stod throw, which main reports as an error.
    atlas::DrawContactSheet(words[1], {words.begin() + 4, words.end()}, std::stod(words[3]), words[2]);
  } else {
    return false;
  }
  return true;
}

}  // namespace

// Exits with 0 on success, 2 on wrong usage and 1 on an exception.
int main(int argc, char** argv) {
  try {
    if (Run({argv + 1, argv + argc})) return 0;
    std::fputs(kUsage, stderr);
    return 2;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "atlas: error: %s\n", error.what());
    return 1;
  }
}
