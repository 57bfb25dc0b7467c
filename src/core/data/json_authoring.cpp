/*
 * Writes and reads JSON by walking a document and its Annotations tree side by side. Serialize
 * checks the depth, then sets the keys, moves linked members into files of their own and leaves
 * their names behind. Deserialize goes the other way: it parses the text and puts the parsed files
 * back where their names stand.
 */
#include "core/data/json_authoring.h"

#include <nlohmann/json.hpp>

#include "core/data/json_file_system.h"
#include "engine/base/json_text.h"

namespace Json {
namespace {

using Document = engine::OrderedJson;

std::string Below(const std::string& path, const std::string& step) {
  return path.empty() ? step : path + "." + step;
}

std::string FieldText(const Document& object, const std::string& name) {
  if (!object.contains(name)) throw std::invalid_argument("Custom Field " + name + " is not found");
  // A string is taken as it is, since dump would put quotes around it; a number 3 becomes "3".
  return object[name].is_string() ? object[name].get<std::string>() : object[name].dump();
}

std::string LinkName(const std::string& pattern, const Document& owner) {
  std::string name;
  const std::vector<std::string> pieces = text::Split(pattern, '$');
  // Splitting at "$" leaves field names at the odd places. "a$n$b" gives a, n and b, so an owner
  // whose n is 3 yields "a3b".
  for (size_t i = 0; i < pieces.size(); ++i) name += i % 2 == 0 ? pieces[i] : FieldText(owner, pieces[i]);
  return name;
}

bool IsDeeperThan(const Document& value, int depth) {
  if (!value.is_structured()) return false;
  // Only objects and arrays count as levels, even empty ones. With a depth of 1, {"a": 1} passes
  // and {"a": {"b": 1}} is too deep. The search stops at the limit, so its own recursion is
  // bounded as well.
  return depth == 0 || std::any_of(value.begin(), value.end(),
                                   [&](const Document& item) { return IsDeeperThan(item, depth - 1); });
}

void SetContextKey(Document& object, const Annotations& annotations, const std::string& path) {
  // The key must already be there; it is filled in, not added.
  if (!object.contains("key")) {
    throw std::invalid_argument(fmt::format(
        "JsonContextHolder class should have a \"key\" Field! on Type({0})", annotations.typeName));
  }
  object["key"] = path;
}

void ApplyAnnotations(Document& value, const Annotations& annotations, const std::string& path,
                      const JsonWriterSettings& settings) {
  for (size_t i = 0; value.is_array() && i < value.size(); ++i) {
    const std::string& keyField = annotations.arrayKeyField;
    // Elements share the array's annotations and differ only in path. Under "packs", an element
    // whose key field holds 2 gets "packs.2" wherever it stands in the array; an element without
    // that field throws.
    ApplyAnnotations(value[i], annotations,
                     Below(path, keyField.empty() ? std::to_string(i) : FieldText(value[i], keyField)),
                     settings);
  }
  if (!value.is_object()) return;
  if (annotations.isContextHolder) SetContextKey(value, annotations, path);
  for (const Annotations& inner : annotations.members) {
    if (!value.contains(inner.member)) continue;
    // The member is finished before it is moved out, so its keys show its place in the whole
    // document and links inside it are already written. That is why the file below is serialized
    // with empty annotations: a second pass would start its paths anew at the root.
    ApplyAnnotations(value[inner.member], inner, Below(path, inner.member), settings);
    if (inner.fileLink.empty()) continue;
    const std::string link = LinkName(inner.fileLink, value);
    // exchange leaves the link name in the owner and hands the old content to the writer.
    JsonFileSystem::Write(link,
                          JsonWriter::Serialize(std::exchange(value[inner.member], link), {}, settings));
  }
}

void FollowLinks(Document& value, const Annotations& annotations) {
  if (value.is_array()) {
    for (Document& element : value) FollowLinks(element, annotations);
  }
  // For an array or a plain value contains is false, so from here on only objects are searched.
  for (const Annotations& inner : annotations.members) {
    if (!value.contains(inner.member)) continue;
    Document& member = value[inner.member];
    // A member that is not a string was authored in place and stays. A loaded one is walked next,
    // so links inside the linked file are followed too. If that file does not parse, the exception
    // carries the line and column within it and passes the outer call unchanged.
    if (!inner.fileLink.empty() && member.is_string())
      member = JsonReader::Deserialize(JsonFileSystem::Read(member));
    FollowLinks(member, inner);
  }
}

}  // namespace

std::string JsonWriter::Serialize(Document document, const Annotations& annotations,
                                  const JsonWriterSettings& settings) {
  if (IsDeeperThan(document, settings.maxDepth)) {
    throw std::invalid_argument(fmt::format(
        "The maxiumum depth of {0} was exceeded. Check for cycles in object graph.", settings.maxDepth));
  }
  ApplyAnnotations(document, annotations, "", settings);
  return document.dump(settings.prettyPrint ? 1 : -1, '\t');
}

Document JsonReader::Deserialize(const std::string& content, const Annotations& annotations) {
  try {
    Document document = engine::ParseJson<Document>(content);
    FollowLinks(document, annotations);
    return document;
  } catch (const Document::parse_error& failure) {
    const std::vector<std::string> lines = text::Split(content.substr(0, failure.byte), '\n');
    throw JsonDeserializationException(failure.what(), static_cast<int>(lines.size()),
                                       static_cast<int>(lines.back().size()));
  }
}

}  // namespace Json
