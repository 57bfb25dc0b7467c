/*
 * Turns SVG files into complete, named sprites. ReadSources splices the folder's, the shared and
 * the motif definitions into a picture, reads the table beside it if there is one, and fills the
 * placeholders once for each variant. Because the definitions go in before Fill runs, placeholders
 * in them are filled too and need a value for every picture that takes them in. Malformed input
 * ends in Fail, whose exception names the file.
 */
#include "sources.h"

#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace atlas {
namespace {

using Cells = std::vector<std::string>;
using Variant = std::map<std::string, std::string>;

constexpr auto kNone = std::string::npos;
constexpr char kFolderDefinitions[] = "_defs.svg";
constexpr char kMotifFolder[] = "motifs";

Cells SplitCells(const std::string& line) {
  Cells cells;
  std::istringstream stream(line);
  for (std::string cell; std::getline(stream, cell, '|');) {
    // For a blank cell the search gives npos, and npos + 1 is 0, so the whole text goes. A '|' at
    // the end of a line adds no cell.
    cell.erase(cell.find_last_not_of(" \r") + 1);
    cells.push_back(cell.erase(0, cell.find_first_not_of(' ')));
  }
  return cells;
}

// The runs of lines between blank lines.
std::vector<std::vector<Cells>> ReadBlocks(const Path& table) {
  std::vector<std::vector<Cells>> blocks(1);
  std::istringstream stream(ReadFile(table));
  for (std::string line; std::getline(stream, line);) {
    // Several blank lines in a row leave empty blocks, which are erased below. A line starting
    // with '#' is skipped without ending its block.
    if (line.empty()) {
      blocks.emplace_back();
    } else if (!line.starts_with('#')) {
      blocks.back().push_back(SplitCells(line));
    }
  }
  std::erase_if(blocks, [](const auto& block) { return block.empty(); });
  return blocks;
}

// Every combination of one row from each block. A column that several blocks have is joined in order.
std::vector<Variant> ReadVariants(const Path& table) {
  // One empty variant to start from lets the first block yield its rows. Blocks with 2 and 3 rows
  // under their headers then give 6 variants, and the names "ship" and "-red" from two blocks join
  // to "ship-red".
  std::vector<Variant> variants(1);
  for (const auto& block : ReadBlocks(table)) {
    const Cells& header = block.front();
    std::vector<Variant> combined;
    for (size_t row = 1; row < block.size(); ++row) {
      if (block[row].size() != header.size())
        Fail(table, "row '" + block[row][0] + "' differs from its header");
      // Copied on purpose: the same variant is extended again for the next row.
      for (Variant variant : variants) {
        for (size_t column = 0; column < header.size(); ++column)
          variant[header[column]] += block[row][column];
        combined.push_back(std::move(variant));
      }
    }
    variants = std::move(combined);
  }
  // All variants have the same columns, so looking at the first is enough. A block with a header
  // alone leaves no variants and fails here.
  if (variants.empty() || !variants.front().contains("name")) Fail(table, "needs rows and a 'name' column");
  return variants;
}

std::string Fill(std::string svg, const Variant& variant, const Path& file) {
  for (size_t open = svg.find("{{"); open != kNone; open = svg.find("{{", open)) {
    // An unclosed {{ takes the rest of the text as its key, so the message below is cut to 40
    // characters.
    const std::string key = svg.substr(open + 2, svg.find("}}", open) - open - 2);
    const auto value = variant.find(key);
    if (value == variant.end()) Fail(file, "no table gives a value for {{" + key.substr(0, 40) + "}}");
    svg.replace(open, key.size() + 4, value->second);
    // Going on behind the value keeps braces inside it from being filled in turn.
    open += value->second.size();
  }
  return svg;
}

size_t EndOfRootTag(const std::string& svg, const Path& file) {
  // Without "<svg" the inner search gives npos and so does the outer, so one test covers both. The
  // first '>' counts as the end, so no attribute of the root may contain one.
  const size_t end = svg.find('>', svg.find("<svg"));
  if (end == kNone) Fail(file, "has no <svg> element");
  return end + 1;
}

std::string ReadDefinitions(const Path& file) {
  // Definitions are optional, so a missing file gives an empty text.
  if (!exists(file)) return {};
  const std::string svg = ReadFile(file);
  const size_t begin = EndOfRootTag(svg, file);
  return svg.substr(begin, svg.rfind("</svg>") - begin);
}

// The drawings that pictures of several folders are composed of.
std::string ReadMotifs(const Path& root) {
  if (!exists(root / kMotifFolder)) return {};
  std::string motifs;
  // The files come in no fixed order, so ids must differ between motifs for the same one to win
  // each time.
  for (const Path& file : std::filesystem::directory_iterator(root / kMotifFolder)) {
    if (file.extension() == ".svg") motifs += ReadDefinitions(file);
  }
  return motifs;
}

// The first element with an id wins, so the definitions go last and the nearest one holds.
std::string ReadWithDefinitions(const Path& root, const Path& file) {
  std::string svg = ReadFile(file);
  // The last closing tag is the root's, even when the picture nests another svg element.
  const size_t end = svg.rfind("</svg>");
  if (end == kNone) Fail(file, "has no closing </svg>");
  return svg.insert(end, ReadDefinitions(file.parent_path() / kFolderDefinitions) +
                             ReadDefinitions(root / "shared_defs.svg") + ReadMotifs(root));
}

}  // namespace

std::vector<Source> ReadSources(const Path& root, const std::vector<Path>& files) {
  std::vector<Source> sources;
  std::map<std::string, Path> origins;
  for (const Path& file : files) {
    if (file.extension() != ".svg" || file.filename() == kFolderDefinitions) continue;
    if (file.parent_path().filename() == kMotifFolder) continue;
    const std::string svg = ReadWithDefinitions(root, file);
    const Path table = Path(file).replace_extension(".table");
    // Without a table the picture is a single sprite, named after its file.
    const auto variants = exists(table) ? ReadVariants(table) : std::vector{Variant{{"name", file.stem()}}};
    for (const Variant& variant : variants) {
      const std::string& name = variant.at("name");
      // Names must be unique across all files and variants, since Pack keys its index by them.
      const auto [origin, is_new] = origins.emplace(name, file);
      if (!is_new) Fail(file, "the name '" + name + "' is taken by " + origin->second.string());
      sources.push_back({name, file, Fill(svg, variant, file)});
    }
  }
  return sources;
}

std::string RootAttribute(const Source& source, const std::string& attribute) {
  const std::string opening = attribute + "=\"";
  const size_t found = source.svg.find(opening, source.svg.find("<svg"));
  // Both npos and a match in a later element lie beyond the root tag, so one comparison rejects
  // them. An empty value looks the same as a missing attribute.
  if (found >= EndOfRootTag(source.svg, source.file)) return {};
  const size_t begin = found + opening.size();
  return source.svg.substr(begin, source.svg.find('"', begin) - begin);
}

std::string ReadFile(const Path& file) {
  // Binary mode keeps the bytes as they are, so a table may still hold "\r", which SplitCells
  // strips.
  std::ifstream stream(file, std::ios::binary);
  if (!stream) Fail(file, "cannot be read");
  std::ostringstream text;
  text << stream.rdbuf();
  return text.str();
}

void Fail(const Path& file, const std::string& problem) {
  throw std::runtime_error(file.string() + ": " + problem);
}

}  // namespace atlas
