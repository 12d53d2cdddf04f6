#include "net/http/uni_http_client.h"

namespace bw::Core {

// Held weakly, so that nothing of one application is left for the next.
UniHttpClient::UniHttpClient(IHttpTransport& transport) {
  static std::weak_ptr<std::unique_ptr<IHttpClient>> shared;
  _client = shared.lock();
  if (!_client) shared = _client = std::make_shared<std::unique_ptr<IHttpClient>>();
  *_client = std::make_unique<ClassicHttpClient>(transport);
}

}  // namespace bw::Core
