#include "app/game_run.h"

#include "app/editor_mode.h"
#include "app/local_services.h"
#include "app/recovery_notice.h"
#include "engine/objects/engine_scenes.h"
#include "engine/prelude.h"
#include "engine/render/screen.h"
#include "engine/sdl/sdl_fonts.h"
#include "engine/storage/log_file.h"
#include "engine/storage/owner_check.h"
#include "engine/storage/resources.h"
#include "scenes/content.h"

namespace {

namespace fs = std::filesystem;

// The built resources lie beside the program or, once it is installed, under its prefix.
std::vector<fs::path> ResourceFolders(const Options& options) {
  const fs::path programDir = fs::read_symlink("/proc/self/exe").parent_path();
  std::vector<fs::path> folders = options.resourceDirs;
  folders.push_back(fs::exists(programDir / "resources") ? programDir / "resources"
                                                         : programDir.parent_path() / "share/cardmere");
  return folders;
}

// A missing folder is made only below one that passes the rule, and through no link.
void RefuseUnsafe(const fs::path& folder, std::string_view name) {
  auto why = engine::files::MakePlayersFolder(folder);
  if (!why) why = engine::files::WhyOthersMayChange(folder);
  if (why)
    throw UnsafeFolder(fmt::format("the {} {} cannot be used, because {}", name, folder.string(), *why));
}

// The folder of this run, once it is known to be the player's alone. The editor's lies in the data folder,
// which the game makes it in, so it is no link.
const fs::path& CheckedDataFolder(const Settings& asked, const Settings& ofRun) {
  RefuseUnsafe(asked.dataDir, "data folder");
  if (ofRun.dataDir == asked.dataDir) return ofRun.dataDir;
  if (std::error_code error; fs::is_symlink(ofRun.dataDir, error)) {
    throw UnsafeFolder(fmt::format("the editor's data folder {} cannot be used, because it is a link",
                                   ofRun.dataDir.string()));
  }
  RefuseUnsafe(ofRun.dataDir, "editor's data folder");
  return ofRun.dataDir;
}

}  // namespace

GameRun::GameRun(const Options& options, uint64_t seed, DateTime utcNow)
    : settings(SettingsOfRun(options.settings)),
      lock(CheckedDataFolder(options.settings, settings)),
      logFile(engine::LogToFile(settings.dataDir / "cardmere.log")),
      running(seed, utcNow) {
  Settings::Current() = settings;
  engine::Screen::SetWindowSize(options.width, options.height);
  engine::Resources::SetFolders(ResourceFolders(options));
  engine::Fonts::Provide(engine::MakeSdlFonts());

  engine::OpenedPrefStore opened = engine::OpenSqlitePrefStore(settings.dataDir / "prefs.sqlite");
  recovery = opened.recovery;
  Prefs::Open(std::move(opened.store));

  ProvideLocalServices();
  RegisterContent();
  if (settings.editorDir) EnterEditorMode();
}

void GameRun::Boot() const {
  engine::EngineScenes::Load(kBootScene);
  AnnounceRecovery(recovery);
}
