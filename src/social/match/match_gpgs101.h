#pragma once

#include "services/rooms/rooms.h"
#include "social/match/match_impl_base.h"

namespace Tarnwick::MultiPlayer::GPGS {

// A match over a real-time room of the game-services platform. The room's first participant is the master.
class MatchGPGS101 final : public MatchImplBase, public Rooms::Listener {
 public:
  // For an open that waits for the player to sign in.
  void OnAuthenticated(bool success);

  void OnRoomSetupProgress(float percent) override;
  void OnRoomConnected(bool success) override;
  void OnLeftRoom() override;
  void OnParticipantLeft(const Rooms::Participant& participant) override;
  void OnPeersConnected(const std::vector<std::string>& ids) override;
  void OnPeersDisconnected(const std::vector<std::string>& ids) override;
  void OnRealTimeMessageReceived(bool isReliable, const std::string& senderId,
                                 std::string_view data) override;

 private:
  void OpenImpl(int variant) override;
  void CloseImpl(bool opponent) override;
  void SendInternalImpl(PACKET cmd, const Value& msg) override;

  void CreateQuickGame();
  static void ChooseMaster();

  int gameVariant = 0;
};

}  // namespace Tarnwick::MultiPlayer::GPGS
