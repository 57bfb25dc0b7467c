#pragma once

#include "social/match/match.h"
#include "social/match/payloads.h"

namespace Tarnwick::MultiPlayer {

// The first byte of a packet.
enum class PACKET : uint8_t { READY = 1, PLAY, FIN, REQFIN, REMATCH };
// The number itself for a command that has no name.
std::string ToText(PACKET cmd);

// The protocol of a match, over a transport that a derived class supplies. A violation of the protocol is a
// failed assertion, after which the match carries on. There is one state, so one match at a time.
class MatchImplBase : public Tracked, public std::enable_shared_from_this<MatchImplBase> {
 public:
  enum class STATE { NONE, OPEN, OPENED, READY, PLAY, FIN, REMATCH };
  using ReadyPacket = MultiPlayer::ReadyPacket;

  Event<const Value&> OnRecv, OnFin;
  Event<bool> OnClose;

  static STATE State() { return *state; }
  bool IsOpen() const { return State() >= STATE::OPENED; }

  void Open(int gameVariant, Match::BoolCallback callback);
  void Ready(Value userData, Value pkt, Match::ReadyCallback callback);
  void Send(const Value& msg) { SendInternal(PACKET::PLAY, msg); }
  void Fin(const Value& pkt);
  void ReMatch(bool answer, Match::BoolCallback callback);
  void Close(bool opponent);

  // Both give nothing for what Payloads does not know.
  static std::optional<std::string> ObjectToByteArray(PACKET cmd, const Value& obj);
  static std::optional<Value> ByteArrayToObject(std::string_view bytes, size_t offset);

 protected:
  // Must lead to OnOpenInternal, later.
  virtual void OpenImpl(int gameVariant);
  virtual void CloseImpl(bool opponent);
  virtual void SendInternalImpl(PACKET cmd, const Value& msg);

  static void SetState(STATE value);
  static void CreateUsers();
  void OnOpenInternal(bool success);
  void OnRecvInternal(PACKET cmd, const Value& msg);
  void SendInternal(PACKET cmd, const Value& msg);
  void FinInternal(const Value& msg);
  // Runs the action after that many seconds, or at the next frame, unless the match has closed by then.
  void Later(float seconds, Action action);

 private:
  void OnOpponentReady(const Value& msg);
  void OnFinRequested(const Value& msg);
  void OnRematchAnswer(const Value& msg);
  void ConcludeRematchIfAnswered();

  static inline PerRun<STATE> state;

  Value opponentReadyMessage;
  Match::BoolCallback openCallback;
  Match::ReadyCallback readyCallback;
  Match::BoolCallback rematchCallback;
  int closeCount = 0;
};

std::string ToText(MatchImplBase::STATE state);

}  // namespace Tarnwick::MultiPlayer
