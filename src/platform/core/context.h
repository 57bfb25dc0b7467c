#pragma once

#include "platform/core/platform_context.h"

class AdManager;
class AppsFlyerManager;
class DizudIzuvContext;
class HelpShiftManager;
class PERANHelper;
class SocialPlatformContext;

namespace Tarnwick {

// The register of the platform's services. Each component fills its own slot as it wakes
// (`Context::AdManager() = this`); an empty slot means that the service is absent.
class Context {
 public:
  static Ref<PlatformContext>& TNPlatform();
  static Ref<DizudIzuvContext>& DizudIzuv();
  static Ref<SocialPlatformContext>& SocialPlatformBase();
  static Ref<PERANHelper>& PERAN();
  static Ref<::AdManager>& AdManager();
  static Ref<AppsFlyerManager>& AppsFlyerHelper();
  static Ref<::HelpShiftManager>& HelpShiftManager();
};

}  // namespace Tarnwick
