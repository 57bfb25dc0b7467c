/*
 * Answers the game's questions about the device from the settings, the desktop and the system, and
 * opens addresses in the browser. BrowserUrl decides what may be opened, and both CanOpenUrl and
 * OpenUrl go through it, so they agree on what is refused. Shared pictures are only recorded in a
 * file.
 */
#include "services/device/local_device.h"

#include <sys/utsname.h>
#include <unistd.h>

#include "engine/render/screen.h"
#include "engine/runtime/desktop.h"
#include "engine/storage/files.h"
#include "engine/storage/resources.h"
#include "services/http/url_escape.h"
#include "services/settings.h"

namespace {

constexpr float kPixelsPerInchAtDensityOne = 160;

// The language and the country. The plain C locale counts as American English.
std::vector<std::string> SystemLocale() {
  const std::string name = engine::Desktop::LocaleName();
  const std::vector<std::string> pieces = text::Split(name, '_');
  // "pt_BR" gives "pt" and "BR", a bare "pt" gives "pt" and "US", and "C" gives "en" and "US".
  return pieces.size() == 2 ? pieces : std::vector<std::string>{name.size() == 2 ? name : "en", "US"};
}

utsname SystemName() {
  // Zeroed first, so the fields read as empty strings if the call fails.
  utsname name{};
  uname(&name);
  return name;
}

std::string FileUrl(const std::filesystem::path& file) {
  std::vector<std::string> pieces = text::Split(std::filesystem::absolute(file).string(), '/');
  for (std::string& piece : pieces) piece = text::Replace(EscapeUrl(piece), "+", "%20");
  return "file://" + text::Join(pieces, "/");
}

// What the browser is given for an address of the game's; nothing for one that must not be opened.
std::optional<std::filesystem::path> PageFile(std::string_view url) {
  // The caller must have checked the scheme. "page:privacy" leads to "pages/privacy.html".
  const std::string_view name = url.substr(Device::kPageScheme.size());
  if (!engine::files::IsBareName(name)) return std::nullopt;
  return engine::Resources::Find(fmt::format("pages/{}.html", name));
}

std::optional<std::string> BrowserUrl(std::string_view url) {
  if (url.starts_with(Device::kPageScheme)) {
    const auto page = PageFile(url);
    return page ? std::optional(FileUrl(*page)) : std::nullopt;
  }
  const bool isWeb = url.starts_with("https://") || url.starts_with("http://");
  // The unsigned type matters: as signed chars, bytes of non-ASCII letters would be negative and
  // count as controls.
  const bool hasControls = std::ranges::any_of(url, [](unsigned char c) { return c < ' '; });
  return isWeb && !hasControls ? std::optional(std::string(url)) : std::nullopt;
}

}  // namespace

std::string LocalDevice::Country() const {
  const std::string& chosen = Settings::Current().country;
  return chosen.empty() ? SystemLocale()[1] : chosen;
}

std::string LocalDevice::Language() const {
  const std::string& chosen = Settings::Current().language;
  return chosen.empty() ? SystemLocale()[0] : chosen;
}

std::string LocalDevice::PackageName() const { return Settings::Current().appId; }
std::string LocalDevice::VersionName() const { return Settings::Current().appVersion; }
bool LocalDevice::IsOnline() const { return Settings::Current().online; }

std::string LocalDevice::Model() const {
  return fmt::format("Desktop {}", std::string(SystemName().machine));
}

std::string LocalDevice::OperatingSystem() const {
  const utsname name = SystemName();
  return std::string(name.sysname) + " " + name.release;
}

std::string LocalDevice::NewGuid() {
  const uint64_t high = idSource.Next();
  const uint64_t low = idSource.Next();
  // Lays out a version 4 UUID. The third group starts with a fixed 4; the fourth sets the top bit
  // over 14 random bits, so it starts with 8, 9, a or b. The last group takes the low 48 bits of
  // the second number.
  return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xffff, high & 0xfff,
                     0x8000 | low >> 50, low & 0xffffffffffff);
}

DisplayMetrics LocalDevice::Metrics() const {
  // 240 dots per inch give a density of 1.5.
  const float density = dpi / kPixelsPerInchAtDensityOne;
  return {density, static_cast<int>(dpi), engine::Screen::Height(), engine::Screen::Width(), density, dpi,
          dpi};
}

Vec2 LocalDevice::ContentSize() const { return engine::Screen::Size(); }

int LocalDevice::SystemMemoryMegabytes() const {
  // The product is formed before the shift, which turns bytes into megabytes: 2097152 pages of
  // 4096 bytes give 8192.
  return static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20);
}

bool LocalDevice::HasSystemFeature(std::string_view feature) const {
  return feature == "android.hardware.screen.landscape" || feature == "android.hardware.faketouch";
}

bool LocalDevice::CanOpenUrl(std::string_view url) const { return BrowserUrl(url).has_value(); }

void LocalDevice::OpenUrl(std::string_view url) {
  const auto target = BrowserUrl(url);
  if (!target) return Log::Warning("The address '{}' cannot be opened", url);
  // Noted before the desktop tries, so an address that then fails to open is listed as well.
  openedUrls.emplace_back(url);
  // For the player's eyes: a page's plain path instead of the escaped file address. PageFile has a
  // value here, because BrowserUrl has just accepted the same page.
  const std::string where =
      url.starts_with(kPageScheme) ? std::filesystem::absolute(*PageFile(url)).string() : std::string(url);
  // The callback may run after this call, so it owns its texts and checks that the device still
  // exists.
  engine::Desktop::OpenUrl(*target, [self = Ref(this), url = std::string(url), where] {
    Log::Warning("The desktop did not open '{}'", url);
    if (self) self->OnUrlRefused.Raise(where);
  });
}

void LocalDevice::SharePicture(const PictureShare& share) {
  EventFile(kSharesFile)
      .Append(
          "picture",
          {{"subject", share.subject}, {"title", share.title}, {"text", share.text}, {"file", share.file}});
}
