/*
 * Checks the ways text reaches the screen: labels that follow a loaded JSON table, the reader that
 * splits a CSV line into cells, and the string table whose row is chosen by the system's language.
 * Bad or missing entries must leave something to show.
 */
#include <gmock/gmock.h>

#include "core/localization/csv_reader.h"
#include "core/localization/locale.h"
#include "core/localization/localization_manager.h"
#include "core/localization/localization_text.h"
#include "engine/text/label.h"
#include "support/game.h"

namespace {

TEST(Localization, LabelsFollowTheTableAndAMalformedOneChangesNothing) {
  Game game({.resources = {{"Localization/one.json",
                            R"([{"key":"title","text":"First"},{"key":"title","text":"Reef"}])"},
                           {"Localization/bad.json", R"([{"key":"title","text":"Half"},{"key":7}])"}},
             .boots = false});
  Object& object = Object::Create("label");
  const Label& label = object.Add<Label>();
  LocalizationText& localized = object.Add<LocalizationText>("title");
  LocalizationManager::Instance().LoadData("one");
  // The table has the key twice, and the later entry wins.
  EXPECT_EQ(label.Text(), "Reef");
  localized.SetText("absent");
  EXPECT_EQ(label.Text(), "No has item");

  game.ExpectError("'Localization/bad' is malformed");
  LocalizationManager::Instance().LoadData("bad");
  EXPECT_TRUE(LocalizationManager::Instance().IsLoaded());
  // SetText changed what is shown but not the label's key, so the failed load still refreshes the
  // label to "title" from the old table. "Half" was read before the bad entry and must not get in.
  EXPECT_EQ(label.Text(), "Reef");
}

TEST(CsvReader, SplitsCells) {
  // A comma at the end adds no cell, text after a closing quote is dropped, a written \n becomes a
  // line break, and an open quote ends with the line. An empty first line gives no row.
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"a,,b,", {"a", "", "b"}},
      {R"("a,b","say ""hi"""junk,c)", {"a,b", "say \"hi\"", "c"}},
      {"one\\ntwo,\"open\r\n", {"one\ntwo", "open"}},
      {"\nafter,an,empty,line", {}},
  };
  for (const auto& [line, cells] : cases) {
    std::vector<std::string> row;
    EXPECT_EQ(CsvReader(line).ReadRow(row), !cells.empty()) << line;
    EXPECT_EQ(row, cells);
  }
}

TEST(Locale, ReadsTheRowOfTheSystemsLanguage) {
  // The system reports "nb", which must find the row "NO". That row is one cell short, so "maybe"
  // is reported and its key returned.
  Game game({.settings = {{"language", "nb"}},
             .resources = {{"StringTable.txt", "locale,yes,no,maybe\nEN,Yes,No,Maybe\nNO,Ja,Nei"}},
             .boots = false});
  game.ExpectError("Miss match Locale String Table : maybe");
  EXPECT_EQ(Locale::GetString("no"), "Nei");
  EXPECT_EQ(Locale::GetString("maybe"), "maybe");
}

}  // namespace
