/*
 * Carries the match protocol over a two-player room of the Rooms service. Opening asks for a quick
 * game, and the room's callbacks then lead to OnOpenInternal, OnRecvInternal or Close in the base
 * class. Outgoing messages become one command byte followed by the encoded payload, and incoming
 * ones are taken apart the same way.
 */
#include "social/match/match_gpgs101.h"

#include "platform/diagnostics/debugger.h"
#include "services/services.h"

namespace Tarnwick::MultiPlayer::GPGS {
namespace {

constexpr int kOpponents = 1;

Rooms& Room() { return Services::Get<Rooms>(); }

}  // namespace

void MatchGPGS101::OpenImpl(int variant) {
  // Kept because OnAuthenticated may have to ask for the quick game again, without getting the
  // variant.
  gameVariant = variant;
  if (Room().IsRoomConnected()) Room().LeaveRoom();
  CreateQuickGame();
}

void MatchGPGS101::CreateQuickGame() {
  Room().CreateQuickGame(kOpponents, kOpponents, gameVariant, *this, *this);
}

void MatchGPGS101::OnAuthenticated(bool success) {
  Debugger::Log("MatchGPGS101.OnAuthenticated : " + text::ToText(success));
  Debugger::Assert(State() == STATE::OPEN, "MatchGPGS101.OnAuthenticated state:" + ToText(State()));
  success ? CreateQuickGame() : OnOpenInternal(false);
}

void MatchGPGS101::OnRoomSetupProgress(float percent) {
  Debugger::Log("MatchGPGS101.OnRoomSetupProgress : " + text::ToText(percent));
}

void MatchGPGS101::OnRoomConnected(bool success) {
  Debugger::Log("MatchGPGS101.OnRoomConnected : " + text::ToText(success));
  // The match may have been closed while the room was still connecting.
  if (State() != STATE::OPEN) return;
  if (success) {
    // Users and master must be in place before OnOpenInternal, whose callback may call Ready at
    // once.
    CreateUsers();
    ChooseMaster();
  }
  OnOpenInternal(success);
}

void MatchGPGS101::ChooseMaster() {
  std::vector<Rooms::Participant> players = Room().ConnectedParticipants();
  Debugger::Assert(players.size() == 2,
                   fmt::format("MatchGPGS101.OnRoomConencted participant length not 2: {}", players.size()));
  // A failed assertion does not stop the method, so the list is forced to two entries to keep both
  // indexes below valid.
  players.resize(2);
  const std::string self = Room().Self().id;
  if (Debugger::Assert(self == players[0].id || self == players[1].id,
                       fmt::format("MatchGPGS101.OnRoomConencted any match {},{},{}", self, players[0].id,
                                   players[1].id))) {
    // With participants A and B, the device of A gets true and that of B false. This gives exactly
    // one master as long as both devices list the participants in the same order.
    Match::SetIsMaster(self == players[0].id);
  }
  Debugger::Log("MatchGPGS101.OnRoomConencted IsMaster set : " + text::ToText(Match::IsMaster()));
}

void MatchGPGS101::SendInternalImpl(PACKET cmd, const Value& msg) {
  const std::optional<std::string> packet = ObjectToByteArray(cmd, msg);
  if (Debugger::Assert(packet.has_value(), "MatchGPGS101.SendInternalImpl payload type is not registered")) {
    Room().SendMessageToAll(true, *packet);
  }
}

void MatchGPGS101::OnRealTimeMessageReceived(bool isReliable, const std::string& senderId,
                                             std::string_view data) {
  // Offset 1 skips the command byte. An empty packet already fails here, because 1 is beyond its
  // size, so data.front() below has a byte to read.
  const std::optional<Value> payload = ByteArrayToObject(data, 1);
  if (!payload) {
    return Debugger::LogWarning(
        fmt::format("MatchGPGS101 dropped an unreadable packet of {} bytes", data.size()));
  }
  const auto cmd = static_cast<PACKET>(data.front());
  Debugger::Log(
      fmt::format("MatchGPGS101.OnRealTimeMessageReceived : cmd({}) isReliable({}) senderId({}) dateLen({})",
                  static_cast<int>(cmd), text::ToText(isReliable), senderId, data.size()));
  OnRecvInternal(cmd, *payload);
}

void MatchGPGS101::CloseImpl(bool) {
  Debugger::Log("MatchGPGS101.CloseImpl called");
  Room().LeaveRoom();
}

void MatchGPGS101::OnLeftRoom() {
  Debugger::Log("MatchGPGS101.OnLeftRoom");
  // Close sets the state to NONE before it leaves the room, so a leave that it caused ends here.
  // Otherwise the room went away by itself and the match has to follow.
  if (State() != STATE::NONE) Close(false);
}

void MatchGPGS101::OnParticipantLeft(const Rooms::Participant& participant) {
  Debugger::Log("MatchGPGS101.OnParticipantLeft : " + participant.displayName);
  Close(true);
}

void MatchGPGS101::OnPeersConnected(const std::vector<std::string>& ids) {
  Debugger::Log(fmt::format("MatchGPGS101.OnPeersConnected : {}", ids.size()));
}

void MatchGPGS101::OnPeersDisconnected(const std::vector<std::string>& ids) {
  Debugger::Log(fmt::format("MatchGPGS101.OnPeersDisconnected : {}", ids.size()));
  // The same departure may also be reported by OnParticipantLeft. The second Close then finds the
  // state NONE and does nothing.
  Close(true);
}

}  // namespace Tarnwick::MultiPlayer::GPGS
