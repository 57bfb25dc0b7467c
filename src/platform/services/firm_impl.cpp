/*
 * Forwards topics and handlers to the PushMessaging service, while the dummy implementation raises
 * its own event instead.
 */
#include "platform/services/firm_impl.h"

#include "services/services.h"

namespace TNCommon {
namespace {

PushMessaging& Client() { return Services::Get<PushMessaging>(); }

}  // namespace

std::unique_ptr<FIRMImpl> FIRMImpl::Create() { return std::make_unique<FIRMRuntimeImpl>(); }

void FIRMRuntimeImpl::Subscribe(const std::string& topic) { Client().Subscribe(topic); }

void FIRMRuntimeImpl::UnSubscribe(const std::string& topic) { Client().Unsubscribe(topic); }

// Removes the owner's message handlers only; its token handlers stay registered.
void FIRMRuntimeImpl::RemoveMessageHandler(const Tracked& owner) { Client().OnMessageReceived.Remove(owner); }

// The owner is what a handler is registered under, and RemoveMessageHandler finds message handlers
// by it.
void FIRMRuntimeImpl::AddTokenReceivedEvent(const Tracked& owner, TokenHandler handler) {
  Client().OnTokenReceived.Add(owner, std::move(handler));
}

void FIRMRuntimeImpl::AddMessageHandler(const Tracked& owner, MessageHandler handler) {
  Client().OnMessageReceived.Add(owner, std::move(handler));
}

// Sends an empty message to the listeners; with none, it does not even log.
void FIRMDummyImpl::DoAction() {
  if (!messageHandler.HasListeners()) return;
  messageHandler.Raise({});
  Log::Info("call event handler");
}

}  // namespace TNCommon
