/*
 * Implements both back-ends over one transport. A client fills in an HttpRequest, runs it through
 * Exchange or the transport's blocking Send, and converts the HttpResponse into a UniResponse. The
 * conversions are where the two differ most: the classic one turns each failure into an exception,
 * the web one into a plain response. The transport is held by reference and must outlive the
 * clients and their running tasks.
 */
#include "net/http/http_client.h"

#include <fmt/format.h>

#include <cctype>
#include <limits>

#include "net/http/exchange.h"
#include "shell/util/strings.h"

namespace bw::Core {
namespace {

using RequestsUtility::BeautifyDictionary;
using std::chrono::milliseconds;

constexpr const char* TextType = "text/plain; charset=utf-8";
constexpr const char* FormType = "application/x-www-form-urlencoded";
constexpr std::chrono::seconds WebPostTimeout{4};

// Works byte by byte: "a b&" becomes "a+b%26", and a UTF-8 letter of two bytes becomes two
// escapes. The bytes are read as unsigned because isalnum is undefined for negative values.
std::string PercentEncode(std::string_view text) {
  std::string encoded;
  for (const unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
      encoded += static_cast<char>(c);
    } else {
      encoded += c == ' ' ? "+" : fmt::format("%{:02X}", c);
    }
  }
  return encoded;
}

// The kind of exception tells callers what happened: the exchange broke or the reply was too
// large, it ran out of time or was cancelled, or the request was refused. An error status is not a
// failure here and returns normally.
UniResponse ToClassicResponse(std::string uri, HttpResponse response) {
  switch (response.Failure) {
    case HttpFailure::Connection:
    case HttpFailure::Offline:
    case HttpFailure::TooLarge: throw HttpRequestError(response.Error);
    case HttpFailure::TimedOut:
    case HttpFailure::Cancelled: throw HttpCancelledError(response.Error);
    case HttpFailure::Refused: throw WebRequestError(response.Error);
    case HttpFailure::None: break;
  }
  return {response.Status, response.IsSuccess(), std::move(uri), response.ContentType, std::move(response.Body)};
}

Task<UniResponse> ClassicExchange(IHttpTransport& transport, HttpRequest request, RequestBounds bounds) {
  request.MostBytes = bounds.MostBytes;
  // The transport takes a single time-out, so the shorter one is sent and this flag remembers
  // whose it was. With a limit of 7 seconds and a client time-out of 100, the limit is sent and
  // running out throws HttpTimeLimitError. With a limit of 10 and a time-out of 5, the 5 stay and
  // running out throws HttpCancelledError. A tie counts as the limit.
  const bool isLimitFirst = bounds.TimeLimit && (!request.Timeout || *bounds.TimeLimit <= *request.Timeout);
  if (isLimitFirst) request.Timeout = bounds.TimeLimit;
  // The request is passed as a copy because its address is needed again below.
  HttpResponse response = co_await Exchange(transport, request, bounds.Token);
  if (isLimitFirst && response.Failure == HttpFailure::TimedOut) throw HttpTimeLimitError();
  co_return ToClassicResponse(request.Url, std::move(response));
}

UniResponse ToWebResponse(std::string uri, HttpResponse response) {
  UniResponse result{response.Status, response.Status == 200, std::move(uri), response.ContentType};
  // Success and content follow different rules: a 204 keeps its body without being a success, and
  // a 404 is neither a success nor has content.
  if (response.IsAnswered() && response.Status < 400) result.Content = std::move(response.Body);
  return result;
}

enum class Body { Kept, Dropped };

Task<UniResponse> WebExchange(IHttpTransport& transport, HttpRequest request, Body body) {
  UniResponse response = ToWebResponse(request.Url, co_await Exchange(transport, request));
  if (body == Body::Dropped) response.Content.reset();
  co_return response;
}

// The clients write "no time-out" as -1 milliseconds, the transport as an empty optional.
std::optional<milliseconds> Finite(milliseconds timeout) {
  return timeout == IHttpClient::InfiniteTimeout ? std::nullopt : std::optional(timeout);
}

}  // namespace

