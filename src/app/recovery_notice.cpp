/*
 * Starts a routine that waits, frame by frame, for an unlocked current scene and then shows one
 * alert; when no recovery was needed it starts nothing.
 */
#include "app/recovery_notice.h"

#include "core/localization/localization_manager.h"
#include "core/navigation/scene.h"
#include "engine/routines/routines.h"
#include "platform/native/native_interface.h"

namespace {

Routine CoAnnounce(const char* textKey) {
  while (!Scene::CurrentScene() || Scene::IsLocked()) co_await NextFrame{};
  Tarnwick::NativeInterface::ShowAlert(Localized("save_damaged_title"), Localized(textKey),
                                       Localized("save_damaged_ok"), nullptr);
}

}  // namespace

void AnnounceRecovery(engine::PrefRecovery recovery) {
  if (recovery == engine::PrefRecovery::NOT_NEEDED) return;
  // Whatever is neither NOT_NEEDED nor this value is announced as lost.
  const bool isRestored = recovery == engine::PrefRecovery::RESTORED_LAST_GOOD_START;
  engine::Routines::Start(CoAnnounce(isRestored ? "save_damaged_restored" : "save_damaged_lost"));
}
