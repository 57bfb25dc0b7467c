#include "automation/server/http_listener.h"

#include <httplib.h>
#include <poll.h>
#include <sys/eventfd.h>

#include <chrono>
#include <system_error>

#include "engine/prelude.h"

namespace TNA {
namespace {

using namespace std::chrono_literals;
using Steady = std::chrono::steady_clock;

// For a whole request, and again for its whole answer: a client that trickles holds up every other.
constexpr auto kPatience = 5s;
constexpr auto kLinger = 500ms;
constexpr size_t kLargestRequest = HttpListener::kLargestBody + (64 << 10);
constexpr size_t kPieceBytes = 1000;
// A failure may quote the request.
constexpr size_t kLongestLogLine = 200;

[[noreturn]] void ThrowSystemError(const std::string& what) {
  throw std::system_error(errno, std::generic_category(), what);
}

// Owns a file descriptor.
struct Descriptor {
  explicit Descriptor(int number) : number(number) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (number >= 0) close(number);
  }
  const int number;
};

// Whether the socket became ready before the stop signal and within the time; -1 is no limit.
bool WaitFor(int socket, short events, int stopSignal, int milliseconds) {
  std::array<pollfd, 2> watched{{{socket, events, 0}, {stopSignal, POLLIN, 0}}};
  while (poll(watched.data(), watched.size(), milliseconds) < 0) {
    if (errno != EINTR) ThrowSystemError("Server: poll");
  }
  return watched[0].revents != 0 && watched[1].revents == 0;
}

// A client's socket. The library's own stream limits each read but not their sum, and cannot be interrupted.
class Connection final : public httplib::Stream {
 public:
  Connection(int client, int stopSignal) : client(client), stopSignal(stopSignal) {}

  bool is_readable() const override { return WaitUntil(POLLIN, deadline); }
  bool is_writable() const override { return true; }
  void get_remote_ip_and_port(std::string&, int&) const override {}
  void get_local_ip_and_port(std::string&, int&) const override {}
  socket_t socket() const override { return client.number; }

  ssize_t read(char* bytes, size_t size) override {
    if (unread.empty()) {
      if (received > kLargestRequest || !is_readable()) return -1;
      const ssize_t count = recv(client.number, buffer.data(), buffer.size(), 0);
      if (count <= 0) return count;
      unread = {buffer.data(), static_cast<size_t>(count)};
      received += unread.size();
    }
    const size_t count = unread.copy(bytes, size);
    unread.remove_prefix(count);
    return static_cast<ssize_t>(count);
  }

  // Tries before it waits, so that a stopping server still gets its last answer out.
  ssize_t write(const char* bytes, size_t size) override {
    for (size_t sent = 0; sent < size;) {
      const ssize_t count = send(client.number, bytes + sent, size - sent, MSG_NOSIGNAL);
      if (count < 0 && (errno != EAGAIN || !WaitUntil(POLLOUT, deadline))) return -1;
      if (count > 0) sent += static_cast<size_t>(count);
    }
    return static_cast<ssize_t>(size);
  }

  void RenewDeadline() { deadline = Steady::now() + kPatience; }

  // Closing with unread input resets the connection, which could cost the client the answer.
  void Linger() {
    shutdown(client.number, SHUT_WR);
    const Steady::time_point end = Steady::now() + kLinger;
    while (WaitUntil(POLLIN, end) && recv(client.number, buffer.data(), buffer.size(), 0) > 0) continue;
  }

 private:
  bool WaitUntil(short events, Steady::time_point end) const {
    const auto left = static_cast<int>((end - Steady::now()) / 1ms);
    return left > 0 && WaitFor(client.number, events, stopSignal, left);
  }

