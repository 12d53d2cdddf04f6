/*
 * Starts an exchange on the transport and looks at it again until it is done or the token is
 * cancelled.
 */
#include "net/http/exchange.h"

#include "engine/async/wait.h"

namespace bw::Core {

Task<HttpResponse> Exchange(IHttpTransport& transport, HttpRequest request, CancellationToken token) {
  const std::unique_ptr<IHttpExchange> exchange = transport.Start(std::move(request));
  co_await WaitUntil([&] { return exchange->IsDone() || token.IsCancelled(); });
  // Tested first, so cancellation wins even over an answer that has already arrived.
  if (token.IsCancelled()) co_return HttpResponse::Failed(HttpFailure::Cancelled, "The request was cancelled");
  co_return exchange->TakeResponse();
}

}  // namespace bw::Core
