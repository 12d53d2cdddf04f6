// One HTTP exchange as a task of the frame loop.
#pragma once

#include "engine/async/cancellation.h"
#include "engine/platform/http_transport.h"

namespace bw::Core {

// Ends in a later frame and never throws: a failure, the token's cancellation included, is told by the response.
Task<HttpResponse> Exchange(IHttpTransport& transport, HttpRequest request, CancellationToken token = {});

}  // namespace bw::Core
