#pragma once

#include "social/match/match_impl_base.h"

namespace Tarnwick::MultiPlayer::Editor {

// A loop-back for development: the player is also the opponent, one second away.
class MatchEditor101 final : public MatchImplBase {
 private:
  void OpenImpl(int gameVariant) override;
  void CloseImpl(bool opponent) override;
  void SendInternalImpl(PACKET cmd, const Value& msg) override;
};

}  // namespace Tarnwick::MultiPlayer::Editor
