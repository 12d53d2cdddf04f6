/*
 * Every request is answered in full before the call returns. Start runs Send at once and wraps the
 * response in an exchange that is done from the outset, so a caller that polls it need not wait.
 */
#include "platform/headless/stepped_transport.h"

#include "platform/local/back_end.h"

namespace bw {
namespace {

class FinishedExchange final : public IHttpExchange {
 public:
  explicit FinishedExchange(HttpResponse response) : _response(std::move(response)) {}

  bool IsDone() const override { return true; }
  std::int64_t DownloadedBytes() const override { return std::ssize(_response.Body); }
  HttpResponse TakeResponse() override { return std::move(_response); }

 private:
  HttpResponse _response;
};

}  // namespace

std::unique_ptr<IHttpExchange> SteppedTransport::Start(HttpRequest request) {
  // An empty stop token never asks for a stop, so a started request runs to its end.
  return std::make_unique<FinishedExchange>(Send(request, {}));
}

HttpResponse SteppedTransport::Send(const HttpRequest& request, std::stop_token stop) {
  if (_isOffline) return HttpResponse::Failed(HttpFailure::Offline, "The network is unreachable");
  const std::string_view url = request.Url;
  if (!url.starts_with(BackEndAddress)) return _sockets.Send(request, std::move(stop));
  HttpResponse response = _backEnd.Handle(request.Method, url.substr(BackEndAddress.size()), request.Body);
  // A body of exactly MostBytes still passes; one byte more replaces the whole response with
  // TooLarge.
  if (std::ssize(response.Body) > request.MostBytes) return HttpResponse::TooLarge(request.MostBytes);
  return response;
}

}  // namespace bw
