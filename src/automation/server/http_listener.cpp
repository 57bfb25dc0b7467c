#include "automation/server/http_listener.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <span>
#include <system_error>
#include <thread>

#include "automation/server/request_arrival.h"
#include "engine/prelude.h"

namespace TNA {
namespace {

using namespace std::chrono_literals;
using Steady = std::chrono::steady_clock;

// For a whole request from the moment it connects, and again for its whole answer.
constexpr auto kPatience = 5s;
// A client that has sent nothing by then is dropped: a tester's client speaks as soon as it connects.
constexpr auto kSilence = 2s;
constexpr auto kLinger = 500ms;
// Of the clients whose requests are still coming, and of the refused and answered ones that have not yet hung
// up; beyond it, or beyond the bytes, the oldest is let go.
constexpr size_t kMostHeld = 256;
constexpr size_t kMostGathered = 32 << 20;
constexpr size_t kLargestRequest = HttpListener::kLargestBody + (64 << 10);
// Between tries to take a client in while the process has no descriptor to spare; the system queues them.
constexpr auto kDroughtPause = 100ms;
constexpr size_t kPieceBytes = 1000;
// A failure may quote the request.
constexpr size_t kLongestLogLine = 200;

[[noreturn]] void ThrowSystemError(const std::string& what) {
  throw std::system_error(errno, std::generic_category(), what);
}

// Owns a file descriptor.
class Descriptor {
 public:
  explicit Descriptor(int number = -1) : number(number) {}
  Descriptor(Descriptor&& other) noexcept : number(std::exchange(other.number, -1)) {}
  Descriptor& operator=(Descriptor&& other) noexcept {
    std::swap(number, other.number);
    return *this;
  }
  ~Descriptor() {
    if (number >= 0) close(number);
  }
  int Number() const { return number; }

 private:
  int number;
};

// Whether the socket became ready before the stop signal and within the time; -1 is no limit.
bool WaitFor(int socket, short events, int stopSignal, int milliseconds) {
  std::array<pollfd, 2> watched{{{socket, events, 0}, {stopSignal, POLLIN, 0}}};
  while (poll(watched.data(), watched.size(), milliseconds) < 0) {
    if (errno != EINTR) ThrowSystemError("Server: poll");
  }
  return watched[0].revents != 0 && watched[1].revents == 0;
}

int MillisecondsUntil(Steady::time_point end) {
  return static_cast<int>(
      std::max(std::chrono::ceil<std::chrono::milliseconds>(end - Steady::now()), 0ms).count());
}

// Reads what has come so far, up to `room` bytes, without waiting; false once the client has hung up or
// broken off.
bool Receive(int socket, std::string* into, size_t room) {
  std::array<char, 16 << 10> buffer{};
  ssize_t count = 0;
  while (room > 0 && (count = recv(socket, buffer.data(), std::min(room, buffer.size()), MSG_DONTWAIT)) > 0) {
    if (into) into->append(buffer.data(), static_cast<size_t>(count));
    room -= static_cast<size_t>(count);
  }
  return room == 0 || (count < 0 && (errno == EAGAIN || errno == EINTR));
}

bool Drain(int socket) { return Receive(socket, nullptr, SIZE_MAX); }

// A client that has connected, what it has sent so far, and by when the listener lets go of it.
struct Client {
  Descriptor socket;
  Steady::time_point arrived, deadline;
  std::string received;
  RequestArrival arrival{HttpListener::kLargestBody};
  bool isToldToGoOn = false;
};

// A client whose request has come in whole. The reader reads nothing but those bytes, so that it never waits
// for a client; only the answer may wait, and that for a bounded time that ends when the listener stops.
class Connection final : public httplib::Stream {
 public:
  Connection(Client whole, int stopSignal)
      : client(std::move(whole.socket)),
        stopSignal(stopSignal),
        deadline(Steady::now() + kPatience),
        request(std::move(whole.received)),
        unread(request) {}

  bool is_readable() const override { return !unread.empty(); }
  bool is_writable() const override { return true; }
  void get_remote_ip_and_port(std::string&, int&) const override {}
  void get_local_ip_and_port(std::string&, int&) const override {}
  socket_t socket() const override { return client.Number(); }

