#include "app/game_run.h"

#include "app/editor_mode.h"
#include "app/local_services.h"
#include "app/recovery_notice.h"
#include "engine/objects/engine_scenes.h"
#include "engine/prelude.h"
#include "engine/render/screen.h"
#include "engine/sdl/sdl_fonts.h"
#include "engine/storage/log_file.h"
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

}  // namespace

GameRun::GameRun(const Options& options, uint64_t seed, DateTime utcNow)
    : settings(SettingsOfRun(options.settings)),
      lock(settings.dataDir),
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
