#include "services/rooms/peer_link.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace {

// Every message starts with this byte, because an empty one would read as the end of the link.
constexpr char kMark = 'm';
constexpr int kSocketFlags = SOCK_NONBLOCK | SOCK_CLOEXEC;

bool IsOwnUser(int peer) {
  ucred credentials{};
  socklen_t size = sizeof credentials;
  return getsockopt(peer, SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0 && credentials.uid == getuid();
}

bool MustTryLater() { return errno == EAGAIN || errno == EINTR; }

}  // namespace

PeerLink::~PeerLink() { CloseSocket(); }

void PeerLink::CloseSocket() {
  if (socket >= 0) close(std::exchange(socket, -1));
}

void PeerLink::Poll() {
  if (state == State::CONNECTED) return Flush();
  if (state == State::SEARCHING) socket < 0 ? ConnectOrListen() : Accept();
}

void PeerLink::ConnectOrListen() {
  // The leading zero keeps the name out of the file system, so a crash leaves nothing behind.
  sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
  (std::to_string(getuid()) + "/" + name).copy(address.sun_path + 1, sizeof address.sun_path - 1);
  const auto* generic = reinterpret_cast<const sockaddr*>(&address);

  socket = ::socket(AF_UNIX, SOCK_SEQPACKET | kSocketFlags, 0);
  if (connect(socket, generic, sizeof address) == 0) {
    isHost = false;
    return Adopt(std::exchange(socket, -1));
  }
  // When both come at once, one fails here and connects at its next poll.
  isHost = bind(socket, generic, sizeof address) == 0 && listen(socket, 1) == 0;
  if (!isHost) CloseSocket();
}

void PeerLink::Accept() {
  if (const int peer = accept4(socket, nullptr, nullptr, kSocketFlags); peer >= 0) Adopt(peer);
}

void PeerLink::Adopt(int peer) {
  if (!IsOwnUser(peer)) {
    close(peer);
    return;
  }
  CloseSocket();
  socket = peer;
  state = State::CONNECTED;
}

bool PeerLink::Send(std::string_view message) {
  if (message.size() > kMaxMessageBytes) return false;
  outgoing.push_back(kMark + std::string(message));
  if (state == State::CONNECTED) Flush();
  return true;
}

// A broken link is left for Receive to find, after the peer's last messages.
void PeerLink::Flush() {
  for (; !outgoing.empty(); outgoing.pop_front()) {
    const std::string& message = outgoing.front();
    if (send(socket, message.data(), message.size(), MSG_NOSIGNAL) < 0 && MustTryLater()) return;
  }
}

std::optional<std::string> PeerLink::Receive() {
  if (state != State::CONNECTED) return std::nullopt;
  std::string message(kMaxMessageBytes + 1, '\0');
  const ssize_t size = recv(socket, message.data(), message.size(), MSG_TRUNC);
  if (size > 0 && static_cast<size_t>(size) <= message.size()) return message.substr(1, size - 1);
  if (size >= 0 || !MustTryLater()) state = State::CLOSED;
  return std::nullopt;
}
