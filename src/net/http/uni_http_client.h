// The HTTP client of the game's own server traffic. All living clients share one back-end, and each construction
// replaces it: a time-out set through any of them holds for all, until the next one is made.
#pragma once

#include <memory>

#include "engine/core/inject.h"
#include "net/http/http_client.h"

namespace bw::Core {

class UniHttpClient {
 public:
  explicit UniHttpClient(IHttpTransport& transport = Resolve<IHttpTransport>());

  // The back-end of the moment.
  IHttpClient* operator->() const { return _client->get(); }

 private:
  std::shared_ptr<std::unique_ptr<IHttpClient>> _client;
};

}  // namespace bw::Core
