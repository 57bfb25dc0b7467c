#pragma once

#include "engine/prelude.h"
#include "services/http/http_client.h"

namespace Tarnwick {

// Requests to the maker's servers. The callback gets the empty text after any failure. Neither the query nor
// the reply reaches the log.
class TarnwickRequest {
 public:
  using Callback = std::function<void(const std::string&)>;
  // Holds the response once it is there.
  using Handle = std::shared_ptr<const std::optional<HttpResponse>>;

  // Without a callback the request is made all the same, and the handle is null.
  static Handle GET(const std::string& url, Callback callback);
  // For a reply that is not enciphered.
  static Handle GET_Plain(const std::string& url, Callback callback);
};

class TarnwickQuery {
 public:
  using Pairs = std::vector<std::pair<std::string, std::string>>;

  // The pairs as one enciphered and escaped query value.
  static std::string GetParametar(const Pairs& pairs);
};

}  // namespace Tarnwick
