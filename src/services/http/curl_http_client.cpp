/*
 * Sends each HTTP request on a thread of its own and posts the reply to the application. Send
 * turns a request away while the device is offline or when the address is not allowed; otherwise
 * it starts a thread that runs Perform. Perform sets up the curl handle, Run drives it until it
 * ends or a stop is requested, and the outcome becomes an HttpResponse, whose error is empty only
 * after a 2xx status.
 */
#include "services/http/curl_http_client.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include "engine/prelude.h"
#include "engine/runtime/application.h"
#include "services/device/device.h"
#include "services/services.h"

namespace {

constexpr long kMaxRedirects = 5;
constexpr int kPollMilliseconds = 1000;

template <class T, auto kFree>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(kFree), kFree>>;

// The address is read by the parser that will also connect, so the two cannot disagree about the host.
std::string PartOf(const std::string& url, CURLUPart which) {
  const Owned<CURLU, curl_url_cleanup> parsed(curl_url());
  char* part = nullptr;
  // With no flags set, curl refuses an address without a scheme or with one it does not support,
  // and the result is empty.
  if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return "";
  if (curl_url_get(parsed.get(), which, &part, 0) != CURLUE_OK) return "";
  const Owned<char, curl_free> owned(part);
  return text::ToLower(part);
}

bool IsLoopback(const std::string& url) {
  const std::string host = PartOf(url, CURLUPART_HOST);
  in_addr address{};
  if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
  return host == "localhost" || host == "[::1]";
}

struct Download {
  size_t limit;
  std::string body;
};

size_t Receive(char* bytes, size_t, size_t count, void* target) {
  auto& download = *static_cast<Download*>(target);
  // The body never outgrows the limit, so the subtraction cannot wrap. With a limit of 100 and 90
  // bytes held, a piece of 11 is refused; returning less than count makes curl stop with
  // CURLE_WRITE_ERROR, which Perform reports as a reply that is too large.
  if (count > download.limit - download.body.size()) return 0;
  download.body.append(bytes, count);
  return count;
}

void SetLimits(CURL* curl, const HttpRequest& request, const std::filesystem::path& caFile) {
  // Transfers run on several threads, where curl must not use signals for its timeouts.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  // Lets the cleanup go ahead without waiting for a name lookup that is still running.
  curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);
  // To curl 0 means no limit at all, so a timeout that rounds down to 0 becomes 1 ms.
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(request.timeoutSeconds * 1000)));
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  // Only the first address may be plain HTTP; a redirect to one ends the transfer with an error.
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
  if (!caFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, caFile.c_str());
  // Through a proxy, a plain request would leave the machine after all.
  if (IsLoopback(request.url)) curl_easy_setopt(curl, CURLOPT_PROXY, "");
}

// Unlike curl_easy_perform, this ends as soon as it is asked to.
CURLcode Run(CURL* curl, const std::stop_token& stop) {
  const Owned<CURLM, curl_multi_cleanup> multi(curl_multi_init());
  curl_multi_add_handle(multi.get(), curl);
  const OnScopeExit detach([&] { curl_multi_remove_handle(multi.get(), curl); });
  // Declared last and so destroyed first: the callback is gone before the handle is detached and
  // the multi handle freed. A wake-up that comes just before the poll is not lost, since curl then
  // returns from that poll at once.
  const std::stop_callback wake(stop, [&] { curl_multi_wakeup(multi.get()); });

  int running = 0;
  while (curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0 && !stop.stop_requested()) {
    curl_multi_poll(multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
  }
  int queued = 0;
  const CURLMsg* outcome = curl_multi_info_read(multi.get(), &queued);
  // There is no message if the loop ended early, by a stop or an error of the multi handle, and
  // that counts as aborted.
  return outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
}

HttpResponse Perform(const HttpRequest& request, const std::filesystem::path& caFile,
                     const std::stop_token& stop) {
  const Owned<curl_slist, curl_slist_free_all> headers(
      curl_slist_append(nullptr, ("Content-Type: " + request.contentType).c_str()));
  const Owned<CURL, curl_easy_cleanup> handle(curl_easy_init());
  CURL* curl = handle.get();
  Download download{request.maxReplyBytes};
  curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Receive);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &download);
  SetLimits(curl, request, caFile);
  // Setting the post fields turns the request into a POST; without a body it stays a GET. Curl
  // copies neither the body nor the header list, so both must live until Run returns.
  if (request.body) {
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body->size()));
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body->data());
  }

  const CURLcode result = Run(curl, stop);
  long code = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &code);
  const int status = static_cast<int>(code);
  if (result == CURLE_WRITE_ERROR) return {status, "", "The reply is too large"};
  if (result != CURLE_OK) return {status, "", curl_easy_strerror(result)};
  // Any 2xx will do, so 204 is a success and 404 is not; the body of a failed reply is dropped.
  if (status / 100 != 2) return {status, "", fmt::format("HTTP status {}", status)};
  return {status, std::move(download.body), ""};
}

void Answer(HttpClient::Callback done, HttpResponse response) {
  // Posted even for a request refused at once, so the callback does not run inside Send.
  if (done) engine::Application::Post(std::bind(std::move(done), std::move(response)));
}

}  // namespace

bool CurlHttpClient::IsWellFormed(const std::string& url) {
  // The scheme in lower case, as the rest of the game compares it.
  const bool isWeb = url.starts_with("https://") || url.starts_with("http://");
  return isWeb && !PartOf(url, CURLUPART_HOST).empty();
}

bool CurlHttpClient::IsAllowed(const std::string& url) {
  const std::string scheme = PartOf(url, CURLUPART_SCHEME);
  return scheme == "https" || (scheme == "http" && IsLoopback(url));
}

void CurlHttpClient::Send(HttpRequest request, Callback done) {
  if (!Services::Get<Device>().IsOnline()) return Answer(done, {.error = "The device is offline"});
  if (!IsAllowed(request.url)) return Answer(done, {.error = "The address is neither HTTPS nor loopback"});

  // Not before the first request: most runs make none.
  [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
  // Removing a transfer joins its thread. Only those that have set isOver go, so the caller hardly
  // waits.
  transfers.remove_if([](const Transfer& transfer) { return transfer.isOver.load(); });
  Transfer& transfer = transfers.emplace_back();
  // The thread refers to its own element, which therefore has to stay in place while others come
  // and go. The request, the callback and the CA path are its own copies.
  transfer.thread = std::jthread([&transfer, request = std::move(request), done = std::move(done),
                                  trusted = caFile](const std::stop_token& stop) mutable {
    Answer(std::move(done), Perform(request, trusted, stop));
    // Set last, since from then on the next Send may remove the transfer.
    transfer.isOver = true;
  });
}
