#pragma once

#include "services/rooms/rooms.h"

class LocalRoom;

// Rooms for two copies of the game on this machine that have the same `appId`. A search fails while the
// device is offline, and when nobody comes in time.
class LocalRooms final : public Rooms {
 public:
  void CreateQuickGame(int minOpponents, int maxOpponents, int variant, Listener& listener,
                       const Tracked& owner) override;
  bool IsRoomConnected() const override;
  void LeaveRoom() override;
  std::vector<Participant> ConnectedParticipants() const override;
  Participant Self() const override;
  void SendMessageToAll(bool reliable, std::string_view data) override;

  double searchSeconds = 120;

 private:
  Ref<LocalRoom> room;
};
