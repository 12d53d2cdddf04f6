/*
 * Each call first checks for the internet, then builds the common form fields and posts them
 * through the shared RequestController. The two asynchronous calls pass through the inherited task
 * queue, so they go out one after another. The blocking GetLocale goes around that queue and can
 * overlap with a queued request.
 */
#include "net/api/locale_request_controller.h"

#include <fmt/format.h>

#include "engine/platform/settings.h"
#include "shell/version_origin.h"

namespace bw::Core {
namespace {

// Used both in the address, as `v2`, and in each request's record, so the two change together.
constexpr int ServerVersion = 2;

}  // namespace

LocaleRequestController::LocaleRequestController()
    : BaseRequestController(RequestModuleType::Locale, ServerVersion,
                            fmt::format("{}/brasswick/locale/api/v{}", Resolve<Settings>().ApiHost, ServerVersion)) {}

std::optional<std::string> LocaleRequestController::GetLocale(const std::string& languageCode) {
  if (!_requestController->CheckInternet()) return std::nullopt;
  _logger.Log("[REQUEST] get locale");
  return _requestController->DoRequestWithBinaryResponse(MakeRequest("/get-locale", GetPostParams(languageCode)));
}

Task<std::optional<std::string>> LocaleRequestController::GetLocaleAsync(std::string languageCode) {
  if (!_requestController->CheckInternet()) co_return std::nullopt;
  // The fields are built now and kept by value in the job, while the record is made only when the
  // queue runs it.
  co_return co_await _taskQueue.Enqueue([this, params = GetPostParams(languageCode)] {
    _logger.Log("[REQUEST] get locale");
    return _requestController->DoRequestWithBinaryResponseAsync(MakeRequest("/get-locale", params));
  });
}

Task<bool> LocaleRequestController::HasUpdate(std::string languageCode, std::int64_t lastUpdate) {
  if (!_requestController->CheckInternet()) co_return false;
  FormFields params = GetPostParams(languageCode);
  params["date"] = std::to_string(lastUpdate);
  _logger.Log("[REQUEST] has update request: {0} {1} {2}", languageCode, lastUpdate, params.at("version"));
  const auto answer = co_await _taskQueue.Enqueue([this, params] {
    return _requestController->DoRequestWithResponse<std::string>(MakeRequest("/has-update", params));
  });
  // An empty answer and any text other than exactly "yes" both mean no.
  const bool hasUpdate = answer && answer->data == "yes";
  _logger.Log(hasUpdate ? "yes" : "no");
  co_return hasUpdate;
}

FormFields LocaleRequestController::GetPostParams(const std::string& languageCode) const {
  FormFields params;
  if (_requestController->Dev()) params["dev"] = "true";
  // These are separate tests: `dev` goes with anything but a release build, while the version is 1
  // only where IsDevVersion holds.
  params["version"] = std::to_string(VersionOrigin::IsDevVersion() ? 1 : VersionOrigin::GetReleaseVersion());
  params["locale"] = languageCode;
  return params;
}

}  // namespace bw::Core
