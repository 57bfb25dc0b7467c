#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>

// A link between two programs of one user on this machine, which carries whole messages in order and never
// blocks. The first to ask for a name waits under it, and the second connects.
class PeerLink {
 public:
  enum class State { SEARCHING, CONNECTED, CLOSED };
  static constexpr size_t kMaxMessageBytes = 64 << 10;

  explicit PeerLink(std::string name) : name(std::move(name)) {}
  PeerLink(const PeerLink&) = delete;
  PeerLink& operator=(const PeerLink&) = delete;
  ~PeerLink();

  State GetState() const { return state; }
  // Whether this side was there first.
  bool IsHost() const { return isHost; }

  // Looks for the peer, or sends what had to wait.
  void Poll();
  // False for a message that is too long.
  bool Send(std::string_view message);
  std::optional<std::string> Receive();

 private:
  void ConnectOrListen();
  void Accept();
  void Adopt(int peer);
  void Flush();
  void CloseSocket();

  std::string name;
  State state = State::SEARCHING;
  bool isHost = false;
  int socket = -1;
  std::deque<std::string> outgoing;
};