Task<UniResponse> ClassicHttpClient::GetAsync(std::string uri, RequestBounds bounds) {
  return Send({.Url = std::move(uri)}, std::move(bounds));
}

Task<UniResponse> ClassicHttpClient::StringPostAsync(std::string uri, std::string params, RequestBounds bounds) {
  return Send({HttpMethod::Post, std::move(uri), TextType, std::move(params)}, std::move(bounds));
}

UniResponse ClassicHttpClient::StringPost(std::string uri, std::string params, std::int64_t mostBytes) {
  // The request takes a copy of the address, which leaves the original free to be moved into the
  // response.
  const HttpRequest request{HttpMethod::Post, uri, TextType, std::move(params), Finite(_timeout), mostBytes};
  return ToClassicResponse(std::move(uri), _transport.Send(request, {}));
}

Task<UniResponse> ClassicHttpClient::BinaryPostAsync(std::string uri, const FormFields& params, RequestBounds bounds) {
  FormFields encoded;
  // Keys and values are encoded before they are joined, so the separators between them stay
  // unencoded. This is finished before the task is returned, so `params` need not outlive the
  // call.
  for (const auto& [key, value] : params) encoded[PercentEncode(key)] = PercentEncode(value);
  return Send({HttpMethod::Post, std::move(uri), FormType, BeautifyDictionary(encoded)}, std::move(bounds));
}

void ClassicHttpClient::SetTimeout(milliseconds timeout) {
  // The upper end is 2,147,483,647 milliseconds, almost 25 days. Zero is refused, and -1 passes
  // only through the comparison with InfiniteTimeout. A refused value leaves the old time-out in
  // place.
  const bool fits = timeout.count() > 0 && timeout.count() <= std::numeric_limits<std::int32_t>::max();
  if (!fits && timeout != InfiniteTimeout) throw std::out_of_range("The time-out is out of range");
  _timeout = timeout;
}

Task<UniResponse> ClassicHttpClient::Send(HttpRequest request, RequestBounds bounds) {
  // Read at the moment of sending, so a later SetTimeout does not touch a request already under
  // way.
  request.Timeout = Finite(_timeout);
  return ClassicExchange(_transport, std::move(request), std::move(bounds));
}

Task<UniResponse> WebHttpClient::GetAsync(std::string uri, RequestBounds bounds) {
  // Without a limit, GetTimeout reports 0 after this request.
  _lastTimeout = bounds.TimeLimit.value_or(milliseconds(0));
  const HttpRequest request{.Url = std::move(uri), .Timeout = bounds.TimeLimit, .MostBytes = bounds.MostBytes};
  return WebExchange(_transport, request, Body::Kept);
}

Task<UniResponse> WebHttpClient::StringPostAsync(std::string uri, std::string params, RequestBounds bounds) {
  // The text is encoded as one piece, any separators in it included.
  return WebExchange(_transport, MakePost(std::move(uri), PercentEncode(params), bounds.MostBytes), Body::Kept);
}

UniResponse WebHttpClient::StringPost(std::string uri, std::string params, std::int64_t mostBytes) {
  const HttpRequest request = MakePost(std::move(uri), PercentEncode(params), mostBytes);
  return ToWebResponse(request.Url, _transport.Send(request, {}));
}

Task<UniResponse> WebHttpClient::BinaryPostAsync(std::string uri, const FormFields& params, RequestBounds bounds) {
  return WebExchange(_transport, MakePost(std::move(uri), BeautifyDictionary(params), bounds.MostBytes), Body::Dropped);
}

HttpRequest WebHttpClient::MakePost(std::string uri, std::string body, std::int64_t mostBytes) {
  // Posts of all three kinds come through here, so GetTimeout reports four seconds after each. A
  // time limit in the caller's bounds is not handed in: asking for 7 seconds still gives 4.
  _lastTimeout = WebPostTimeout;
  return {HttpMethod::Post, std::move(uri), FormType, std::move(body), WebPostTimeout, mostBytes};
}

}  // namespace bw::Core
