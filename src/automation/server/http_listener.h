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

// Serves HTTP on the loopback interface, one exchange at a time and on the caller's thread. What a client can
// cost in time and memory is bounded, and what a web page could have sent never reaches the handler.
class HttpListener {
 public:
  // Gives the text of the answer, or throws to refuse; the reason is logged.
  using Handler = std::function<std::string(const HttpContext&)>;

  static constexpr const char* kHost = "127.0.0.1";
  static constexpr size_t kLargestBody = 1 << 20;

  // `refusal` answers whatever the handler does not. Throws when the port cannot be had.
  HttpListener(int port, Handler handler, std::string refusal);
  ~HttpListener();

  // Waits for a client and answers it; false once the listener is stopped. Throws when it is broken.
  bool ServeOne();
  // Any thread may call this. It ends every wait for a client, now and later.
  void Stop();

 private:
  class Implementation;
  std::unique_ptr<Implementation> implementation;
};

}  // namespace TNA