  const Descriptor client;
  const int stopSignal;
  Steady::time_point deadline = Steady::now() + kPatience;
  std::array<char, 16 << 10> buffer{};
  std::string_view unread;
  size_t received = 0;
};

// The port is free, since a driver may come through a forwarded one.
bool NamesLoopback(std::string host) {
  const size_t colon = host.rfind(':');
  if (colon != std::string::npos && text::ParseInt(host.substr(colon + 1))) host.resize(colon);
  return host == HttpListener::kHost || host == "[::1]" || text::ToLower(host) == "localhost";
}

// A browser adds an Origin to what a page sends elsewhere, and names the page's own host when that has been
// made to resolve to this machine.
bool MayComeFromWebPage(const httplib::Request& request) {
  return request.has_header("Origin") ||
         (request.has_header("Host") && !NamesLoopback(request.get_header_value("Host")));
}

std::optional<std::string> ReadBody(const httplib::Request& request, const httplib::ContentReader& reader) {
  std::string body;
  if (!request.has_header("Content-Length") && !request.has_header("Transfer-Encoding")) return body;
  if (request.get_header_value<uint64_t>("Content-Length") > HttpListener::kLargestBody) return std::nullopt;
  const bool isWhole = reader([&](const char* bytes, size_t size) {
    return body.append(bytes, size).size() <= HttpListener::kLargestBody;
  });
  return isWhole ? std::optional(std::move(body)) : std::nullopt;
}

void Answer(httplib::Response& response, std::string answer) {
  response.status = 200;
  const char* type =
      answer.starts_with('{') ? "application/json; charset=utf-8" : "text/plain; charset=utf-8";
  response.set_chunked_content_provider(
      type, [all = std::move(answer)](size_t offset, httplib::DataSink& sink) {
        if (offset < all.size())
          return sink.write(all.data() + offset, std::min(kPieceBytes, all.size() - offset));
        sink.done();
        return true;
      });
}

}  // namespace

// The library reads and writes HTTP; the accept loop is ours, so that it needs no threads and stops at once.
class HttpListener::Implementation : private httplib::Server {
 public:
  Implementation(int port, HttpListener::Handler handler, std::string refusal)
      : handler(std::move(handler)), refusal(std::move(refusal)), listening(Bind(port)) {
    if (stopSignal.number < 0) ThrowSystemError("Server: eventfd");
    fcntl(listening.number, F_SETFL, O_NONBLOCK);
    Post("/", [this](const httplib::Request& request, httplib::Response& response,
                     const httplib::ContentReader& reader) {
      Answer(response, AnswerTo(request, reader));
      connection->RenewDeadline();
    });
  }

  bool ServeOne() {
    if (!WaitFor(listening.number, POLLIN, stopSignal.number, -1)) return false;
    const int client = accept4(listening.number, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (client < 0) {
      if (errno == EAGAIN || errno == ECONNABORTED || errno == EINTR) return true;
      ThrowSystemError("Server: accept");
    }
    connection.emplace(client, stopSignal.number);
    bool isClosed = false;
    process_request(*connection, true, isClosed, [this](httplib::Request& request) { Simplify(request); });
    connection->Linger();
    connection.reset();
    return true;
  }

  void Stop() const { eventfd_write(stopSignal.number, 1); }

 private:
  int Bind(int port) {
    set_tcp_nodelay(true);
    // The library's default would let a second game share the port without a word.
    set_socket_options([](socket_t socket) {
      const int yes = 1;
      setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    if (!bind_to_port(kHost, port)) ThrowSystemError(fmt::format("Server: Cannot listen on port {}", port));
    return svr_sock_;
  }

  // Every method and path takes the one route, with the body as plain bytes and the answer whole.
  void Simplify(httplib::Request& request) {
    contentType = request.get_header_value("Content-Type");
    request.headers.erase("Content-Type");
    request.headers.erase("Accept-Encoding");
    request.ranges.clear();
    request.method = "POST";
    request.path = "/";
  }

  std::string AnswerTo(const httplib::Request& request, const httplib::ContentReader& reader) const {
    try {
      if (MayComeFromWebPage(request)) throw std::runtime_error("Server: Refused a request from a web page");
      return handler({request.target, contentType, [&] { return ReadBody(request, reader); }});
    } catch (const std::exception& failure) {
      Log::Warning("{}", std::string_view(failure.what()).substr(0, kLongestLogLine));
      return refusal;
    }
  }

  const HttpListener::Handler handler;
  const std::string refusal;
  const Descriptor stopSignal{eventfd(0, EFD_CLOEXEC)};
  const Descriptor listening;
  // Of the exchange in hand.
  std::optional<Connection> connection;
  std::string contentType;
};

HttpListener::HttpListener(int port, Handler handler, std::string refusal)
    : implementation(std::make_unique<Implementation>(port, std::move(handler), std::move(refusal))) {}
HttpListener::~HttpListener() = default;

bool HttpListener::ServeOne() { return implementation->ServeOne(); }
void HttpListener::Stop() { implementation->Stop(); }

}  // namespace TNA
