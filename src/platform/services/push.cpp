/*
 * Carries a push message from the messaging client to the game's handlers: the callback moves its
 * data to the main thread, where it is checked as a Msg and raised only if it passed. Nothing is
 * granted on the way; a handler can do that by calling ProcessGainItem. The shared state is made
 * on first use by Started, which the switch, the handlers and the processing all go through.
 */
#include "platform/services/push.h"

#include "core/tasks/task_manager.h"
#include "monetisation/store/wallet.h"
#include "platform/diagnostics/debugger.h"
#include "platform/services/firm_impl.h"
#include "services/analytics/analytics.h"
#include "services/services.h"
#include "social/analytics/peran_helper.h"

namespace TNCommon {
namespace {

constexpr const char* kEnableKey = "push_noti";

struct State : Tracked {
  std::unique_ptr<FIRMImpl> impl;
  bool enable = false;
  Event<const Push::Msg&> onMsgReceived;
};

// The client is stored before SetEnable runs, because SetEnable calls Started again and would
// otherwise recurse without end. Any stored switch but 1 is written back as 0.
State& Started() {
  static PerRun<State> state;
  if (!state->impl) {
    state->impl = FIRMImpl::Create();
    state->impl->AddTokenReceivedEvent(*state, Push::OnFIRTokenReceived);
    state->impl->AddMessageHandler(*state, Push::OnFIRMessageReceived);
    Push::SetEnable(Prefs::GetInt(kEnableKey) == 1);
  }
  return *state;
}

std::string Entry(const PushMessage::Data& data, const std::string& key) {
  return data.contains(key) ? data.at(key) : "";
}

// Looks at the form only, so 99999999999 passes here and is left to the overflow check, while a
// lone sign fails because no digit remains.
bool IsWholeNumber(std::string_view digits) {
  digits = text::Trim(digits);
  if (digits.starts_with('-') || digits.starts_with('+')) digits.remove_prefix(1);
  return !digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

Push::Msg::Msg(const PushMessage::Data& data)
    : title(Entry(data, "title")), desc(Entry(data, "desc")), item(Entry(data, "item")) {
  const std::string amountText = Entry(data, "amount");
  const std::optional<int> number = text::ParseInt(amountText);
  // The chain stops at the first failure, so number is read only once it is known to hold a value.
  isWrong = !Debugger::Assert(Tarnwick::Wallet::Get(item), "TNCommon.Push _ itemKey is wrong") ||
            !Debugger::Assert(IsWholeNumber(amountText), "TNCommon.Push _ amount value _ wrong format") ||
            !Debugger::Assert(number.has_value(), "TNCommon.Push _ amount value _ overflow") ||
            !Debugger::Assert(*number > 0, "TNCommon.Push _ item amount <= 0");
  if (!isWrong) amount = *number;
}

bool Push::Enable() { return Started().enable; }

void Push::SetEnable(bool value) {
  Started().enable = value;
  Prefs::SetInt(kEnableKey, value ? 1 : 0);
  Services::Get<Analytics>().SetUserProperty("noti", GetNotificationValue());
}

void Push::AddMessageHandler(const Tracked& owner, std::function<void(const Msg&)> callback) {
  Started().onMsgReceived.Add(owner, std::move(callback));
}

void Push::RemoveMessageHandler(const Tracked& owner) { Started().onMsgReceived.Remove(owner); }

void Push::ProcessMessageData(const PushMessage::Data& data) {
  const State& state = Started();
  const Msg msg(data);
  if (Debugger::Assert(!msg.IsWrong(), "---- TNCommon.Push _  Message is wrong format")) {
    state.onMsgReceived.Raise(msg);
  }
}

void Push::ProcessGainItem(const Msg& msg) {
  Started();
  if (msg.IsWrong()) return;
  Tarnwick::Wallet::Gain(msg.item, msg.amount);
  Tarnwick::Wallet::Save();
}

void Push::OnFIRMessageReceived(const PushMessage& message) {
  // The task gets its own copy, since the message is only lent for the length of this call.
  if (message.data) TaskManager::ExecuteOnMainThread([data = *message.data] { ProcessMessageData(data); });
}

void Push::OnFIRTokenReceived(std::string token) {
  TaskManager::ExecuteOnMainThread([token = std::move(token)] {
    Debugger::Log("devicetoken : (withheld)");
    PERANHelper::logEvent(kDeviceTokenEvent, {token});
  });
}

}  // namespace TNCommon
