// HTTP through libcurl. Certificates are always verified, redirects are not followed, and plain HTTP is spoken to
// this machine alone.
#pragma once

#include <filesystem>

#include "engine/platform/http_transport.h"

namespace bw {

class CurlTransport final : public IHttpTransport {
 public:
  // With a certificate file, its authorities are trusted in place of the system's.
  explicit CurlTransport(std::filesystem::path certificateFile = {});

  // A desktop always has its loopback; whether a host can be reached shows in the request.
  bool IsNetworkReachable() const override { return true; }
  std::unique_ptr<IHttpExchange> Start(HttpRequest request) override;
  HttpResponse Send(const HttpRequest& request, std::stop_token stop) override;

 private:
  std::filesystem::path _certificateFile;
};

}  // namespace bw
