#pragma once

#include "engine/prelude.h"

// The real-time rooms of the game-services platform. A player is in one room at a time.
class Rooms {
 public:
  struct Participant {
    std::string id;
    std::string displayName;
  };

  // Hears of the room later, on the main thread, for as long as it lives.
  class Listener {
   public:
    virtual void OnRoomSetupProgress(float percent) = 0;
    virtual void OnRoomConnected(bool success) = 0;
    virtual void OnLeftRoom() = 0;
    virtual void OnParticipantLeft(const Participant& participant) = 0;
    virtual void OnPeersConnected(const std::vector<std::string>& ids) = 0;
    virtual void OnPeersDisconnected(const std::vector<std::string>& ids) = 0;
    virtual void OnRealTimeMessageReceived(bool isReliable, const std::string& senderId,
                                           std::string_view data) = 0;

   protected:
    ~Listener() = default;
  };

  virtual ~Rooms() = default;

  // Joins the next players who ask for the same variant. `owner` is the listener's lifetime.
  virtual void CreateQuickGame(int minOpponents, int maxOpponents, int variant, Listener& listener,
                               const Tracked& owner) = 0;
  virtual bool IsRoomConnected() const = 0;
  virtual void LeaveRoom() = 0;

  // In the same order for everybody in the room.
  virtual std::vector<Participant> ConnectedParticipants() const = 0;
  virtual Participant Self() const = 0;
  virtual void SendMessageToAll(bool reliable, std::string_view data) = 0;
};
