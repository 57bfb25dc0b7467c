/*
 * Turns the command line into Options. CLI11 first collects the arguments as typed; then the
 * sizes, speed and folders are checked here, and the settings are applied in layers, the config
 * file before each --set, so that the command line has the last word. Whatever does not pass
 * throws std::invalid_argument, which main reports as bad usage.
 */
#include "app/options.h"

#include <pwd.h>
#include <unistd.h>
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "app/setting_table.h"
#include "engine/base/json_text.h"
#include "engine/prelude.h"
#include "engine/storage/files.h"
#include "engine/storage/owner_check.h"

namespace {

namespace fs = std::filesystem;

constexpr int kSmallestSide = 180, kLargestSide = 16384;
constexpr double kLowestSpeed = 0.01, kHighestSpeed = 1000;

// A relative folder is ignored, as if unset: it would mean another folder for each folder that the game is
// started from.
std::optional<fs::path> AbsoluteFolderIn(const char* variable) {
  const char* folder = std::getenv(variable);
  // An empty variable is not an absolute path either, so it too counts as unset.
  if (folder && fs::path(folder).is_absolute()) return fs::path(folder);
  return std::nullopt;
}

// Tries HOME, then the user's entry in the password database, and last the current folder.
fs::path HomeFolder() {
  if (auto home = AbsoluteFolderIn("HOME")) return *home;
  std::vector<char> buffer(16384);
  passwd player{};
  passwd* found = nullptr;
  // A lookup that finds no entry also returns 0 but leaves found null, so both are tested. The
  // texts in player point into buffer; the returned path copies pw_dir before buffer goes.
  if (getpwuid_r(getuid(), &player, buffer.data(), buffer.size(), &found) == 0 && found &&
      fs::path(player.pw_dir).is_absolute())
    return player.pw_dir;
  return ".";
}

// The game's folder under a base directory of the desktop.
fs::path XdgFolder(const char* variable, const char* belowHome) {
  // With XDG_DATA_HOME=/data this gives /data/cardmere; with it unset and HOME=/home/p, the
  // default data folder is /home/p/.local/share/cardmere.
  if (auto base = AbsoluteFolderIn(variable)) return *base / "cardmere";
  return HomeFolder() / belowHome / "cardmere";
}

void ApplyConfigFile(Settings& settings, const fs::path& file) {
  const auto content = engine::files::Read(file);
  if (!content) throw std::invalid_argument(fmt::format("{} cannot be read", file.string()));
  // Settings turn on the automation server, among others.
  if (const auto why = engine::files::WhyOthersMayChange(file)) {
    throw std::invalid_argument(fmt::format("{} cannot be used, because {}", file.string(), *why));
  }
  const auto config = engine::ParseJson(*content, false);
  if (!config.is_object()) throw std::invalid_argument(fmt::format("{} is not a JSON object", file.string()));
  // Entries are applied one by one, so a bad one throws with earlier ones already in place. That
  // does no harm, since ParseOptions then returns no options at all.
  for (const auto& [key, value] : config.items()) {
    if (value.is_structured() || value.is_null()) {
      throw std::invalid_argument(
          fmt::format("the setting '{}' must be a text, a number, true or false", key));
    }
    // ApplySetting takes text. A string goes in without its quotes and other values as JSON writes
    // them, so true and "true" arrive alike.
    ApplySetting(settings, key, value.is_string() ? value.get<std::string>() : value.dump());
  }
}

void ApplyAssignment(Settings& settings, std::string_view assignment) {
  // Only the first equals sign divides, so a value may hold more of them: a=b=c sets a to b=c.
  const size_t equals = assignment.find('=');
  if (equals == assignment.npos) throw std::invalid_argument("--set takes KEY=VALUE");
  ApplySetting(settings, assignment.substr(0, equals), assignment.substr(equals + 1));
}

void ApplySize(Options& options, std::string_view size) {
  const std::vector<std::string> sides = text::Split(size, 'x');
  // A side that is no number becomes 0 and fails the lower limit below. A size without an x, such
  // as 1280, fills both sides with the same number, which is why the count of sides is checked
  // too.
  options.width = text::ParseInt(sides.front()).value_or(0);
  options.height = text::ParseInt(sides.back()).value_or(0);
  // Testing the shorter side against the minimum and the longer against the maximum covers both:
  // 1280x100 fails because 100 is below 180.
  const auto [shorter, longer] = std::minmax(options.width, options.height);
  if (sides.size() != 2 || shorter < kSmallestSide || longer > kLargestSide) {
    throw std::invalid_argument(
        fmt::format("--size takes WxH, each from {} to {}", kSmallestSide, kLargestSide));
  }
}

double ReadSpeed(std::string_view value) {
  const double speed = text::ParseDouble(value).value_or(0);
  // Text that is no number became 0, which is below the range. The test asks what may pass, so a
  // NaN, which fails every comparison, is refused as well.
  if (speed >= kLowestSpeed && speed <= kHighestSpeed) return speed;
  throw std::invalid_argument(
      fmt::format("--speed takes a number from {} to {}", kLowestSpeed, kHighestSpeed));
}

fs::path EditorFolder(const std::string& typed) {
  const fs::path folder = fs::absolute(typed.empty() ? "assets" : typed);
  // With an error code, a folder that is missing or cannot be looked at gives false here instead
  // of a filesystem exception, and so gets the message below.
  if (std::error_code error; !fs::is_directory(folder, error)) {
    throw std::invalid_argument(fmt::format("--editor takes a folder, and {} is none", folder.string()));
  }
  return folder;
}

// The options as they were typed.
struct Arguments {
  // The defaults stand here because CLI11 leaves a member untouched when its option is not given.
  std::string dataDir = XdgFolder("XDG_DATA_HOME", ".local/share");
  std::string config, size = "1280x720", speed = "1", editorDir;
  std::vector<std::string> resourceDirs, assignments;
  bool isFullScreen = false, isHeadless = false;
};

void Declare(CLI::App& app, Arguments& arguments) {
  app.set_version_flag("--version", fmt::format("Cardmere {}", kVersion));
  app.add_option("--data-dir", arguments.dataDir, "Saves and logs; default $XDG_DATA_HOME/cardmere")
      ->option_text("DIR");
  // CLI11 would let an option with a vector take several words in a row; here each use takes one
  // folder, and the option is repeated for more.
  app.add_option("--resources", arguments.resourceDirs, "Searched before the built resources")
      ->check(CLI::ExistingDirectory)
      ->allow_extra_args(false)
      ->option_text("DIR");
  app.add_option("--config", arguments.config,
                 "Settings as a JSON object; default $XDG_CONFIG_HOME/cardmere/config.json")
      ->option_text("FILE");
  app.add_option("--set", arguments.assignments, "One setting")
      ->allow_extra_args(false)
      ->option_text("KEY=VALUE");
  app.add_option("--size", arguments.size, "The window; default 1280x720")->option_text("WxH");
  app.add_flag("--fullscreen", arguments.isFullScreen, "Fill the screen; F11 toggles");
  app.add_flag("--headless", arguments.isHeadless, "No window and no sound");
  app.add_option("--speed", arguments.speed, "The game's clocks run N times as fast")->option_text("N");
  app.add_option("--editor", arguments.editorDir,
                 "The level editor on a project data folder; default ./assets")
      ->expected(0, 1)
      ->option_text("[DIR]");
}

}  // namespace

