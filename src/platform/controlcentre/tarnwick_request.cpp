/*
 * Sends GET requests and hands the reply to a callback as text, deciphered for GET and untouched
 * for GET_Plain. Start launches the request, and CoAwaitReply looks at it once a frame until it is
 * done, then runs the reader and the callback. TarnwickQuery builds the enciphered parameter for
 * such an address.
 */
#include "platform/controlcentre/tarnwick_request.h"

#include "core/tasks/task_runner.h"
#include "platform/controlcentre/encryptor.h"
#include "platform/diagnostics/debugger.h"
#include "services/http/url_escape.h"
#include "services/services.h"

namespace Tarnwick {
namespace {

using Handle = TarnwickRequest::Handle;
using Reader = std::string (*)(const HttpResponse&);

constexpr size_t kMaxReplyBytes = 256 << 10;

// Keeps the parameters out of the log. An address without "?" is returned whole.
std::string WithoutQuery(const std::string& url) { return url.substr(0, url.find('?')); }

// A failed request and an undecipherable body both give an empty text, which OnReply takes as no
// answer.
std::string ReadEnciphered(const HttpResponse& response) {
  if (!response.Succeeded()) {
    Debugger::LogWarning("TarnwickRequest request.error : " + response.error);
    return "";
  }
  try {
    std::string plain = Encryptor::Decrypt(response.body);
    Debugger::Log(fmt::format("TarnwickRequest.decrypted : ({} bytes)", plain.size()));
    return plain;
  } catch (const Encryptor::Failure& failure) {
    Debugger::LogError(fmt::format("TarnwickRequest.decrypt Fail.. text : ({} bytes, {})",
                                   response.body.size(), failure.what()));
    return "";
  }
}

// The body is handed on even after a failure.
std::string ReadPlain(const HttpResponse& response) {
  if (!response.Succeeded()) Debugger::LogWarning("TarnwickRequest Lite request.error : " + response.error);
  return response.body;
}

// Everything is taken by value, since the routine outlives the call that started it.
Routine CoAwaitReply(Handle request, Reader read, TarnwickRequest::Callback callback) {
  while (!*request) co_await NextFrame{};
  callback(read(**request));
}

Handle Start(const std::string& url, Reader read, TarnwickRequest::Callback callback) {
  Handle request = Services::Get<HttpClient>().Start({.url = url, .maxReplyBytes = kMaxReplyBytes});
  // Without a callback the request is still sent, but nobody waits for it and the caller gets no
  // handle.
  if (!callback) return nullptr;
  TaskRunner::Instance().Run(CoAwaitReply(request, read, std::move(callback)));
  return request;
}

}  // namespace

Handle TarnwickRequest::GET(const std::string& url, Callback callback) {
  Debugger::Log("TarnwickRequest.Get " + WithoutQuery(url));
  return Start(url, ReadEnciphered, std::move(callback));
}

Handle TarnwickRequest::GET_Plain(const std::string& url, Callback callback) {
  Debugger::Log("TarnwickRequest.GET_Plain " + WithoutQuery(url));
  return Start(url, ReadPlain, std::move(callback));
}

std::string TarnwickQuery::GetParametar(const Pairs& pairs) {
  std::vector<std::string> pieces;
  for (const auto& [key, value] : pairs) pieces.push_back(fmt::format("{}={}", key, value));
  // The pairs are joined in the given order, as in "a=1&b=2", and enciphered as one text. Escaping
  // comes last, because Base64 can contain "+", "/" and "=".
  return EscapeUrl(Encryptor::Encrypt(text::Join(pieces, "&")));
}

}  // namespace Tarnwick
