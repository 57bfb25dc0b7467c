/*
 * Reads and writes files through an opened folder, and checks what stands at a name before its
 * content is used. Both readers look for the file first, then ask who else may change it, and only
 * then read. They differ in what follows a refusal: ReadOwnerFile leaves the file where it is,
 * while ReadKeptFile sets it aside, since StoreDataFile would later replace it.
 */
#include "services/owner_file.h"

#include <fmt/core.h>

#include "engine/base/log.h"
#include "engine/storage/owner_check.h"
#include "services/settings.h"

namespace {

namespace fs = std::filesystem;
using engine::files::Found;

// Logs one warning either way, with the new name when there is one. With `keepInPlace` the file
// also stays at its own name.
void SetAside(const engine::files::OpenFolder& folder, const fs::path& file, std::string_view why,
              bool keepInPlace = false) {
  if (const auto aside = folder.SetAside(file.filename(), keepInPlace)) {
    engine::Log::Warning("{} {}, and was {} aside as {}", file.string(), why, keepInPlace ? "copied" : "set",
                         aside.value());
  } else {
    engine::Log::Warning("{} {}, and cannot be set aside", file.string(), why);
  }
}

}  // namespace

engine::files::OpenFolder DataFolderOf(const fs::path& file, bool make) {
  return engine::files::FolderOf(Settings::Current().dataDir, file, make);
}

std::optional<std::string> ReadOwnerFile(const fs::path& file) {
  const engine::files::OpenFolder folder = DataFolderOf(file);
  const Found found = folder.Find(file.filename());
  // A missing file is an ordinary case, so it gives nothing and logs nothing.
  if (found == Found::NOTHING) return std::nullopt;
  if (found == Found::SOMETHING_ELSE) {
    engine::Log::Warning("{} is ignored, because it is {}", file.string(), folder.WhatIs(file.filename()));
    return std::nullopt;
  }
  if (const auto why = engine::files::WhyOthersMayChange(file)) {
    engine::Log::Warning("{} is ignored, because {}", file.string(), *why);
    return std::nullopt;
  }
  return folder.Read(file.filename());
}

std::optional<std::string> ReadKeptFile(const fs::path& file) {
  const engine::files::OpenFolder folder = DataFolderOf(file);
  const Found found = folder.Find(file.filename());
  if (found == Found::NOTHING) return std::nullopt;
  // Each refusal below ends in the same empty result as a missing file, so the caller starts
  // afresh and need not tell them apart.
  if (found == Found::SOMETHING_ELSE) {
    SetAside(folder, file, fmt::format("is {}, not a file of the player's", folder.WhatIs(file.filename())));
  } else if (const auto why = engine::files::WhyOthersMayChange(file)) {
    SetAside(folder, file, fmt::format("is not kept, because {}", *why));
  } else if (auto content = folder.Read(file.filename())) {
    return content;
  } else {
    SetAside(folder, file, "cannot be read");
  }
  return std::nullopt;
}

void SetAsideUnreadable(const fs::path& file) { SetAside(DataFolderOf(file), file, "cannot be read"); }

void CopyAsidePartlyUnreadable(const fs::path& file) {
  SetAside(DataFolderOf(file), file, "holds a part that cannot be read", true);
}

bool StoreDataFile(const fs::path& file, std::string_view content, engine::files::Access access) {
  // Only writing asks for the folder to be made; the readers leave a missing one missing.
  return DataFolderOf(file, true).Replace(file.filename(), content, access);
}
