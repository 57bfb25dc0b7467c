#pragma once

#include "engine/prelude.h"
#include "services/push/push_messaging.h"

namespace TNCommon {

// The messaging client as Push sees it. Handlers are known by their owners, and end with them.
class FIRMImpl {
 public:
  using MessageHandler = std::function<void(const PushMessage&)>;
  using TokenHandler = std::function<void(std::string)>;

  static std::unique_ptr<FIRMImpl> Create();
  virtual ~FIRMImpl() = default;

  virtual void Subscribe(const std::string& /*topic*/) {}
  virtual void UnSubscribe(const std::string& /*topic*/) {}
  virtual void RemoveMessageHandler(const Tracked& /*owner*/) {}
  // An implementation keeps the handler, hence by value.
  // NOLINTNEXTLINE(performance-unnecessary-value-param)
  virtual void AddTokenReceivedEvent(const Tracked& /*owner*/, TokenHandler /*handler*/) {}
  // NOLINTNEXTLINE(performance-unnecessary-value-param)
  virtual void AddMessageHandler(const Tracked& /*owner*/, MessageHandler /*handler*/) {}
  virtual void DoAction() {}
};

// Over the mobile backend.
class FIRMRuntimeImpl final : public FIRMImpl {
 public:
  void Subscribe(const std::string& topic) override;
  void UnSubscribe(const std::string& topic) override;
  void RemoveMessageHandler(const Tracked& owner) override;
  void AddTokenReceivedEvent(const Tracked& owner, TokenHandler handler) override;
  void AddMessageHandler(const Tracked& owner, MessageHandler handler) override;
};

// Without a backend: it never has a token, and DoAction delivers an empty message.
class FIRMDummyImpl final : public FIRMImpl {
 public:
  void Subscribe(const std::string& topic) override { topics[topic] = true; }
  void UnSubscribe(const std::string& topic) override { topics[topic] = false; }
  void RemoveMessageHandler(const Tracked& owner) override { messageHandler.Remove(owner); }
  void AddMessageHandler(const Tracked& owner, MessageHandler handler) override {
    messageHandler.Add(owner, std::move(handler));
  }
  void DoAction() override;

  std::map<std::string, bool> topics;

 private:
  Event<const PushMessage&> messageHandler;
};

}  // namespace TNCommon
