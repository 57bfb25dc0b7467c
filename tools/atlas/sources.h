#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace atlas {

using Path = std::filesystem::path;

// The complete SVG of one sprite: definitions spliced in, placeholders filled.
struct Source {
  std::string name;
  Path file;
  std::string svg;
};

// Reads the sprites that `files` hold, passing over tables and definitions. `root` is the art folder.
// Throws, naming the file, when one is malformed or a name occurs twice.
std::vector<Source> ReadSources(const Path& root, const std::vector<Path>& files);

// The value of an attribute of the root element, or an empty text.
std::string RootAttribute(const Source& source, const std::string& attribute);

std::string ReadFile(const Path& file);
[[noreturn]] void Fail(const Path& file, const std::string& problem);

}  // namespace atlas
