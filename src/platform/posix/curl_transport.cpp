/*
 * Runs each HTTP request as one blocking libcurl transfer and turns the outcome into an
 * HttpResponse. Send does so on the caller's thread, while Start gives the transfer a thread of
 * its own and shows its progress through atomics. Inside a transfer, Run checks the address,
 * Configure sets the options, Perform drives the handle until it ends or is stopped, Receive
 * gathers the body and Conclude maps the result. A Transfer serves a single request, as its body
 * and error state are not reset.
 */
#include "platform/posix/curl_transport.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <string_view>
#include <thread>
#include <utility>

namespace bw {
namespace {

// Only an upper bound on one wait: traffic or a wakeup ends it sooner.
constexpr int PollMilliseconds = 1000;
// Even a request without a time limit ends when nothing has arrived for this long.
constexpr long StalledSeconds = 30;

// Makes a deleter type out of a C release function, so that a unique_ptr to a handle needs no
// stored function pointer.
template <auto Release>
struct Releaser {
  void operator()(auto* handle) const { Release(handle); }
};
using EasyHandle = std::unique_ptr<CURL, Releaser<curl_easy_cleanup>>;
using MultiHandle = std::unique_ptr<CURLM, Releaser<curl_multi_cleanup>>;
using UrlHandle = std::unique_ptr<CURLU, Releaser<curl_url_cleanup>>;
using HeaderList = std::unique_ptr<curl_slist, Releaser<curl_slist_free_all>>;

std::string UrlPart(const UrlHandle& url, CURLUPart which) {
  char* text = nullptr;
  curl_url_get(url.get(), which, &text, 0);
  // libcurl allocates the text and leaves its release to the caller. The result is copied out
  // before this owner frees it.
  const std::unique_ptr<char, Releaser<curl_free>> owner(text);
  return text ? text : "";
}

// The IPv6 form has brackets because libcurl returns such a host with them.
bool IsLoopback(std::string_view host) { return host == "127.0.0.1" || host == "localhost" || host == "[::1]"; }

// One request on one connection, run on the calling thread.
class Transfer {
 public:
  Transfer(const std::filesystem::path& certificateFile, std::atomic<std::int64_t>& downloadedBytes)
      : _certificateFile(certificateFile), _downloadedBytes(downloadedBytes) {}

  HttpResponse Run(const HttpRequest& request, const std::stop_token& stop) {
    // The address is parsed once, and the same handle is later given to the transfer, so what is
    // checked here is exactly what is requested.
    if (curl_url_set(_url.get(), CURLUPART_URL, request.Url.c_str(), 0) != CURLUE_OK)
      return HttpResponse::Failed(HttpFailure::Refused, "Malformed address: " + request.Url);
    const bool isLoopback = IsLoopback(UrlPart(_url, CURLUPART_HOST));
    if (UrlPart(_url, CURLUPART_SCHEME) != "https" && !isLoopback)
      return HttpResponse::Failed(HttpFailure::Refused, "Only HTTPS may leave this machine: " + request.Url);

    Configure(request, isLoopback);
    const std::optional<CURLcode> result = Perform(stop);
    return result ? Conclude(*result) : HttpResponse::Failed(HttpFailure::Cancelled, "The request was cancelled");
  }

 private:
  // curl_easy_setopt is variadic and converts nothing, so a value must already have the type its
  // option expects: long for plain numbers, curl_off_t for the LARGE ones.
  void Set(CURLoption option, auto value) { curl_easy_setopt(_easy.get(), option, value); }
  void AddHeader(const std::string& line) { _headers.reset(curl_slist_append(_headers.release(), line.c_str())); }

