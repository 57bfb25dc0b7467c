#include "engine/runtime/desktop.h"

#include <cstdlib>

#include "engine/base/per_run.h"

namespace engine {
namespace {

PerRun<std::function<bool(const std::string&)>> urlOpener;

}  // namespace

std::string Desktop::LocaleName() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (!value || !*value) continue;
    const std::string_view locale = value;
    const std::string_view name = locale.substr(0, locale.find_first_of(".@"));
    return name == "C" || name == "POSIX" ? "" : std::string(name);
  }
  return "";
}

bool Desktop::HasWindow() { return static_cast<bool>(*urlOpener); }
bool Desktop::OpenUrl(const std::string& url) { return HasWindow() && (*urlOpener)(url); }
void Desktop::SetUrlOpener(std::function<bool(const std::string&)> opener) { *urlOpener = std::move(opener); }

}  // namespace engine
