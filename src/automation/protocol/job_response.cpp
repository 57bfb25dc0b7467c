/*
 * Writes a JobResponse as JSON in a fixed layout. ToString picks the Write overload for the kind
 * of Content, and records and lists nest through Block, each level passing its depth on.
 */
#include "automation/protocol/job_response.h"

#include <nlohmann/json.hpp>

#include "engine/prelude.h"

namespace TNA {
namespace {

// Drivers expect this layout to the blank: the closing bracket is indented like the entries.
std::string Block(char open, const std::vector<std::string>& entries, char close, size_t depth) {
  // Depth 0 indents by two blanks, depth 1 by four. Without entries the brackets still stand on
  // separate lines.
  const std::string newLine = "\n" + std::string(2 * (depth + 1), ' ');
  const std::string lines = entries.empty() ? "" : newLine + text::Join(entries, ", " + newLine);
  return fmt::format("{} {}{}{}", open, lines, newLine, close);
}

// Takes a depth so that std::visit can call all overloads alike. Invalid UTF-8 is replaced, where
// the default handler would throw.
std::string Write(const std::string& value, size_t /*depth*/ = 0) {
  return nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string Write(const JobResponse::Record& record, size_t depth) {
  std::vector<std::string> members;
  for (const auto& [name, value] : record) members.push_back(Write(name) + ": " + Write(value));
  return Block('{', members, '}', depth);
}

std::string Write(const std::vector<JobResponse::Record>& records, size_t depth) {
  std::vector<std::string> entries;
  entries.reserve(records.size());
  for (const JobResponse::Record& record : records) entries.push_back(Write(record, depth + 1));
  return Block('[', entries, ']', depth);
}

}  // namespace

std::string JobResponse::ToString() const {
  // The status goes out as a quoted number: "0" for Success, "13" for UnhandledError.
  const std::string status = Write(std::to_string(static_cast<int>(Status)));
  const std::string value = std::visit([](const auto& content) { return Write(content, 1); }, Content);
  return Block('{', {"\"status\": " + status, "\"value\": " + value}, '}', 0);
}

}  // namespace TNA
