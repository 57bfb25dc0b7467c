/*
 * Sets up the shared store with the bundle identifier on first request; the stored pointer marks
 * this as done, so later calls just return it.
 */
#include "platform/services/shared_data.h"

#include "platform/native/native_interface.h"
#include "services/plugin/shared_store.h"

namespace TNCommon {

SharedStore& SharedDataAndroid::Instance() {
  constexpr const char* kCompanyName = "Tarnwick";
  if (!*sharedObject) {
    *sharedObject = &SharedStore::getInstance();
    *pubId = kCompanyName;
    (*sharedObject)->Inititialize(Tarnwick::NativeInterface::GetBundleIdentifier());
  }
  return **sharedObject;
}

}  // namespace TNCommon
