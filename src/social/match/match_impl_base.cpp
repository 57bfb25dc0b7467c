/*
 * Runs the match as a state machine: NONE, OPEN, OPENED, READY, PLAY, FIN, REMATCH and back to
 * OPENED for another round. The game's calls come in through the public methods, and a derived
 * class carries packets through the Impl methods and reports back with OnOpenInternal and
 * OnRecvInternal. Play starts when both sides are ready and a rematch is settled when both have
 * answered, whichever side comes first. Only the master declares the end, so both sides finish
 * with the same payload. The state and the two users are static, while the pending callbacks
 * belong to the object.
 */
#include "social/match/match_impl_base.h"

#include "core/tasks/task_manager.h"
#include "platform/diagnostics/debugger.h"

namespace Tarnwick::MultiPlayer {
namespace {

using User = Match::User;

std::string StateName() { return ToText(MatchImplBase::State()); }

bool HasUsers() { return Debugger::Assert(*Match::Me && *Match::Opponent, "Match101 has no users"); }

}  // namespace

std::string ToText(PACKET cmd) {
  constexpr std::array kNames{"READY", "PLAY", "FIN", "REQFIN", "REMATCH"};
  const auto number = static_cast<size_t>(cmd);
  // Commands count from 1 and the array from 0, so FIN, which is 3, takes entry 2. A command of 9
  // gives "9".
  return number >= 1 && number <= kNames.size() ? kNames[number - 1] : std::to_string(number);
}

std::string ToText(MatchImplBase::STATE state) {
  // The names must stay in the order of STATE, whose value is the index.
  constexpr std::array kNames{"NONE", "OPEN", "OPENED", "READY", "PLAY", "FIN", "REMATCH"};
  return kNames.at(static_cast<size_t>(state));
}

void MatchImplBase::SetState(STATE value) {
  Log::Info("Match101.Set state called : {}->{}", StateName(), ToText(value));
  *state = value;
}

void MatchImplBase::CreateUsers() {
  Match::Me->emplace();
  Match::Opponent->emplace();
}

void MatchImplBase::OpenImpl(int) { Debugger::Assert(false, "MatchImplBase.OpenImpl called"); }

void MatchImplBase::CloseImpl(bool) { Debugger::Assert(false, "MatchImplBase.CloseImpl called"); }

void MatchImplBase::SendInternalImpl(PACKET, const Value&) {
  Debugger::Assert(false, "MatchImplBase.SendInternalImpl called");
}

void MatchImplBase::Later(float seconds, Action action) {
  // The action is tied to the present match by closeCount. If it was scheduled at count 2 and a
  // Close has made it 3, it is dropped, even when the next match is already open. The object must
  // be owned by a shared_ptr, since otherwise the lock fails and the action never runs.
  Action ifStillOpen = [self = weak_from_this(), closes = closeCount, action = std::move(action)] {
    if (const auto match = self.lock(); match && match->closeCount == closes) action();
  };
  if (seconds > 0) return TaskManager::DoSecondsAfter(std::move(ifStillOpen), seconds);
  TaskManager::DoNextFrame(std::move(ifStillOpen));
}

void MatchImplBase::Open(int gameVariant, Match::BoolCallback callback) {
  Debugger::Assert(State() == STATE::NONE, "Match101.Open state:" + StateName());
  Debugger::Assert(callback != nullptr, "Match101.Open callback is null");
  // The callback and the state are set before OpenImpl, so that the transport's answer finds both.
  openCallback = std::move(callback);
  SetState(STATE::OPEN);
  OpenImpl(gameVariant);
}

void MatchImplBase::OnOpenInternal(bool success) {
  Debugger::Assert(State() == STATE::OPEN, "Match101.OnOpenInternal state: " + StateName());
  Debugger::Assert(openCallback != nullptr, "MatchImplBase.OnOpenInternal : openCallback is null");
  // A failed open goes back to NONE, from where Open may be called again.
  if (State() != STATE::OPENED) SetState(success ? STATE::OPENED : STATE::NONE);
  CallOnce(openCallback, success);
}

void MatchImplBase::Ready(Value userData, Value pkt, Match::ReadyCallback callback) {
  // The comparison relies on the order of STATE: everything after OPEN has a room.
  Debugger::Assert(State() > STATE::OPEN, "Match101.Ready state:" + StateName());
  Debugger::Log("Match101.Ready called " + StateName());
  if (!HasUsers()) return;
  (*Match::Me)->userData = userData;
  (*Match::Me)->ready = true;
  SendInternal(PACKET::READY, ReadyPacket{std::move(userData), std::move(pkt)});
  SetState(STATE::READY);
  readyCallback = std::move(callback);
  // If the opponent's READY came first, this side is the second and starts the play. Otherwise
  // OnOpponentReady does so when the packet arrives.
  if (!(*Match::Opponent)->ready) return;
  SetState(STATE::PLAY);
  // Waiting a frame keeps the callback from running inside the caller's own Ready call, and a
  // Close in between cancels it.
  Later(0, [this] { CallOnce(readyCallback, **Match::Opponent, opponentReadyMessage); });
}

void MatchImplBase::SendInternal(PACKET cmd, const Value& msg) {
  Debugger::Log(
      fmt::format("Match101.Send : cmd({}), msg type{}", static_cast<int>(cmd), Payloads::TypeNameOf(msg)));
  SendInternalImpl(cmd, msg);
}

void MatchImplBase::OnRecvInternal(PACKET cmd, const Value& msg) {
  Debugger::Log("Match101.OnRecvInternal : " + ToText(cmd));
  // A handler may install another implementation and so drop the last owner of this one. The lock
  // keeps the object alive until the switch is done.
  const auto keepAlive = weak_from_this().lock();
  switch (cmd) {
    case PACKET::READY:
      return OnOpponentReady(msg);
    case PACKET::PLAY:
      return OnRecv.Raise(msg);
    case PACKET::FIN:
      Debugger::Assert(!Match::IsMaster(), "Match101.OnRecvInternal FIN reached the master");
      return FinInternal(msg);
    case PACKET::REQFIN:
      return OnFinRequested(msg);
    case PACKET::REMATCH:
      return OnRematchAnswer(msg);
  }
  Debugger::Assert(false, "Match101.OnReceive Unknown command : " + ToText(cmd));
}

void MatchImplBase::OnOpponentReady(const Value& msg) {
  const auto* packet = msg.As<ReadyPacket>();
  std::optional<User>&me = *Match::Me, &opponent = *Match::Opponent;
  if (!Debugger::Assert(packet, "OnRealTimeMessageReceived.packet is null:" + Payloads::TypeNameOf(msg)) ||
      !Debugger::Assert(me.has_value(), "OnRealTimeMessageReceived.PACKET.READY me null") ||
      !Debugger::Assert(opponent.has_value(), "OnRealTimeMessageReceived.PACKET.READY opponent null")) {
    return;
  }
  Debugger::Assert(State() == STATE::OPENED || State() == STATE::READY,
                   "OnRealTimeMessageReceived opened nor ready" + StateName());
  opponent->ready = true;
  opponent->userData = packet->userData;
  // Kept for Ready, which hands it to the callback when this side is the last to get ready.
  opponentReadyMessage = packet->message;
  if (!me->ready) return;
  Debugger::Assert(readyCallback != nullptr, "OnRealTimeMessageReceived.readycallback is null");
  SetState(STATE::PLAY);
  CallOnce(readyCallback, *opponent, packet->message);
}

void MatchImplBase::OnFinRequested(const Value& msg) {
  Debugger::Assert(Match::IsMaster(), "Match101.OnRecvInternal REQFIN reached the side that is not master");
  // When both sides finish at about the same time, the request can arrive after the master has
  // moved to FIN. It is then only logged, so the match does not finish twice.
  if (State() == STATE::PLAY) return Fin(msg);
  Log::Warning("Match101.OnRealTimeMessageReceived : packet.reqfin dupplicated{}", StateName());
}

void MatchImplBase::Fin(const Value& pkt) {
  Debugger::Assert(State() == STATE::PLAY, "Match101.Fin state is not PLAY : " + StateName());
  Debugger::Log(fmt::format("Match101.Fin isMaster({}), pkt({})", text::ToText(Match::IsMaster()),
                            Payloads::TypeNameOf(pkt)));
  // The other side only asks and stays in PLAY. The master answers with a FIN that carries the
  // same payload, and that is what raises OnFin here.
  if (!Match::IsMaster()) return SendInternal(PACKET::REQFIN, pkt);
  SendInternal(PACKET::FIN, pkt);
  FinInternal(pkt);
}

void MatchImplBase::FinInternal(const Value& msg) {
  Debugger::Assert(State() == STATE::PLAY, "Match101.FinInternal state is not PLAY : " + StateName());
  // The state changes before the event, so that a listener can call ReMatch straight away.
  SetState(STATE::FIN);
  OnFin.Raise(msg);
}

void MatchImplBase::ReMatch(bool answer, Match::BoolCallback callback) {
  Debugger::Assert(State() == STATE::FIN, "Match101.ReMatch state is not FIN : " + StateName());
  Debugger::Log("Match101.ReMatch , state " + StateName());
  if (!HasUsers()) return;
  SetState(STATE::REMATCH);
  (*Match::Me)->rematchAnswer = answer ? User::kYes : User::kNo;
  // Stored before the answers are compared, because the opponent's may already be here and settle
  // the matter within this call.
  rematchCallback = std::move(callback);
  SendInternal(PACKET::REMATCH, (*Match::Me)->rematchAnswer);
  ConcludeRematchIfAnswered();
}

void MatchImplBase::OnRematchAnswer(const Value& msg) {
  Debugger::Assert(State() == STATE::FIN || State() == STATE::REMATCH,
                   "Match101.OnRecvInternal REMATCH in state " + StateName());
  const int answer = msg.Or(User::kNoAnswer);
  Debugger::Assert(
      answer != User::kNoAnswer,
      fmt::format("MatchImplBase.OnRecv[Packet.REMATCH] Recieve message must 1 or 2,msg is{}", answer));
  if (!HasUsers()) return;
  (*Match::Opponent)->rematchAnswer = answer;
  ConcludeRematchIfAnswered();
}

void MatchImplBase::ConcludeRematchIfAnswered() {
  const int mine = (*Match::Me)->rematchAnswer, theirs = (*Match::Opponent)->rematchAnswer;
  // Answers of 1 and 0 keep waiting, 1 and 1 give true, and 1 and 2 give false.
  if (mine == User::kNoAnswer || theirs == User::kNoAnswer) return;
  SetState(STATE::OPENED);
  // Clears both answers and ready flags for the next round. The result below uses the copies taken
  // above.
  Match::InitUser();
  CallOnce(rematchCallback, mine == User::kYes && theirs == User::kYes);
}

void MatchImplBase::Close(bool opponent) {
  Debugger::Log("Match101.Close called " + StateName());
  if (State() == STATE::NONE) return;
  // The callbacks below may release the last owner of this object, which is still needed
  // afterwards.
  const auto keepAlive = weak_from_this().lock();
  *state = STATE::NONE;
  // The state is NONE by now, so a Close called from a listener or from the transport returns at
  // once. The new count cancels what Later has pending. A waiting Open is told false, while
  // waiting Ready and ReMatch callbacks are dropped without a call.
  ++closeCount;
  readyCallback = nullptr;
  rematchCallback = nullptr;
  CallOnce(openCallback, false);
  OnClose.Raise(opponent);
  // A listener may have opened the next match already, and that room must stay.
  if (State() == STATE::NONE) CloseImpl(opponent);
}

std::optional<std::string> MatchImplBase::ObjectToByteArray(PACKET cmd, const Value& obj) {
  const std::optional<std::string> payload = Payloads::Encode(obj);
  if (!payload) return std::nullopt;
  return static_cast<char>(cmd) + *payload;
}

std::optional<Value> MatchImplBase::ByteArrayToObject(std::string_view bytes, size_t offset) {
  // An offset equal to the size passes and leaves empty bytes, which Decode rejects.
  if (offset > bytes.size()) return std::nullopt;
  return Payloads::Decode(bytes.substr(offset));
}

}  // namespace Tarnwick::MultiPlayer
