/*
 * Carries the plugin's answers to the handlers of the latest request. Listen wraps a set of
 * handlers in a new listener and gives it to the plugin; each override then passes its answer
 * through Hand, which queues the handler for the main thread.
 */
#include "platform/native/native_interface_manager.h"

#include "core/tasks/task_manager.h"
#include "core/tasks/task_runner.h"
#include "services/services.h"

namespace {

// The task holds copies of the handler and its arguments, because the plugin's references may be
// gone, and the listener replaced, by the time it runs.
template <class Handler, class... Args>
void Hand(const Handler& handler, const Args&... args) {
  if (handler) TaskManager::ExecuteOnMainThread([=] { handler(args...); });
}

}  // namespace

// The new listener knows only the handlers given here; answers of other kinds find an empty one
// and are dropped.
void NativeInterfaceManager::Listen(Handlers handlers) {
  // The plugin's threads can hand work over only to a runner that exists.
  TaskRunner::Instance();
  Services::Get<NativePlugin>().setListener(std::make_shared<NativeInterfaceManager>(std::move(handlers)));
}

void NativeInterfaceManager::alertButtonClicked(const std::string& button) {
  Hand(handlers.onAlertButtonClicked, button);
}
void NativeInterfaceManager::alertButtonCanceled() { Hand(handlers.onAlertButtonCanceled); }
void NativeInterfaceManager::showShareClosed(bool isCanceled) { Hand(handlers.onShareClosed, isCanceled); }
void NativeInterfaceManager::takePhotoSucceeded(const std::string& filePath) {
  Hand(handlers.onTakePhotoSucceeded, filePath);
}
void NativeInterfaceManager::takePhotoCanceled() { Hand(handlers.onTakePhotoCanceled); }
void NativeInterfaceManager::selectAlbumSucceeded(const std::string& filePath) {
  Hand(handlers.onSelectAlbumSucceeded, filePath);
}
void NativeInterfaceManager::selectAlbumCanceled() { Hand(handlers.onSelectAlbumCanceled); }
void NativeInterfaceManager::OnPermissionGranted(int granted) { Hand(handlers.onPermissionGranted, granted); }
