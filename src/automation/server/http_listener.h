#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace TNA {

// One HTTP request, as far as the server cares.
struct HttpContext {
  // The path as it was sent, with its query.
  std::string rawUrl;
  std::string contentType;
  // Nothing when the body is too large, comes too slowly or breaks off.
  std::function<std::optional<std::string>()> readBody;
};

// Serves HTTP on the loopback interface. The caller's thread takes the clients in and gathers the bytes of
// every request until it is whole; only then is it handed to a reader, a thread that reads those bytes and
// answers, so that however many clients send slowly, none holds up a client that sends its request whole.
// What a client can cost in time, memory and descriptors is bounded, and what a web page could have sent
// never reaches the handler.
class HttpListener {
 public:
  // Gives the text of the answer, or throws to refuse; the reason is logged. Several threads call it at once.
  using Handler = std::function<std::string(const HttpContext&)>;

  static constexpr const char* kHost = "127.0.0.1";
  static constexpr size_t kLargestBody = 1 << 20;
  // Whole requests that are read or wait for their answer at one time. One more gets the refusal at once.
  static constexpr size_t kMostWaiting = 8;

  // `refusal` answers whatever the handler does not. Throws when the port cannot be had.
  HttpListener(int port, Handler handler, std::string refusal);
  ~HttpListener();

  // Waits until clients come, speak or fall silent, and deals with them; false once the listener is stopped.
  // Throws when it is broken; running out of descriptors is not that, and only delays the next clients.
  bool TakeClients();
  // Any thread may call this. It ends every wait for a client, now and later.
  void Stop();

 private:
  class Implementation;
  std::unique_ptr<Implementation> implementation;
};

}  // namespace TNA
