/*
 * Pairs two players over a PeerLink and reports the room's life to a listener. LocalRooms holds
 * the current LocalRoom, whose Update searches until the link connects or time runs out, then
 * exchanges messages until it closes. An empty link means that the room was left. Listener calls
 * may leave the room or end the owner, so both are checked again after them.
 */
#include "services/rooms/local_rooms.h"

#include "services/rooms/peer_link.h"
#include "services/settings.h"

namespace {

// A peer that floods the link must not stall the frame.
constexpr int kMessagesPerFrame = 64;

// Both sides derive the same two seats from who is host, so no names need to be exchanged.
Rooms::Participant Seat(bool isHost) {
  return isHost ? Rooms::Participant{"host", "Player 1"} : Rooms::Participant{"guest", "Player 2"};
}

}  // namespace

// One room from its search to its end. It reports to the listener from Update alone.
class LocalRoom final : public Component {
 public:
  LocalRoom(std::string name, double searchSeconds, Rooms::Listener& listener, const Tracked& owner)
      : link(std::in_place, std::move(name)),
        deadline(Clock::RealTime() + searchSeconds),
        listener(listener),
        owner(&owner) {}

  bool IsConnected() const { return link && link->GetState() == PeerLink::State::CONNECTED; }

  void End() {
    // Destroys the PeerLink and so closes its socket at once; IsConnected is false from here on.
    link.reset();
    GetObject().Destroy();
  }

  // The listener hears of it at the next frame, unless a new room has taken this one's place by then.
  void Leave() { link.reset(); }

  std::optional<PeerLink> link;

 private:
  void Start() override {
    if (owner && link) listener.OnRoomSetupProgress(0);
  }

  void Update() override {
    // The listener lives only as long as the owner, so it must not be called here.
    if (!owner) return End();
    if (!link) {
      // Ended before the call, so the listener already finds no connected room and can ask for a
      // new one.
      End();
      return listener.OnLeftRoom();
    }
    IsConnected() ? Exchange() : Search();
  }

  void Search() {
    // With a search time of 0 the deadline has passed at the first look, and the search fails
    // without polling.
    if (!Settings::Current().online || Clock::RealTime() >= deadline) {
      End();
      return listener.OnRoomConnected(false);
    }
    link->Poll();
    if (!IsConnected()) return;
    listener.OnPeersConnected({Peer().id});
    if (owner && link) listener.OnRoomConnected(true);
  }

  void Exchange() {
    link->Poll();
    for (int count = 0; count < kMessagesPerFrame && owner && link; ++count) {
      const std::optional<std::string> message = link->Receive();
      if (!message) break;
      listener.OnRealTimeMessageReceived(true, Peer().id, *message);
    }
    // Receive closes the link once the peer's last messages are read, so they are reported before
    // the disconnection. After a full batch the link is still connected, and the rest waits for
    // the next frame.
    if (!owner || !link || IsConnected()) return;
    // Peer reads the link, which End clears.
    const std::string peer = Peer().id;
    End();
    listener.OnPeersDisconnected({peer});
  }

  Rooms::Participant Peer() const { return Seat(!link->IsHost()); }

  double deadline;
  Rooms::Listener& listener;
  Ref<const Tracked> owner;
};

void LocalRooms::CreateQuickGame(int minOpponents, int maxOpponents, int variant, Listener& listener,
                                 const Tracked& owner) {
  if (room) {
    // The replaced room must stay silent; its Update would take the cleared link for a departure.
    room->SetEnabled(false);
    room->End();
  }
  // One opponent must lie within the range: 1 to 3 fits, 2 to 3 does not.
  const bool isForTwo = minOpponents <= 1 && maxOpponents >= 1;
  Object& object = Object::Create("Room");
  object.KeepAcrossScenes();
  room = object.Add<LocalRoom>(fmt::format("{}/{}", variant, Settings::Current().appId),
                               isForTwo ? searchSeconds : 0, listener, owner);
}

bool LocalRooms::IsRoomConnected() const { return room && room->IsConnected(); }

void LocalRooms::LeaveRoom() {
  if (room) room->Leave();
}

std::vector<Rooms::Participant> LocalRooms::ConnectedParticipants() const {
  if (!IsRoomConnected()) return {};
  // The host comes first on both sides.
  return {Seat(true), Seat(false)};
}

Rooms::Participant LocalRooms::Self() const {
  return IsRoomConnected() ? Seat(room->link->IsHost()) : Participant{};
}

void LocalRooms::SendMessageToAll(bool /*reliable*/, std::string_view data) {
  if (IsRoomConnected() && !room->link->Send(data)) {
    Log::Error("A room message of {} bytes is too long to send", data.size());
  }
}
