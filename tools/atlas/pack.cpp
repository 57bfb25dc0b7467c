/*
 * Packs sprites into page images with a JSON index, and joins several such indexes into one. Pack
 * parses the sources, lets LayOut place their boxes, paints each page at two scales and writes the
 * index last. The position of a source in the list serves as its box id and leads back to its name
 * and drawing. Merge uses the source paths in the indexes to report name clashes, and leaves them
 * out of its output.
 */
#include "pack.h"

#include <fmt/core.h>

#include <array>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "drawing.h"
#include "layout.h"

namespace atlas {
namespace {

using Json = nlohmann::json;

constexpr int kPixelsPerUnit = 36;
// In pixels at scale 1, on all four sides of a sprite.
constexpr int kMargin = 2;

Json EmptyIndex() { return {{"pages", Json::object()}, {"sprites", Json::object()}}; }

void WriteIndex(const Json& index, const Path& file) {
  std::ofstream stream(file);
  // Flushing inside the test brings out write errors that buffering would hide until the stream
  // closes.
  if (!(stream << index << '\n' << std::flush)) Fail(file, "cannot be written");
}

std::array<int, 4> ParseSlice(const std::string& text, const Drawing& drawing, const Path& file) {
  int left = 0, top = 0, right = 0, bottom = 0;
  if (!(std::istringstream(text) >> left >> top >> right >> bottom))
    Fail(file, "data-slice needs four whole numbers");
  // The sums must stay below the size: in a width of 20, left 8 and right 12 are refused, while 8
  // and 11 leave one pixel.
  if (left + right >= drawing.Width() || top + bottom >= drawing.Height()) {
    Fail(file, "data-slice leaves no middle to stretch");
  }
  return {left, top, right, bottom};
}

// The rect leaves out the margin and is in pixels of scale 1: a 20 x 10 drawing has a 24 x 14 box,
// and in the corner of a page its rect is 2, 2, 20, 10.
Json Describe(const Source& source, const Drawing& drawing, const std::string& page, const Box& box) {
  Json sprite = {{"page", page},
                 {"rect", {box.x + kMargin, box.y + kMargin, drawing.Width(), drawing.Height()}},
                 {"source", source.file.string()}};
  const std::string slice = RootAttribute(source, "data-slice");
  if (!slice.empty()) sprite["slice"] = ParseSlice(slice, drawing, source.file);
  return sprite;
}

Bitmap Paint(const Page& page, const std::vector<Drawing>& drawings, int scale) {
  Bitmap bitmap(page.width * scale, page.height * scale);
  for (const Box& box : page.boxes) {
    Bitmap sprite = drawings[box.id].Render(scale);
    sprite.BleedColour(kMargin * scale);
    // Box and margin grow together, so one layout serves both scales: x 24 at scale 2 goes to (24
    // + 2) * 2 = 52.
    bitmap.PasteExtruded(sprite, (box.x + kMargin) * scale, (box.y + kMargin) * scale, kMargin * scale);
  }
  return bitmap;
}

void RemoveUnlistedPages(const Json& pages, const Path& folder) {
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename();
    const size_t mark = name.find('@');
    // Both scales of a page share the name before the '@', so they stay or go together. Files
    // without an '@' are left alone.
    if (mark != std::string::npos && !pages.contains(name.substr(0, mark))) remove(entry.path());
  }
}

}  // namespace

void Pack(const std::vector<Source>& sources, const Path& folder, const Path& index) {
  std::vector<Drawing> drawings;
  std::vector<Box> boxes;
  for (const Source& source : sources) {
    const Drawing& drawing = drawings.emplace_back(source);
    const Box box{int(boxes.size()), drawing.Width() + 2 * kMargin, drawing.Height() + 2 * kMargin};
    if (box.width > kMaxPageSide || box.height > kMaxPageSide) Fail(source.file, "is larger than a page");
    boxes.push_back(box);
  }

  create_directories(folder);
  Json result = EmptyIndex();
  for (const Page& page : LayOut(boxes)) {
    const std::string name = fmt::format("{}-{}", index.stem().string(), result["pages"].size());
    result["pages"][name] = {page.width, page.height};
    for (const Box& box : page.boxes) {
      result["sprites"][sources[box.id].name] = Describe(sources[box.id], drawings[box.id], name, box);
    }
    for (const int scale : {1, 2}) {
      Paint(page, drawings, scale).SavePng(folder / fmt::format("{}@{}.png", name, kPixelsPerUnit * scale));
    }
  }
  WriteIndex(result, index);
}

void Merge(const std::vector<Path>& indexes, const Path& output) {
  Json result = EmptyIndex();
  std::map<std::string, std::string> origins;
  for (const Path& file : indexes) {
    Json index = Json::parse(ReadFile(file));
    result["pages"].update(index["pages"]);
    for (auto& [name, sprite] : index["sprites"].items()) {
      const std::string source = sprite["source"];
      const auto [origin, is_new] = origins.emplace(name, source);
      // One name may come from one place only, because the game's index is keyed by it; even the
      // same source listed twice fails.
      if (!is_new) Fail(source, "the name '" + name + "' is taken by " + origin->second);
      sprite.erase("source");
      result["sprites"][name] = sprite;
    }
  }
  WriteIndex(result, output);
  // A bare file name has an empty parent path, so it is made absolute to find the folder beside
  // it.
  RemoveUnlistedPages(result["pages"], absolute(output).parent_path());
}

}  // namespace atlas
