#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

// A TCP connection to a port of this machine, for requests that no HTTP library would send.
class RawConnection {
 public:
  explicit RawConnection(int port);
  RawConnection(const RawConnection&) = delete;
  RawConnection& operator=(const RawConnection&) = delete;
  ~RawConnection();

  // False when nobody listens, or no longer.
  bool Send(std::string_view bytes) const;
  // Until the other side closes.
  std::string ReadAll() const;

 private:
  int descriptor;
};

// A test driver that knows nothing of the game but the automation protocol.
class AutomationClient {
 public:
  using Params = std::map<std::string, std::string>;
  struct Reply {
    bool operator==(const Reply&) const = default;
    std::string status;
    // Of anything but a text, the compact JSON.
    std::string value;
  };

  // The user level at which the game runs the server.
  static constexpr const char* kUserLevel = "67109888";

  // Picks a free port, for the game to listen on.
  AutomationClient();

  // `headers` are whole lines.
  static std::string Request(std::string_view body, std::string_view headers = "Host: localhost\r\n",
                             std::string_view path = "/action/");
  static std::string Body(const std::string& action, const Params& params = {});
  static std::vector<std::string> Chunks(std::string_view httpAnswer);
  static Reply ReplyIn(std::string_view httpAnswer);

  // The whole HTTP answer; empty when there is none.
  std::string Exchange(const std::string& request) const;
  bool IsAlive() const;
  Reply Ask(const std::string& action, const Params& params = {}) const;

  // These throw unless the action succeeds.
  std::string Do(const std::string& action, const Params& params = {}) const;
  std::string Find(const std::string& strategy, const std::string& selector) const;
  // Nothing when no element answers to the selector.
  std::optional<std::string> FindIfAny(const std::string& strategy, const std::string& selector) const;
  std::vector<std::string> FindAll(const std::string& strategy, const std::string& selector) const;
  std::string Property(const std::string& id, const std::string& name) const;
  void Click(const std::string& id) const { Do("ClickElement", {{"elementId", id}}); }

  const int port;
  // For a game in this process: runs a frame of it while an answer is awaited.
  std::function<void()> whileWaiting;
};

std::ostream& operator<<(std::ostream& out, const AutomationClient::Reply& reply);
