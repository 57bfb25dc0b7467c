/*
 * Reads the packed art's description from "art/atlas.json" into a map of pictures by sprite name,
 * which Find and Contains then search.
 */
#include "engine/render/atlas.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/base/json_text.h"
#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/render/screen.h"
#include "engine/storage/resources.h"

namespace engine {
namespace {

using Pictures = std::map<std::string, Picture, std::less<>>;

Picture ReadPicture(const nlohmann::json& entry, TexturePtr page) {
  const Vec2 pageSize(page->Width(), page->Height());
  const auto [x, y, width, height] = entry.at("rect").get<std::array<float, 4>>();
  // A sprite without a slice gets borders of zero.
  const auto [left, top, right, bottom] = entry.value("slice", std::array<float, 4>{});
  // The file measures y from the top of the page, uv from the bottom. On a page 100 high, y 10 and
  // height 20 give a lower edge of 100 - 10 - 20 = 70, so v runs from 0.7 to 0.9.
  const Vec2 corner(x, pageSize.y - y - height), size(width, height);
  constexpr float kUnit = Screen::kArtPixelsPerUnit;
  return {std::move(page),
          {corner / pageSize, (corner + size) / pageSize},
          size / kUnit,
          Vec2(left, bottom) / kUnit,
          Vec2(right, top) / kUnit};
}

Pictures ReadPictures(const nlohmann::json& atlas) {
  std::map<std::string, TexturePtr> pages;
  for (const auto& [name, size] : atlas.at("pages").items()) {
    pages[name] = std::make_shared<Texture>(name, size.at(0).get<int>(), size.at(1).get<int>());
  }
  Pictures pictures;
  for (const auto& [name, entry] : atlas.at("sprites").items()) {
    // All sprites of a page share one texture. A page that is not listed throws.
    pictures[name] = ReadPicture(entry, pages.at(entry.at("page")));
  }
  return pictures;
}

struct Loaded {
  Loaded() {
    const auto text = Resources::Read("art/atlas.json");
    // The map is assigned only after every entry has been read, so one bad entry leaves it empty
    // rather than half filled.
    if (text) Guarded([&] { pictures = ReadPictures(ParseJson(*text)); });
  }
  Pictures pictures;
};
PerRun<Loaded> loaded;

}  // namespace

const Picture* Atlas::Find(std::string_view name) {
  const auto found = loaded->pictures.find(name);
  if (found != loaded->pictures.end()) return &found->second;
  Log::Error("The sprite '{}' is missing", name);
  return nullptr;
}

bool Atlas::Contains(std::string_view name) { return loaded->pictures.contains(name); }

}  // namespace engine
