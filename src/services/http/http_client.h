#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

struct HttpRequest {
  // https, or http to loopback.
  std::string url;
  // With a body the request is a POST, without one a GET.
  std::optional<std::string> body;
  std::string contentType = "application/x-www-form-urlencoded";
  float timeoutSeconds = 15;
  size_t maxReplyBytes = 4 << 20;
};

struct HttpResponse {
  bool Succeeded() const { return error.empty(); }

  int status = 0;
  // Empty after a failure.
  std::string body;
  // Empty when a whole reply with a status of success came. It never holds the address.
  std::string error;
};

// Web requests, made off the main thread.
class HttpClient {
 public:
  using Callback = std::function<void(const HttpResponse&)>;

  virtual ~HttpClient() = default;

  // Whatever the outcome, `done` is called once, later, on the main thread.
  virtual void Send(HttpRequest request, Callback done) = 0;

  // For routines: `const auto reply = http.Start({url}); while (!*reply) co_await NextFrame{};`.
  std::shared_ptr<const std::optional<HttpResponse>> Start(HttpRequest request) {
    auto reply = std::make_shared<std::optional<HttpResponse>>();
    Send(std::move(request), [reply](const HttpResponse& response) { *reply = response; });
    return reply;
  }
};
