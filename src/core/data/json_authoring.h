#pragma once

#include <nlohmann/json_fwd.hpp>
#include <stdexcept>

#include "engine/base/json_text.h"
#include "engine/prelude.h"

// Reads and writes JSON that people author, where an entry's save key follows from its place and a large
// member may live in a file of its own.
namespace Json {

// What is special about the objects at one place of a document; for an array, about its elements.
struct Annotations {
  // Of the member that holds the objects. Empty for the root.
  std::string member;
  std::string typeName;
  // The writer sets such an object's "key" to its path from the root, as in "packs.2.levels.0".
  bool isContextHolder = false;
  // The member whose value stands for an element in that path, in place of its index.
  std::string arrayKeyField;
  // The member goes through JsonFileSystem under this name, in which "$field$" is a field of its owner.
  std::string fileLink;
  std::vector<Annotations> members;
};

struct JsonWriterSettings {
  // With one tab for each level.
  bool prettyPrint = true;
  int maxDepth = 25;
};

class JsonDeserializationException : public std::runtime_error {
 public:
  JsonDeserializationException(const std::string& message, int line, int column)
      : std::runtime_error(message), line(line), column(column) {}

  int line, column;
};

struct JsonWriter {
  // Throws std::invalid_argument for a document that does not fit its annotations, or is too deep.
  static std::string Serialize(engine::OrderedJson document, const Annotations& annotations = {},
                               const JsonWriterSettings& settings = {});
};

struct JsonReader {
  static engine::OrderedJson Deserialize(const std::string& content, const Annotations& annotations = {});
};

}  // namespace Json
