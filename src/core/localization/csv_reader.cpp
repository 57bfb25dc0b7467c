/*
 * Splits one line of comma-separated text into cells by cutting pieces off the front of a view
 * until nothing is left.
 */
#include "core/localization/csv_reader.h"

#include "engine/base/text.h"
#include "engine/storage/files.h"

namespace {

// Both take what they read off the front of `rest`.
std::string TakeThrough(std::string_view& rest, char end) {
  const std::string taken(rest.substr(0, rest.find(end)));
  rest.remove_prefix(std::min(taken.size() + 1, rest.size()));
  return taken;
}

// A doubled quote ends one piece and starts the next, so each later piece gets one quote back:
// "a""b",c gives a"b and leaves c.
std::string TakeCell(std::string_view& rest) {
  if (!rest.starts_with('"')) return TakeThrough(rest, ',');
  std::string cell;
  for (bool isFirstPiece = true; rest.starts_with('"'); isFirstPiece = false) {
    rest.remove_prefix(1);
    cell += (isFirstPiece ? "" : "\"") + TakeThrough(rest, '"');
  }
  TakeThrough(rest, ',');
  return cell;
}

}  // namespace

CsvReader CsvReader::FromFile(const std::filesystem::path& file) {
  return CsvReader(engine::files::Read(file).value_or(""));
}

bool CsvReader::ReadRow(std::vector<std::string>& row) {
  std::string line;
  std::getline(lines, line);
  if (line.ends_with('\r')) line.pop_back();
  if (line.empty()) return false;

  line = engine::text::Replace(line, "\\n", "\n");
  row.clear();
  // A trailing comma adds no cell: a,b, gives two. A line that is not empty gives at least one.
  for (std::string_view rest = line; !rest.empty();) row.push_back(TakeCell(rest));
  return true;
}
