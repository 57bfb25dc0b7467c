#pragma once

#include <filesystem>
#include <string>

#include "engine/render/texture.h"

namespace engine {

// The bytes of a PNG file; empty for a page of the art, whose pixels are not in memory. The back end
// supplies it.
std::string EncodePng(const Texture& texture);
// Writes it to a path of its own, outside the player's folders, whose files go through their folder's door.
bool SavePng(const Texture& texture, const std::filesystem::path& file);

}  // namespace engine
