/*
 * Hands out mutable references to static slots, so one call serves both to fill a service's slot
 * and to read it.
 */
#include "platform/core/context.h"

namespace Tarnwick {
namespace {

template <class T>
Ref<T>& Slot() {
  // Each T has its own static, so two services of one type would share a slot.
  static PerRun<Ref<T>> slot;
  return *slot;
}

}  // namespace

Ref<PlatformContext>& Context::TNPlatform() { return Slot<PlatformContext>(); }
Ref<DizudIzuvContext>& Context::DizudIzuv() { return Slot<DizudIzuvContext>(); }
Ref<SocialPlatformContext>& Context::SocialPlatformBase() { return Slot<SocialPlatformContext>(); }
Ref<PERANHelper>& Context::PERAN() { return Slot<PERANHelper>(); }
Ref<::AdManager>& Context::AdManager() { return Slot<::AdManager>(); }
Ref<AppsFlyerManager>& Context::AppsFlyerHelper() { return Slot<AppsFlyerManager>(); }
Ref<::HelpShiftManager>& Context::HelpShiftManager() { return Slot<::HelpShiftManager>(); }

}  // namespace Tarnwick
