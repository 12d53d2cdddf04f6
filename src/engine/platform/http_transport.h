// Carries HTTP requests to a host and brings back what it answers. A status such as 404 is an answer; only an
// exchange that yields no answer at all is a failure. Time limits are kept by the transport, in real time, and so is
// each request's most bytes.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>

namespace bw {

enum class HttpMethod { Get, Post };

struct HttpRequest {
  // For a request whose kind has not chosen its own.
  static constexpr std::int64_t DefaultMostBytes = 1 << 20;

  HttpMethod Method = HttpMethod::Get;
  std::string Url;
  std::string ContentType;
  std::string Body;
  std::optional<std::chrono::milliseconds> Timeout;  // for the whole exchange
  // A reply with a longer body is refused, and its transfer stopped as soon as it passes this.
  std::int64_t MostBytes = DefaultMostBytes;
};

enum class HttpFailure {
  None,
  Connection,  // no route, refused, reset, cut short, or a host that cannot prove who it is
  Offline,     // the device had no network when the request was to leave
  TimedOut,
  Cancelled,
  Refused,   // the transport will not send this request, such as plain HTTP to another machine
  TooLarge,  // the reply passed the request's most bytes
};

struct HttpResponse {
  int Status = 0;
  std::string ContentType;
  std::string Body;
  HttpFailure Failure = HttpFailure::None;
  std::string Error;  // says what failed

  static HttpResponse Failed(HttpFailure failure, std::string error) {
    return {.Failure = failure, .Error = std::move(error)};
  }
  static HttpResponse TooLarge(std::int64_t mostBytes) {
    return Failed(HttpFailure::TooLarge, "The reply is longer than " + std::to_string(mostBytes) + " bytes");
  }
  bool IsAnswered() const { return Failure == HttpFailure::None; }
  bool IsSuccess() const { return IsAnswered() && Status >= 200 && Status <= 299; }
  // Why it is no success.
  std::string Problem() const { return IsAnswered() ? "HTTP status " + std::to_string(Status) : Error; }
};

// A request under way. Dropping it abandons the request.
class IHttpExchange {
 public:
  virtual ~IHttpExchange() = default;
  virtual bool IsDone() const = 0;
  virtual std::int64_t DownloadedBytes() const = 0;
  // Once, after IsDone().
  virtual HttpResponse TakeResponse() = 0;
};

class IHttpTransport {
 public:
  virtual ~IHttpTransport() = default;
  // False when the device has no network at all.
  virtual bool IsNetworkReachable() const = 0;
  // For the main thread: returns at once, and the exchange is polled frame by frame.
  virtual std::unique_ptr<IHttpExchange> Start(HttpRequest request) = 0;
  // For any thread: blocks until the exchange ends or a stop is requested.
  virtual HttpResponse Send(const HttpRequest& request, std::stop_token stop) = 0;
};

}  // namespace bw
