// What a host answered. An error status is an answer like any other; an exchange that brings no answer throws one of
// the errors below.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

namespace bw::Core {

// No connection, no such host, a reply cut short.
struct HttpRequestError : std::runtime_error {
  using runtime_error::runtime_error;
};

// The caller's token was cancelled, or the client's time-out ran out.
struct HttpCancelledError : std::runtime_error {
  using runtime_error::runtime_error;
};

// The limit that the caller set for this one request ran out.
struct HttpTimeLimitError : HttpCancelledError {
  HttpTimeLimitError() : HttpCancelledError("Запрос превысил заданное время ожидания.") {}
};

// The transport would not send the request.
struct WebRequestError : std::runtime_error {
  using runtime_error::runtime_error;
};

struct UniResponse {
  int StatusCode = 0;
  bool IsSuccessStatusCode = false;  // each back-end has its own rule
  std::string RequestUri;
  std::string ContentType;
  std::optional<std::string> Content;  // the bytes of the body

  // The body as UTF-8. Throws when it does not fit its charset.
  std::string GetString() const;
};

}  // namespace bw::Core
