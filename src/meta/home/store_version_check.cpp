/*
 * Fetches the store's entry for this app and compares its version with the installed one.
 * StoreVersionCheck picks the store, Fetch waits for the reply frame by frame, and a reader for
 * that store's format decides. The day of the last notice is kept as a stored day, which the
 * readers either set or forget.
 */
#include "meta/home/store_version_check.h"

#include "core/navigation/scene.h"
#include "meta/home/store_version.h"
#include "meta/popups/notice_popups.h"
#include "meta/stored_day.h"
#include "platform/core/context.h"
#include "platform/core/platform_context.h"
#include "platform/diagnostics/debugger.h"
#include "services/device/device.h"
#include "services/http/http_client.h"
#include "services/http/url_escape.h"
#include "services/services.h"
#include "services/settings.h"

namespace {

constexpr StoredDay kLastNotice{"SHOW_UPDATEPOPUP_TIME", StoredDay::kDateOnly};

void ShowStoreUpdatePopup() {
  // Asked before the day is set; the other way round no notice would ever be due.
  if (kLastNotice.IsNewDay()) Scene::QueuePopup(StoreUpdatePopupHandler::kName);
  kLastNotice.SetToday();
  Prefs::Flush();
}

std::string OwnVersion() { return Services::Get<Device>().VersionName(); }

// Nothing when either version is too short to compare.
std::optional<bool> IsOtherRelease(std::string_view storeVersion) {
  const auto own = MajorAndMinor(OwnVersion());
  const auto listed = MajorAndMinor(storeVersion);
  // Against an own 1.4.2, a listed 1.5.0 gives true, 1.4.9 gives false and "2" gives nothing.
  return own && listed ? std::optional(*own != *listed) : std::nullopt;
}

// Forgetting the day lets the next new version be announced at once.
void ReadDetailsPage(std::string_view page) {
  // An unreadable page becomes an empty version, which compares as nothing: no notice, and the
  // stored day stays.
  const auto isOther = IsOtherRelease(VersionOnDetailsPage(page).value_or(""));
  if (isOther == true) ShowStoreUpdatePopup();
  if (isOther == false) kLastNotice.Forget();
}

void ReadLookup(std::string_view json) {
  Debugger::Log("request.error not error");
  const auto version = VersionInLookup(json);
  if (!version) return;
  // A differing third part, such as 1.4.3 against 1.4.2, passes this line but shows no notice and
  // keeps the day.
  if (version->empty() || *version == OwnVersion()) return kLastNotice.Forget();
  if (IsOtherRelease(*version) == true) ShowStoreUpdatePopup();
}

// `path` has "{0}" in the place of the app's identifier.
Routine Fetch(std::string host, std::string_view path, void (*read)(std::string_view)) {
  // The host is a copy because the routine outlives the call. The path can be a view, as both
  // callers pass literals.
  const Device& device = Services::Get<Device>();
  if (host.empty() || !device.IsOnline()) co_return;
  // Both paths begin with a slash, which would otherwise be doubled.
  if (host.ends_with('/')) host.pop_back();
  HttpRequest request;
  request.url = host + text::Fill(path, EscapeUrl(device.PackageName()));
  const auto reply = Services::Get<HttpClient>().Start(request);
  while (!*reply) co_await NextFrame{};
  Debugger::Log("Store URL : " + request.url);
  if ((*reply)->Succeeded()) read((*reply)->body);
}

Routine GoogleVersionCheck() {
  // The page is requested in English because the reader searches for an English heading.
  return Fetch(Settings::Current().googleStoreUrl, "/store/apps/details?id={0}&hl=en", ReadDetailsPage);
}

Routine AppleVersionCheck() {
  return Fetch(Settings::Current().appleStoreUrl, "/lookup?bundleId={0}", ReadLookup);
}

}  // namespace

Routine StoreVersionCheck() {
  using Store = PlatformContext::StoreType;
  const Store store = Tarnwick::Context::TNPlatform()->storeType;
  if (store != Store::GoogleStore && store != Store::AppleStore) co_return;
  Routine check = store == Store::GoogleStore ? GoogleVersionCheck() : AppleVersionCheck();
  co_await check;
}