  void Configure(const HttpRequest& request, bool isLoopback) {
    Set(CURLOPT_CURLU, _url.get());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    // Transfers run on several threads, where libcurl must not use signals for its timeouts.
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_QUICK_EXIT, 1L);  // an abandoned request does not wait for its name lookup
    Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    Set(CURLOPT_LOW_SPEED_TIME, StalledSeconds);
    Set(CURLOPT_ERRORBUFFER, _error);
    Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    Set(CURLOPT_WRITEDATA, this);
    // A length that is announced is refused before anything of the body arrives; the rest is counted in Receive.
    _mostBytes = request.MostBytes;
    Set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(_mostBytes));
    if (isLoopback) Set(CURLOPT_PROXY, "");
    if (request.Timeout) Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.Timeout->count()));
    if (!_certificateFile.empty()) Set(CURLOPT_CAINFO, _certificateFile.c_str());
    if (request.Method == HttpMethod::Post) {
      AddHeader("Content-Type: " + request.ContentType);
      AddHeader("Expect:");  // saves a round trip before longer bodies
      Set(CURLOPT_HTTPHEADER, _headers.get());
      // With the size given, a body that contains zero bytes is sent whole. libcurl does not copy
      // the body, so the request must stay alive until Run returns.
      Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.Body.size()));
      Set(CURLOPT_POSTFIELDS, request.Body.data());
    }
  }

  // The multi interface is used for one reason: its wait can be interrupted at once.
  std::optional<CURLcode> Perform(const std::stop_token& stop) {
    const MultiHandle multi(curl_multi_init());
    // Declared after the multi handle and so destroyed before it. Its destructor waits for a
    // callback that is running, so the wakeup never reaches a released handle.
    const std::stop_callback wake(stop, [&] { curl_multi_wakeup(multi.get()); });
    curl_multi_add_handle(multi.get(), _easy.get());
    int running = 0;
    while (!stop.stop_requested() && curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0)
      curl_multi_poll(multi.get(), nullptr, 0, PollMilliseconds, nullptr);

    int queued = 0;
    const CURLMsg* finished = curl_multi_info_read(multi.get(), &queued);
    // The message is no longer valid once the handle is removed, so its result is copied first. A
    // stopped transfer has no message and yields nothing.
    const auto result = finished ? std::optional(finished->data.result) : std::nullopt;
    curl_multi_remove_handle(multi.get(), _easy.get());
    return result;
  }

  HttpResponse Conclude(CURLcode result) {
    // Tested first, because a body refused by Receive reaches this point as a write error and
    // would otherwise be reported as a connection failure.
    if (_isTooLarge || result == CURLE_FILESIZE_EXCEEDED) return HttpResponse::TooLarge(_mostBytes);
    if (result != CURLE_OK) {
      const auto failure = result == CURLE_OPERATION_TIMEDOUT ? HttpFailure::TimedOut : HttpFailure::Connection;
      return HttpResponse::Failed(failure, _error[0] ? _error : curl_easy_strerror(result));
    }
    // A reply such as 404 also arrives here: the transfer succeeded, and judging the status is
    // left to the caller.
    long status = 0;
    const char* contentType = nullptr;
    curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
    curl_easy_getinfo(_easy.get(), CURLINFO_CONTENT_TYPE, &contentType);
    return {
        .Status = static_cast<int>(status), .ContentType = contentType ? contentType : "", .Body = std::move(_body)};
  }

  // Anything but the count taken ends the transfer.
  static std::size_t Receive(char* data, std::size_t size, std::size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    std::string& body = transfer._body;
    const std::size_t bytes = size * count;
    // With a limit of 1000 and 900 bytes held, a piece of 100 still fits and one of 101 ends the
    // transfer.
    if (std::cmp_greater(body.size() + bytes, transfer._mostBytes)) {
      transfer._isTooLarge = true;
      return 0;
    }
    // Grown as a string grows, but never beyond the limit, so that a reply near it holds no more than it needs.
    if (body.size() + bytes > body.capacity())
      body.reserve(
          std::min(std::max(body.size() + bytes, 2 * body.capacity()), static_cast<std::size_t>(transfer._mostBytes)));
    // With a limit of 1000, a full capacity of 600 and 300 bytes arriving, the room was raised to
    // 1000 rather than to the doubled 1200.
    body.append(data, bytes);
    transfer._downloadedBytes = std::ssize(body);
    return bytes;
  }

  const std::filesystem::path& _certificateFile;
  std::atomic<std::int64_t>& _downloadedBytes;
  std::string _body;
  std::int64_t _mostBytes = HttpRequest::DefaultMostBytes;
  bool _isTooLarge = false;
  char _error[CURL_ERROR_SIZE] = {};
  UrlHandle _url{curl_url()};
  HeaderList _headers;
  // Declared after the address and the headers, so it is cleaned up before them: it points at both
  // without owning them.
  EasyHandle _easy{curl_easy_init()};
};

// The game has a request or two in flight at most, so each simply gets a thread.
class ThreadedExchange final : public IHttpExchange {
 public:
  ThreadedExchange(HttpRequest request, std::filesystem::path certificateFile)
      : _worker([this, request = std::move(request), file = std::move(certificateFile)](const std::stop_token& stop) {
          _response = Transfer(file, _downloadedBytes).Run(request, stop);
          // Set after the response is complete, so a thread that sees it as true may take the
          // response.
          _isDone = true;
        }) {}

  bool IsDone() const override { return _isDone; }
  std::int64_t DownloadedBytes() const override { return _downloadedBytes; }
  HttpResponse TakeResponse() override { return std::move(_response); }

 private:
  HttpResponse _response;
  std::atomic<std::int64_t> _downloadedBytes = 0;
  std::atomic<bool> _isDone = false;
  // Declared last, so the thread starts when the other members exist and is stopped and joined
  // before they go. Dropping an exchange thus cancels its request.
  std::jthread _worker;
};

}  // namespace

CurlTransport::CurlTransport(std::filesystem::path certificateFile) : _certificateFile(std::move(certificateFile)) {
  // The static makes the global set-up run once, however many transports are made.
  [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
}

std::unique_ptr<IHttpExchange> CurlTransport::Start(HttpRequest request) {
  return std::make_unique<ThreadedExchange>(std::move(request), _certificateFile);
}

HttpResponse CurlTransport::Send(const HttpRequest& request, std::stop_token stop) {
  std::atomic<std::int64_t> downloadedBytes = 0;
  return Transfer(_certificateFile, downloadedBytes).Run(request, stop);
}

}  // namespace bw
