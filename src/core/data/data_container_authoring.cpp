// The level database as one JSON text or one encoded file in the project data folder.
#include <nlohmann/json.hpp>

#include "core/data/context_holder.h"
#include "core/data/data_container.h"
#include "core/data/format/authoring_folder.h"
#include "core/data/format/data_builder.h"
#include "core/data/format/whole_file.h"
#include "core/data/json_authoring.h"
#include "core/data/json_file_system.h"
#include "engine/storage/files.h"

namespace Data {

// A Text is stored as a plain JSON string. These functions stand in namespace Data because the
// JSON library finds them through the namespace of their argument.
static void to_json(nlohmann::json& json, const Text& text) { json = static_cast<const std::string&>(text); }
static void from_json(const nlohmann::json& json, Text& text) { text = json.get<std::string>(); }

// Each member's name is also its key in the JSON text, so renaming one changes the format. On
// reading, an absent key leaves the member at its default, while a value of the wrong type throws,
// which Load catches.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CardData, x, y, z, cardNumber, cardAbility, moveTurn,
                                                randomChancePercent, matrix4x4, bottomCards)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Level, key, author, packIndex, levelIndex, levelCost,
                                                levelTime, width, height, carddeckcount,
                                                carddeckChancePercent, boardChancePercent,
                                                jokercardChancePercent, cards, star1Score, star2Score,
                                                star3Score)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Pack, key, name, index, desc, reward, levels)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GameData, key)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Root, gameData, packs)

}  // namespace Data

// Tells two failures apart. A FormatError from reading gives an empty tree, so that authoring can
// start from nothing; a text that does not parse or does not fit the types gives no tree, so that
// damage is not taken for an empty database. Indices and stock sizes stay as the text has them,
// unlike in LoadBinary.
std::optional<Data::Root> DataContainer::Load() {
  ContextPoolAdapter::Reset();
  const double start = Clock::RealTime();
  try {
    const nlohmann::json document = Json::JsonReader::Deserialize(Json::JsonFileSystem::Read(kRootName));
    auto root = document.get<::Data::Root>();
    // Reached only after the whole document was converted, so a failed load leaves the pool
    // without holders.
    ContextPool::Add(root);
    Log::Info("{} Loading done - {}", kRootName, Clock::RealTime() - start);
    return root;
  } catch (const ::Data::FormatError& missingFile) {
    Log::Warning("{} {}.Load() Fail, Making empty one", missingFile.what(), kRootName);
    return ::Data::Root();
  } catch (const Json::JsonDeserializationException& failure) {
    Log::Error("JsonDeserializationException : {}  on {}.txt Line:{}  Col:{}", failure.what(), kRootName,
               failure.line, failure.column);
  } catch (const nlohmann::json::exception& wrongType) {
    Log::Error("JsonDeserializationException : {}  on {}.txt", wrongType.what(), kRootName);
  }
  return std::nullopt;
}

void DataContainer::Save(const ::Data::Root& root) {
  Log::Info("{} Saving", kRootName);
  // Written under the root name without the postfix, so the data sets share one JSON text. The
  // library sorts an object's keys by name, so their order in the text is not the one listed
  // above.
  Json::JsonFileSystem::Write(kRootName, Json::JsonWriter::Serialize(nlohmann::json(root)));
}

void DataContainer::SaveBinary(const ::Data::Root& root) {
  Log::Info("{}.{} Saving", kRootName, GetPostfix());
  // For a postfix "x" this is Data.Root.x.bin.bytes; reading asks for the same name without the
  // last extension.
  const std::string fileName = ResourceStem() + ".bin.bytes";
  try {
    const std::filesystem::path dataFolder = ResourceFileSystem::DataPath();
    ::Data::AuthoringFolder(dataFolder, "")
        .Save(dataFolder / "Data/Resources" / fileName,
              DataBuilder::Serialize(root, DataBuilder::Zeros::Write));
    Log::Info("{} Saving Done", fileName);
  } catch (const ::Data::FormatError& failure) {
    // A failed save ends here in the log, and the caller is not told.
    Log::Error("{}", failure.what());
  }
}

// The file is only looked at: the next use of the tree reads the resources again.
void DataContainer::LoadBinaryFromFile(const std::filesystem::path& path) {
  Log::Info("start loading down loaded file : {}", path.string());
  ContextPoolAdapter::Reset();
  const double start = Clock::RealTime();
  const bool isThere = engine::files::OpenFolder(path.parent_path()).Find(path.filename()) ==
                       engine::files::Found::PLAYERS_FILE;
  Log::Info("{}{}", isThere ? "File Exist : " : "File not Exist : ", path.string());
  Log::Info("Download Binary Loading done - {}", Clock::RealTime() - start);
  // Ends every reference into the shared tree, so callers must fetch theirs again through Data.
  Forget();
}
