// The client of the locale API: downloads language files and asks whether a newer one exists. Without the internet
// it sends nothing and answers nothing, or false.
#pragma once

#include "net/api/request_controller.h"

namespace bw::Core {

class LocaleRequestController final : public BaseRequestController {
 public:
  LocaleRequestController();

  // The bytes of the language file. Both throw when the connection is lost or times out; the first holds the calling
  // thread for the whole exchange.
  std::optional<std::string> GetLocale(const std::string& languageCode);
  Task<std::optional<std::string>> GetLocaleAsync(std::string languageCode);
  // `lastUpdate` is in Unix seconds. Any failure counts as no.
  Task<bool> HasUpdate(std::string languageCode, std::int64_t lastUpdate);

 private:
  FormFields GetPostParams(const std::string& languageCode) const;

  TypedLogger<LocaleRequestController> _logger;
};

}  // namespace bw::Core