std::optional<Options> ParseOptions(int argc, const char* const* argv) {
  CLI::App app("Cardmere: tri-peaks solitaire on a bright reef", "cardmere");
  Arguments arguments;
  Declare(app, arguments);
  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& answered) {
    // Requests for help or the version arrive as Success, which is itself a ParseError, so this
    // handler must come before the next one. The call to exit prints the answer.
    app.exit(answered);
    return std::nullopt;
  } catch (const CLI::ParseError& error) {
    throw std::invalid_argument(error.what());
  }

  Options options;
  options.resourceDirs.assign(arguments.resourceDirs.begin(), arguments.resourceDirs.end());
  options.isFullScreen = arguments.isFullScreen;
  options.isHeadless = arguments.isHeadless;
  options.speed = ReadSpeed(arguments.speed);
  ApplySize(options, arguments.size);

  Settings& settings = options.settings;
  if (arguments.dataDir.empty()) throw std::invalid_argument("--data-dir takes a folder");
  settings.dataDir = fs::absolute(arguments.dataDir);
  // A bare --editor leaves the text as empty as no --editor does, so only the count tells them
  // apart.
  if (app.count("--editor") > 0) settings.editorDir = EditorFolder(arguments.editorDir);
  const fs::path defaultConfig = XdgFolder("XDG_CONFIG_HOME", ".config") / "config.json";
  // A file that was named must be readable, or the start fails. The default file is optional, and
  // is passed over when it does not exist.
  if (app.count("--config") > 0) {
    ApplyConfigFile(settings, arguments.config);
  } else if (std::error_code error; fs::exists(defaultConfig, error)) {
    ApplyConfigFile(settings, defaultConfig);
  }
  for (const std::string& assignment : arguments.assignments) ApplyAssignment(settings, assignment);
  return options;
}
