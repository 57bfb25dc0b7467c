#pragma once

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

// Reads comma-separated rows, one a line. A cell in double quotes may hold commas and doubled quotes, and a
// backslash with an "n" stands for a line break.
class CsvReader {
 public:
  explicit CsvReader(std::string content) : lines(std::move(content)) {}
  // A file that cannot be read has no rows.
  static CsvReader FromFile(const std::filesystem::path& file);

  // False at the end, and at an empty line.
  bool ReadRow(std::vector<std::string>& row);

 private:
  std::istringstream lines;
};
