// The two back-ends that UniHttpClient can speak through. Neither blocks a frame, StringPost aside.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/async/cancellation.h"
#include "engine/core/ordered_map.h"
#include "engine/platform/http_transport.h"
#include "net/http/uni_response.h"

namespace bw::Core {

using FormFields = OrderedMap<std::string, std::string>;

// What ends one request early: the caller's token, a limit in real time, or a reply longer than its kind may be.
struct RequestBounds {
  CancellationToken Token;
  std::optional<std::chrono::milliseconds> TimeLimit;
  std::int64_t MostBytes = HttpRequest::DefaultMostBytes;
};

class IHttpClient {
 public:
  static constexpr std::chrono::milliseconds InfiniteTimeout{-1};

  virtual ~IHttpClient() = default;

  virtual Task<UniResponse> GetAsync(std::string uri, RequestBounds bounds = {}) = 0;
  virtual Task<UniResponse> StringPostAsync(std::string uri, std::string params, RequestBounds bounds = {}) = 0;
  // Holds the calling thread until the exchange ends.
  virtual UniResponse StringPost(std::string uri, std::string params,
                                 std::int64_t mostBytes = HttpRequest::DefaultMostBytes) = 0;
  virtual Task<UniResponse> BinaryPostAsync(std::string uri, const FormFields& params, RequestBounds bounds = {}) = 0;
  virtual void SetTimeout(std::chrono::milliseconds timeout) = 0;
  virtual std::chrono::milliseconds GetTimeout() const = 0;
};

// Posts texts as they are and forms percent-encoded. Every 2xx is a success; an exchange without an answer throws.
class ClassicHttpClient final : public IHttpClient {
 public:
  static constexpr std::chrono::seconds DefaultTimeout{100};

  explicit ClassicHttpClient(IHttpTransport& transport) : _transport(transport) {}

  Task<UniResponse> GetAsync(std::string uri, RequestBounds bounds = {}) override;
  Task<UniResponse> StringPostAsync(std::string uri, std::string params, RequestBounds bounds = {}) override;
  UniResponse StringPost(std::string uri, std::string params,
                         std::int64_t mostBytes = HttpRequest::DefaultMostBytes) override;
  Task<UniResponse> BinaryPostAsync(std::string uri, const FormFields& params, RequestBounds bounds = {}) override;
  // Applies to the requests sent from now on. Throws unless it is infinite, or positive and fits 32 bits.
  void SetTimeout(std::chrono::milliseconds timeout) override;
  std::chrono::milliseconds GetTimeout() const override { return _timeout; }

 private:
  Task<UniResponse> Send(HttpRequest request, RequestBounds bounds);

  IHttpTransport& _transport;
  std::chrono::milliseconds _timeout = DefaultTimeout;
};

// The plainer back-end: it ignores tokens, gives a post four seconds, counts only 200 as a success, and reports an
// exchange without an answer as status 0.
class WebHttpClient final : public IHttpClient {
 public:
  explicit WebHttpClient(IHttpTransport& transport) : _transport(transport) {}

  Task<UniResponse> GetAsync(std::string uri, RequestBounds bounds = {}) override;
  Task<UniResponse> StringPostAsync(std::string uri, std::string params, RequestBounds bounds = {}) override;
  UniResponse StringPost(std::string uri, std::string params,
                         std::int64_t mostBytes = HttpRequest::DefaultMostBytes) override;
  // The response carries a status but no body.
  Task<UniResponse> BinaryPostAsync(std::string uri, const FormFields& params, RequestBounds bounds = {}) override;
  void SetTimeout(std::chrono::milliseconds) override {}
  // That of the most recent request.
  std::chrono::milliseconds GetTimeout() const override { return _lastTimeout; }

 private:
  HttpRequest MakePost(std::string uri, std::string body, std::int64_t mostBytes);

  IHttpTransport& _transport;
  std::chrono::milliseconds _lastTimeout{0};
};

}  // namespace bw::Core