  ssize_t read(char* bytes, size_t size) override {
    const size_t count = unread.copy(bytes, size);
    unread.remove_prefix(count);
    return static_cast<ssize_t>(count);
  }

  // Tries before it waits, so that a stopping server still gets its last answer out.
  ssize_t write(const char* bytes, size_t size) override {
    for (size_t sent = 0; sent < size;) {
      const ssize_t count = send(client.Number(), bytes + sent, size - sent, MSG_NOSIGNAL);
      if (count < 0 && (errno != EAGAIN || !WaitUntil(POLLOUT, deadline))) return -1;
      if (count > 0) sent += static_cast<size_t>(count);
    }
    return static_cast<ssize_t>(size);
  }

  void RenewDeadline() { deadline = Steady::now() + kPatience; }

  // Once the answer is out: the client may still be sending, and is waited for elsewhere, since closing with
  // unread input resets the connection, which could cost it the answer.
  Descriptor Finish() {
    shutdown(client.Number(), SHUT_WR);
    return std::move(client);
  }

 private:
  bool WaitUntil(short events, Steady::time_point end) const {
    const int left = MillisecondsUntil(end);
    return left > 0 && WaitFor(client.Number(), events, stopSignal, left);
  }

  Descriptor client;
  const int stopSignal;
  Steady::time_point deadline;
  const std::string request;
  std::string_view unread;
};

// The port is free, since a driver may come through a forwarded one.
bool NamesLoopback(std::string host) {
  const size_t colon = host.rfind(':');
  if (colon != std::string::npos && text::ParseInt(host.substr(colon + 1))) host.resize(colon);
  return host == HttpListener::kHost || host == "[::1]" || text::ToLower(host) == "localhost";
}

// A browser adds an Origin to what a page sends elsewhere, and names the page's own host when that has been
// made to resolve to this machine.
// Of two Hosts, another reader may heed the second.
bool MayComeFromWebPage(const httplib::Request& request) {
  return request.has_header("Origin") || request.get_header_value_count("Host") > 1 ||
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

const char* ContentTypeOf(std::string_view answer) {
  return answer.starts_with('{') ? "application/json; charset=utf-8" : "text/plain; charset=utf-8";
}

void Answer(httplib::Response& response, std::string answer) {
  response.status = 200;
  // Before the answer moves into the provider: the two arguments may be made in either order.
  const char* type = ContentTypeOf(answer);
  response.set_chunked_content_provider(
      type, [all = std::move(answer)](size_t offset, httplib::DataSink& sink) {
        if (offset < all.size())
          return sink.write(all.data() + offset, std::min(kPieceBytes, all.size() - offset));
        sink.done();
        return true;
      });
}

// The whole exchange with a client that is refused unread. It fits any socket's buffer, so sending it never
// waits.
std::string RefusalExchange(std::string_view refusal) {
  return fmt::format(
      "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Type: {}\r\nTransfer-Encoding: chunked\r\n\r\n"
      "{:x}\r\n{}\r\n0\r\n\r\n",
      ContentTypeOf(refusal), refusal.size(), refusal);
}

Descriptor Listen(int port) {
  Descriptor listening(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
  if (listening.Number() < 0) ThrowSystemError("Server: socket");
  const int yes = 1;
  // Not the port's sharing, which would let a second game listen beside the first without a word.
  setsockopt(listening.Number(), SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  setsockopt(listening.Number(), IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port)};
  inet_pton(AF_INET, HttpListener::kHost, &address.sin_addr);
  // A long queue, so that a crowd of clients is taken in and answered, rather than turned away by the system.
  if (bind(listening.Number(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
      listen(listening.Number(), SOMAXCONN) != 0)
    ThrowSystemError(fmt::format("Server: Cannot listen on port {}", port));
  return listening;
}

// Reads and answers one client at a time. The library reads and writes HTTP over our own stream, whose every
// wait is bounded and ends when the listener stops.
class Exchange final : private httplib::Server {
 public:
  Exchange(const HttpListener::Handler& handler, const std::string& refusal, int listening)
      : handler(handler), refusal(refusal) {
    // The library ends a chunked answer early when it finds its socket closed.
    svr_sock_ = listening;
    Post("/", [this](const httplib::Request& request, httplib::Response& response,
                     const httplib::ContentReader& reader) {
      Answer(response, AnswerTo(request, reader));
      connection->RenewDeadline();
    });
  }

  void Serve(Connection& client) {
    connection = &client;
    bool isClosed = false;
    process_request(client, true, isClosed, [this](httplib::Request& request) { Simplify(request); });
  }

 private:
  // Every method and path takes the one route, with the body as plain bytes and the answer whole. The body
  // is here already: a client that wanted to be told to send it has been told.
  void Simplify(httplib::Request& request) {
    contentType = request.get_header_value("Content-Type");
    request.headers.erase("Content-Type");
    request.headers.erase("Accept-Encoding");
    request.headers.erase("Expect");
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

  const HttpListener::Handler& handler;
  const std::string& refusal;
  Connection* connection = nullptr;
  std::string contentType;
};

// Threads that each read and answer the whole requests that they are given, one at a time. A thread is free
// for the next as soon as its answer is sent: the clients it has answered go back to the listener, which
// waits for them to hang up.
class Readers {
 public:
  Readers(const HttpListener::Handler& handler, const std::string& refusal, int listening, int stopSignal)
      : handler(handler), refusal(refusal), listening(listening), stopSignal(stopSignal) {
    if (answeredSignal.Number() < 0) ThrowSystemError("Server: eventfd");
    for (size_t count = 0; count < HttpListener::kMostWaiting; ++count)
      threads.emplace_back([this] { Read(); });
  }

  // The clients in hand must have been stopped first.
  ~Readers() {
    {
      const std::lock_guard lock(mutex);
      isStopping = true;
    }
    given.notify_all();
    for (std::thread& thread : threads) thread.join();
  }

  // False, and the client stays the caller's, when every thread has one already.
  bool Take(Client& client) {
    {
      const std::lock_guard lock(mutex);
      if (busy == threads.size()) return false;
      ++busy;
      handed.push_back(std::move(client));
    }
    given.notify_one();
    return true;
  }

  // Readable when clients have been answered since they were last taken.
  int AnsweredSignal() const { return answeredSignal.Number(); }

  std::vector<Descriptor> TakeAnswered() {
    eventfd_t count = 0;
    eventfd_read(answeredSignal.Number(), &count);
    const std::lock_guard lock(mutex);
    return std::exchange(answered, {});
  }

 private:
  void Read() {
    Exchange exchange(handler, refusal, listening);
    while (std::optional<Client> client = Next()) {
      Descriptor socket;
      try {
        Connection connection(std::move(*client), stopSignal);
        exchange.Serve(connection);
        socket = connection.Finish();
      } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
      }
      const std::lock_guard lock(mutex);
      --busy;
      if (socket.Number() < 0) continue;
      answered.push_back(std::move(socket));
      eventfd_write(answeredSignal.Number(), 1);
    }
  }

  std::optional<Client> Next() {
    std::unique_lock lock(mutex);
    given.wait(lock, [this] { return isStopping || !handed.empty(); });
    if (isStopping) return std::nullopt;
    Client client = std::move(handed.front());
    handed.pop_front();
    return client;
  }

  const HttpListener::Handler& handler;
  const std::string& refusal;
  const int listening, stopSignal;
  std::mutex mutex;
  std::condition_variable given;
  std::deque<Client> handed;
  std::vector<Descriptor> answered;
  const Descriptor answeredSignal{eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)};
  size_t busy = 0;
  bool isStopping = false;
  std::vector<std::thread> threads;
};

}  // namespace

// Takes the clients in and gathers their requests, all on one thread and without a thread each: a crowd of
// silent or slow clients costs descriptors and memory, both bounded, and never the time of a client that
// sends its request whole. Only whole requests go to the readers.
class HttpListener::Implementation {
 public:
  Implementation(int port, HttpListener::Handler handler, std::string refusal)
      : handler(std::move(handler)),
        refusal(std::move(refusal)),
        refusalExchange(RefusalExchange(this->refusal)),
        listening(Listen(port)) {
    if (stopSignal.Number() < 0) ThrowSystemError("Server: eventfd");
  }
  ~Implementation() { Stop(); }

  bool TakeClients() {
    if (acceptPauseEnd && Steady::now() >= *acceptPauseEnd) acceptPauseEnd.reset();
    const short toAccept = acceptPauseEnd ? 0 : POLLIN;
    std::vector<pollfd> watched{{listening.Number(), toAccept, 0},
                                {stopSignal.Number(), POLLIN, 0},
                                {readers.AnsweredSignal(), POLLIN, 0}};
    for (const std::deque<Client>* held : {&closing, &reading})
      for (const Client& client : *held) watched.push_back({client.socket.Number(), POLLIN, 0});
    while (poll(watched.data(), watched.size(), MillisecondsUntilFirstDeadline()) < 0) {
      if (errno != EINTR) ThrowSystemError("Server: poll");
    }
    if (watched[1].revents != 0) return false;
    constexpr size_t kFirstClient = 3;
    const std::span<const pollfd> ofClosing = std::span(watched).subspan(kFirstClient, closing.size());
    const std::span<const pollfd> ofReading = std::span(watched).subspan(kFirstClient + closing.size());
    // Those closing first, since a client that is read now may join them.
    Keep(closing, ofClosing, [](Client& client, bool isReadable) {
      return (!isReadable || Drain(client.socket.Number())) && !IsLate(client);
    });
    size_t tooSlow = 0;
    Keep(reading, ofReading, [&](Client& client, bool isReadable) {
      if (isReadable && !Gather(client)) return false;
      if (!IsLate(client)) return true;
      // A silent client is let go without a word; one that is too slow hears why.
      if (!client.received.empty()) {
        ++tooSlow;
        Refuse(std::move(client));
      }
      return false;
    });
    // One line for a crowd of them.
    if (tooSlow > 0)
      Log::Warning("Server: Requests refused for taking over {} s to arrive: {}", kPatience.count(), tooSlow);
    if (watched[2].revents != 0)
      for (Descriptor& socket : readers.TakeAnswered()) LetHangUp(std::move(socket));
    if ((watched[0].revents & POLLIN) != 0) Accept();
    return true;
  }

  void Stop() const { eventfd_write(stopSignal.Number(), 1); }

 private:
  static bool IsLate(const Client& client) { return Steady::now() >= client.deadline; }

  int MillisecondsUntilFirstDeadline() const {
    std::optional<Steady::time_point> first = acceptPauseEnd;
    for (const std::deque<Client>* held : {&closing, &reading})
      for (const Client& client : *held) first = std::min(first.value_or(client.deadline), client.deadline);
    return first ? MillisecondsUntil(*first) : -1;
  }

  // Lets go of the clients for which `keep`, told whether each has something to read, gives false.
  template <class Keeper>
  static void Keep(std::deque<Client>& held, std::span<const pollfd> polled, Keeper keep) {
    std::deque<Client> kept;
    for (size_t at = 0; at < held.size(); ++at)
      if (keep(held[at], polled[at].revents != 0)) kept.push_back(std::move(held[at]));
    held = std::move(kept);
  }

  // Takes what the client has sent and passes its request on once it is whole, or has grown as large as a
  // request may be. False once the client is no longer being read: passed on, or gone.
  bool Gather(Client& client) {
    std::string& received = client.received;
    const bool isOpen = Receive(client.socket.Number(), &received, kLargestRequest - received.size());
    if (received.empty()) return isOpen;
    // It has spoken: now its whole request is due within the time allowed from its arrival.
    client.deadline = client.arrived + kPatience;
    const Arrival arrival = client.arrival.Follow(received);
    if (!arrival.refusal.empty()) {
      Log::Warning("{}", arrival.refusal);
      Refuse(std::move(client));
      return false;
    }
    if (arrival.stage == Arrival::Stage::WHOLE || received.size() >= kLargestRequest) {
      if (arrival.stage == Arrival::Stage::WHOLE) received = client.arrival.ForReader(received);
      Pass(std::move(client));
      return false;
    }
    if (isOpen && arrival.stage == Arrival::Stage::BODY && arrival.expectsContinue &&
        !std::exchange(client.isToldToGoOn, true)) {
      static constexpr std::string_view kGoOn = "HTTP/1.1 100 Continue\r\n\r\n";
      send(client.socket.Number(), kGoOn.data(), kGoOn.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    }
    return isOpen;
  }

  void Accept() {
    for (size_t count = 0; count < kMostHeld; ++count) {
      Descriptor socket(accept4(listening.Number(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK));
      if (socket.Number() < 0) {
        if (errno == EAGAIN || errno == ECONNABORTED || errno == EINTR) return;
        if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM)
          return WaitForDescriptors();
        ThrowSystemError("Server: accept");
      }
      if (std::exchange(isShortOfDescriptors, false)) Log::Info("Server: Taking clients in again");
      const Steady::time_point now = Steady::now();
      Client client{std::move(socket), now, now + kSilence};
      // Its request may have come with it.
      if (Gather(client)) reading.push_back(std::move(client));
      LetGoOfOldestBeyondBounds();
    }
  }

  // The system keeps the clients that come meanwhile in the listening queue, to be taken in later.
  void WaitForDescriptors() {
    if (!std::exchange(isShortOfDescriptors, true)) {
      Log::Warning("Server: accept: {}; clients wait until descriptors are free",
                   std::generic_category().message(errno));
    }
    acceptPauseEnd = Steady::now() + kDroughtPause;
  }

  // The oldest may have sent more since it was last looked at.
  void LetGoOfOldestBeyondBounds() {
    const auto gathered = [this] {
      size_t bytes = 0;
      for (const Client& client : reading) bytes += client.received.size();
      return bytes;
    };
    while (reading.size() > kMostHeld || gathered() > kMostGathered) {
      Client oldest = std::move(reading.front());
      reading.pop_front();
      if (Gather(oldest) && !oldest.received.empty()) Refuse(std::move(oldest));
    }
  }

  // To a reader, or, when all are busy, the refusal at once: better than a wait without end in sight.
  void Pass(Client client) {
    if (readers.Take(client)) {
      isRefusing = false;
      return;
    }
    if (!std::exchange(isRefusing, true))
      Log::Warning("Server: Too many clients wait; the next are refused until one has its answer");
    Refuse(std::move(client));
  }

  // What the client sent is read first and until it hangs up, since closing on unread input would reset the
  // connection and could cost it the answer.
  void Refuse(Client client) {
    const int socket = client.socket.Number();
    client.received = {};
    const bool isOpen = Drain(socket);
    send(socket, refusalExchange.data(), refusalExchange.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    shutdown(socket, SHUT_WR);
    if (isOpen) LetHangUp(std::move(client.socket));
  }

  // Reads and drops what an answered client still sends, for a while, until it hangs up.
  void LetHangUp(Descriptor socket) {
    const Steady::time_point now = Steady::now();
    closing.push_back({std::move(socket), now, now + kLinger});
    if (closing.size() > kMostHeld) closing.pop_front();
  }

  const HttpListener::Handler handler;
  const std::string refusal;
  const std::string refusalExchange;
  const Descriptor stopSignal{eventfd(0, EFD_CLOEXEC)};
  const Descriptor listening;
  // In the order in which they came; in `closing`, the refused and the answered until they hang up.
  std::deque<Client> reading, closing;
  bool isRefusing = false;
  bool isShortOfDescriptors = false;
  // When to try again to take clients in, after the process had no descriptor to spare.
  std::optional<Steady::time_point> acceptPauseEnd;
  Readers readers{handler, refusal, listening.Number(), stopSignal.Number()};
};

HttpListener::HttpListener(int port, Handler handler, std::string refusal)
    : implementation(std::make_unique<Implementation>(port, std::move(handler), std::move(refusal))) {}
HttpListener::~HttpListener() = default;

bool HttpListener::TakeClients() { return implementation->TakeClients(); }
void HttpListener::Stop() { implementation->Stop(); }

}  // namespace TNA
