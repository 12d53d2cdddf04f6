/*
 * Turns an ApiRequest into a POST and the reply into the kind of value the caller asked for. The
 * asynchronous operations meet in SendPostAsync, which completes the address, stamps the record,
 * sets the bounds and lets only a success through. Those that read JSON reach it by way of
 * RequestAndParse, which also catches what the others let escape. BaseRequestController supplies
 * the requests, each with a record of its own.
 */
#include "net/api/request_controller.h"

#include "engine/platform/clock.h"
#include "engine/platform/settings.h"
#include "net/time/server_controller.h"
#include "shell/util/strings.h"
#include "shell/version_origin.h"

namespace bw::Core {
namespace {

using RequestsUtility::BeautifyDictionary;

// Given to asynchronous posts only; the blocking one passes no time limit from here.
constexpr std::chrono::seconds RequestLimit{7};
// The longest answers are whole language files.
constexpr std::int64_t ReplyBytes = 4 << 20;

std::string HostOf(std::string_view url) {
  constexpr std::string_view afterScheme = "://";
  if (const std::size_t at = url.find(afterScheme); at != url.npos) url.remove_prefix(at + afterScheme.size());
  return std::string(url.substr(0, url.find_first_of(":/")));
}

}  // namespace

// This relies on `_clock` being declared before `_startMilliseconds`, since members are
// initialised in the order of declaration.
RequestController::RequestController() : _startMilliseconds(_clock->MonotonicMilliseconds()) {}

bool RequestController::Dev() const { return !VersionOrigin::IsReleaseVersion(); }

bool RequestController::CheckInternet() const { return _serverController->CheckInternet(); }

Task<bool> RequestController::DoRequest(ApiRequest request) {
  co_return (co_await SendPostAsync(std::move(request))).has_value();
}

Task<std::optional<std::string>> RequestController::DoRequestWithStringResponse(ApiRequest request) {
  const std::optional<UniResponse> response = co_await SendPostAsync(std::move(request));
  co_return response ? std::optional(response->GetString()) : std::nullopt;
}

Task<RequestController::Bytes> RequestController::DoRequestWithBinaryResponseAsync(ApiRequest request) {
  std::optional<UniResponse> response = co_await SendPostAsync(std::move(request));
  // The content is optional in itself, so a success that carries none also gives nothing.
  co_return response ? std::move(response->Content) : std::nullopt;
}

RequestController::Bytes RequestController::DoRequestWithBinaryResponse(const ApiRequest& request) {
  try {
    UniResponse response = request.Client->StringPost(Prepare(request), BeautifyDictionary(request.Params), ReplyBytes);
    if (response.IsSuccessStatusCode) return std::move(response.Content);
  } catch (const WebRequestError& error) {
    LogFailure(request.Url, error);
  }
  return std::nullopt;
}

Task<> RequestController::RequestAndParse(ApiRequest request, Encoding encoding,
                                          std::function<void(const std::string&)> parse) {
  // Both live outside the try block so that the handler can tell the failures apart: with a
  // response, reading or parsing it failed and its text is logged; without one, the sending
  // failed.
  std::optional<UniResponse> response;
  std::string text;
  try {
    // The request is copied, not moved, because the handler still needs its address. An empty text
    // is not parsed, which leaves the caller's result empty without a log entry.
    response = co_await SendPostAsync(request, encoding);
    if (response) text = response->GetString();
    if (!text.empty()) parse(text);
  } catch (const std::exception& error) {
    if (response) {
      _logger.Log("[REQUEST] response error url: {0} {1}", response->RequestUri, text);
    } else {
      LogFailure(request.Url, error);
    }
  }
}

Task<std::optional<UniResponse>> RequestController::SendPostAsync(ApiRequest request, Encoding encoding) {
  try {
    const std::string uri = Prepare(request);
    const RequestBounds bounds{.TimeLimit = RequestLimit, .MostBytes = ReplyBytes};
    const Task<UniResponse> post =
        encoding == Encoding::Form ? request.Client->BinaryPostAsync(uri, request.Params, bounds)
                                   : request.Client->StringPostAsync(uri, BeautifyDictionary(request.Params), bounds);
    UniResponse response = co_await post;
    // Written before the success test, so the record also shows the status of a refused request.
    if (request.Record) request.Record->StatusCode = response.StatusCode;
    if (response.IsSuccessStatusCode) co_return response;
  } catch (const WebRequestError& error) {
    LogFailure(request.Url, error);
  }
  co_return std::nullopt;
}

std::string RequestController::Prepare(const ApiRequest& request) const {
  // Anything that does not begin with "http" is appended as it stands, so a path has to bring its
  // own leading slash: "/top" ends in "/brasswick/events/top".
  std::string uri =
      request.Url.starts_with("http") ? request.Url : _settings->ApiHost + "/brasswick/events" + request.Url;
  if (request.Record) {
    // Subtracting before the conversion keeps the number small: a float holds whole milliseconds
    // exactly up to 16,777,216, about 4.7 hours.
    request.Record->StartSendTime = static_cast<float>(_clock->MonotonicMilliseconds() - _startMilliseconds);
    request.Record->URI = uri;
    request.Record->Body = BeautifyDictionary(request.Params);
  }
  return uri;
}

void RequestController::LogFailure(const std::string& url, const std::exception& error) {
  _logger.Log("[REQUEST] {0} {1}", url, error.what());
}

BaseRequestController::BaseRequestController(RequestModuleType moduleType, int serverVersion, std::string serverUrl)
    : _moduleType(moduleType), _serverVersion(serverVersion), _serverUrl(std::move(serverUrl)) {}

ApiRequest BaseRequestController::MakeRequest(std::string_view path, FormFields params) const {
  // The record is shared by pointer and written to during sending, so every request needs a new
  // one.
  return {_client, _serverUrl + std::string(path), std::move(params), GetStataObject()};
}

Ptr<RequestStataObject> BaseRequestController::GetStataObject() const {
  const auto timeout = std::chrono::hh_mm_ss(_client->GetTimeout());
  return Make<RequestStataObject>(RequestStataObject{.ModuleType = _moduleType,
                                                     .Version = _serverVersion,
                                                     .TimeoutTime = static_cast<int>(timeout.seconds().count()),
                                                     .URL = HostOf(_serverUrl)});
}

}  // namespace bw::Core
