/*
 * Plays both sides of a match on one machine: the player is made the master, and a sent packet
 * returns a second later as if the opponent had sent it.
 */
#include "social/match/match_editor101.h"

#include "platform/diagnostics/debugger.h"

namespace Tarnwick::MultiPlayer::Editor {
namespace {

constexpr float kLatency = 1;

}  // namespace

void MatchEditor101::OpenImpl(int) {
  Debugger::Log("MatchEditor101.OpenImpl");
  CreateUsers();
  Match::SetIsMaster(true);
  // Closing within that second cancels the answer, so a closed match cannot turn OPENED.
  Later(kLatency, [this] { OnOpenInternal(true); });
}

void MatchEditor101::CloseImpl(bool) { Debugger::Log("MatchEditor101.CloseImpl"); }

void MatchEditor101::SendInternalImpl(PACKET cmd, const Value& msg) {
  Debugger::Log("MatchEditor101.SendInternalImpl : " + ToText(cmd));
  // The master has finished already, so FIN does not come back.
  if (cmd != PACKET::FIN) Later(kLatency, [this, cmd, msg] { OnRecvInternal(cmd, msg); });
}

}  // namespace Tarnwick::MultiPlayer::Editor
