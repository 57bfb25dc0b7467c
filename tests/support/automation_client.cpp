#include "support/automation_client.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <future>
#include <nlohmann/json.hpp>

#include "engine/prelude.h"

using nlohmann::json;

namespace {

sockaddr_in Loopback(int port) {
  return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

int FreePort() {
  const int probe = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const OnScopeExit release([&] { close(probe); });
  sockaddr_in address = Loopback(0);
  socklen_t size = sizeof address;
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  if (bind(probe, generic, size) != 0 || getsockname(probe, generic, &size) != 0) {
    throw std::runtime_error("There is no free port");
  }
  return ntohs(address.sin_port);
}

}  // namespace

RawConnection::RawConnection(int port) : descriptor(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  const timeval patience{.tv_sec = 60};
  setsockopt(descriptor, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
  const sockaddr_in address = Loopback(port);
  std::ignore = connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address);
}

RawConnection::~RawConnection() { close(descriptor); }

bool RawConnection::Send(std::string_view bytes) const {
  return send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
}

std::string RawConnection::ReadAll() const {
  std::string all;
  std::array<char, 4096> buffer{};
  for (ssize_t count = 0; (count = recv(descriptor, buffer.data(), buffer.size(), 0)) > 0;) {
    all.append(buffer.data(), count);
  }
  return all;
}

AutomationClient::AutomationClient() : port(FreePort()) {}

std::string AutomationClient::Request(std::string_view body, std::string_view headers,
                                      std::string_view path) {
  return fmt::format("POST {} HTTP/1.1\r\n{}Content-Length: {}\r\n\r\n{}", path, headers, body.size(), body);
}

std::string AutomationClient::Body(const std::string& action, const Params& params) {
  return json{{"cmd", "action"}, {"action", action}, {"params", params}}.dump();
}

std::vector<std::string> AutomationClient::Chunks(std::string_view httpAnswer) {
  std::vector<std::string> chunks;
  const size_t headEnd = httpAnswer.find("\r\n\r\n");
  for (size_t at = headEnd == std::string_view::npos ? headEnd : headEnd + 4; at < httpAnswer.size();) {
    const size_t lineEnd = httpAnswer.find("\r\n", at);
    const size_t size = std::stoul(std::string(httpAnswer.substr(at, lineEnd - at)), nullptr, 16);
    if (size == 0) break;
    chunks.emplace_back(httpAnswer.substr(lineEnd + 2, size));
    at = lineEnd + 2 + size + 2;
  }
  return chunks;
}

AutomationClient::Reply AutomationClient::ReplyIn(std::string_view httpAnswer) {
  const json reply = json::parse(text::Join(Chunks(httpAnswer), ""));
  const json& value = reply.at("value");
  return {reply.at("status"), value.is_string() ? value.get<std::string>() : value.dump()};
}

std::string AutomationClient::Exchange(const std::string& request) const {
  std::future<std::string> answer = std::async(std::launch::async, [&] {
    const RawConnection connection(port);
    connection.Send(request);
    return connection.ReadAll();
  });
  while (whileWaiting && answer.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready)
    whileWaiting();
  return answer.get();
}

bool AutomationClient::IsAlive() const {
  return text::Join(Chunks(Exchange("GET /alive/ HTTP/1.1\r\nHost: localhost\r\n\r\n")), "") ==
         "TNA Socket Server Ready";
}

AutomationClient::Reply AutomationClient::Ask(const std::string& action, const Params& params) const {
  return ReplyIn(Exchange(Request(Body(action, params))));
}

std::string AutomationClient::Do(const std::string& action, const Params& params) const {
  const Reply reply = Ask(action, params);
  if (reply.status != "0") throw std::runtime_error(Body(action, params) + " failed: " + reply.value);
  return reply.value;
}

std::string AutomationClient::Find(const std::string& strategy, const std::string& selector) const {
  return json::parse(Do("FindElement", {{"strategy", strategy}, {"selector", selector}})).at("ELEMENT");
}

std::optional<std::string> AutomationClient::FindIfAny(const std::string& strategy,
                                                       const std::string& selector) const {
  const Reply found = Ask("FindElement", {{"strategy", strategy}, {"selector", selector}});
  if (found.status != "0") return std::nullopt;
  return json::parse(found.value).at("ELEMENT").get<std::string>();
}

std::vector<std::string> AutomationClient::FindAll(const std::string& strategy,
                                                   const std::string& selector) const {
  std::vector<std::string> ids;
  const Params search{{"strategy", strategy}, {"selector", selector}, {"multiple", "true"}};
  for (const json& entry : json::parse(Do("FindElement", search))) ids.push_back(entry.at("ELEMENT"));
  return ids;
}

std::string AutomationClient::Property(const std::string& id, const std::string& name) const {
  return Do("ElementReflection", {{"elementId", id}, {"type", "property"}, {"name", name}});
}

std::ostream& operator<<(std::ostream& out, const AutomationClient::Reply& reply) {
  return out << reply.status << " '" << reply.value << "'";
}
