/*
 * Builds the address of the support or privacy page and has the device open it. Both page methods
 * go through OpenHelpSite, which sets the recover point first and falls back to the shipped page
 * when no help site is set.
 */
#include "platform/services/share.h"

#include "platform/core/platform.h"
#include "platform/core/profile.h"
#include "platform/native/native_interface.h"
#include "services/http/url_escape.h"
#include "services/services.h"
#include "services/settings.h"

namespace TNCommon {
namespace {

using Tarnwick::NativeInterface, Tarnwick::Platform;

// The game behaves as it does on the phone, so that is the help that applies.
constexpr const char* kPlatformName = "Android";

void OpenHelpSite(std::string recoverPoint, const std::string& pathAndQuery, const std::string& shippedPage) {
  const std::string& site = Settings::Current().helpSiteUrl;
  Platform::SetRecoverPoint(std::move(recoverPoint));
  Services::Get<Device>().OpenUrl(site.empty() ? shippedPage : JoinUrl(site, pathAndQuery));
}

}  // namespace

void Share::SendFeedback() {
  const std::string pubId = GetPubId();
  Log::Info("{}", pubId);
  // Spaces go before escaping, so an id like "my app" is sent as "myapp".
  const std::string appId = text::Replace(Platform::Info()->appID, " ", "");
  OpenHelpSite("support",
               fmt::format("/faq/?adid={0}&appid={1}&app_version={2}&os={3}&pubid={4}",
                           EscapeUrl(Tarnwick::Profile::ADID()), EscapeUrl(appId),
                           EscapeUrl(NativeInterface::GetBundleVersion()), kPlatformName, EscapeUrl(pubId)),
               "page:help");
}

void Share::ShowPrivacyPolicyNotice() {
  OpenHelpSite("privacypolicynotice", fmt::format("/faq/terms_private?os={0}", kPlatformName),
               "page:privacy");
}

std::string Share::GetPubId() {
  Log::Info("bundleId");
  const std::vector<std::string> pieces = text::Split(NativeInterface::GetBundleIdentifier(), '.');
  // The size checks guard the index: kr.studio has no third piece and gives an empty text, as does
  // any name that starts with neither kr nor com.
  if (pieces[0] == "kr" && pieces.size() > 2) return pieces[2];
  return pieces[0] == "com" && pieces.size() > 1 ? pieces[1] : "";
}

}  // namespace TNCommon
