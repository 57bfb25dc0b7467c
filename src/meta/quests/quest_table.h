#pragma once

#include <string_view>
#include <vector>

#include "meta/quests/quest_data.h"

// The records of a quest table's JSON text, in order. A text that cannot be read is logged and has none.
std::vector<QuestData> ParseQuestTable(std::string_view json);
