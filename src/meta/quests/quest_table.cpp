/*
 * Turns the JSON text of the quest table into records, all or nothing: an exception from the JSON
 * library anywhere drops the records read so far.
 */
#include "meta/quests/quest_table.h"

#include <nlohmann/json.hpp>

#include "engine/base/json_number.h"
#include "engine/base/json_text.h"
#include "engine/prelude.h"

namespace {

template <class T>
T Field(const nlohmann::json& record, const char* name) {
  // A missing or null field becomes an empty string or 0, so optional fields can be left out.
  if (!record.contains(name) || record[name].is_null()) return T{};
  if constexpr (std::is_same_v<T, int>) return engine::WholeNumberAt<int>(record[name]);
  return record[name].get<T>();
}

}  // namespace

std::vector<QuestData> ParseQuestTable(std::string_view json) {
  try {
    std::vector<QuestData> quests;
    // Asking for an array makes the library throw when the text holds anything else, which ends in
    // the catch below.
    for (const auto& record : engine::ParseJson(json).get<nlohmann::json::array_t>()) {
      quests.push_back({Field<std::string>(record, "category"), Field<std::string>(record, "descriptionen"),
                        Field<int>(record, "number"), Field<int>(record, "reward"),
                        Field<std::string>(record, "googlegameskey")});
    }
    return quests;
  } catch (const nlohmann::json::exception& failure) {
    Log::Error("The quest table cannot be read: {}", failure.what());
    return {};
  }
}
