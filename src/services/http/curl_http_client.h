#pragma once

#include <atomic>
#include <filesystem>
#include <list>
#include <thread>

#include "services/http/http_client.h"

// Real requests through libcurl, each on a thread of its own. Certificates are checked, plain HTTP goes to
// loopback only, and a redirect is followed to HTTPS only. Requests that still run at the end are abandoned.
class CurlHttpClient final : public HttpClient {
 public:
  void Send(HttpRequest request, Callback done) override;

  // Whether the address is an http or https address with a host, read whole as a request reads it.
  static bool IsWellFormed(const std::string& url);
  // Whether a request to that address may be made at all.
  static bool IsAllowed(const std::string& url);

  // Trusted in place of the system's certificates, when it is set.
  std::filesystem::path caFile;

 private:
  struct Transfer {
    std::atomic<bool> isOver = false;
    std::jthread thread;
  };

  std::list<Transfer> transfers;
};
