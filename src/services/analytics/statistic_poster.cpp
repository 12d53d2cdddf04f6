#include "services/analytics/statistic_poster.h"

#include <fmt/format.h>

#include "engine/core/inject.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/platform/settings.h"
#include "net/http/exchange.h"
#include "shell/version_origin.h"

namespace bw::Core {
namespace {

constexpr std::chrono::milliseconds PostTimeout(5000);
// The server answers a post with a word or two.
constexpr std::int64_t ReplyBytes = 64 << 10;

}  // namespace

StatisticPoster::StatisticPoster()
    : _transport(Resolve<IHttpTransport>()),
      _serverUrl(Resolve<Settings>().AnalyticsHost + (VersionOrigin::IsReleaseVersion() ? "/android/" : "/test/")) {}

RequestResult StatisticPoster::SendRequest(std::string_view serverName, std::string_view postData,
                                           std::stop_token stop) {
  if (!_isActive || stop.stop_requested()) return {};
  return Judge(_transport.Send(MakeRequest(serverName, postData), std::move(stop)));
}

Task<bool> StatisticPoster::SendInBackground(std::string serverName, std::string postData) {
  if (!_isActive) co_return false;
  co_return Judge(co_await Exchange(_transport, MakeRequest(serverName, postData))).Success;
}

HttpRequest StatisticPoster::MakeRequest(std::string_view serverName, std::string_view postData) {
  return {.Method = HttpMethod::Post,
          .Url = fmt::format("{}{}/", _serverUrl, serverName),
          .ContentType = "application/x-www-form-urlencoded",
          .Body = fmt::format("{}&send_count={}", postData, ++_sendCounter),
          .Timeout = PostTimeout,
          .MostBytes = ReplyBytes};
}

RequestResult StatisticPoster::Judge(HttpResponse response) const {
  if (response.IsSuccess()) return {!Contains(response.Body, "arguments error"), std::move(response.Body)};
  // Neither quitting nor a device without a network is a fault to report. Whether there was a network is the
  // response's to say: by now the network may have come back.
  const bool isFault = response.Failure != HttpFailure::Cancelled && response.Failure != HttpFailure::Offline;
  if (isFault) Log::Write(LogLevel::Exception, "Analytics post failed: " + response.Problem());
  return {};
}

}  // namespace bw::Core
