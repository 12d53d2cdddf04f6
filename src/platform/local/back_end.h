// The game's servers in miniature, for when the settings name no host: the time, soft updates and content packs
// from a folder, the locale API and a sink for analytics. It serves nothing outside its folder. Any thread may call.
//
//   <folder>/projects/…            served as they lie, by their path on the static host
//   <folder>/locales/<code>.bytes  the language files of the locale API
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include "engine/platform/http_transport.h"
#include "platform/local/bounded_log.h"

namespace bw {

class BackEnd {
 public:
  using UnixMilliseconds = std::function<std::int64_t()>;

  BackEnd(std::filesystem::path folder, std::filesystem::path analyticsLog, UnixMilliseconds now);

  HttpResponse Handle(HttpMethod method, std::string_view path, std::string_view body);

 private:
  HttpResponse Get(std::string_view path) const;
  HttpResponse Post(std::string_view path, std::string_view body);
  HttpResponse HasLocaleUpdate(std::string_view form) const;
  std::optional<std::filesystem::path> FindLocale(std::string_view form) const;
  std::optional<std::filesystem::path> FindFile(std::string_view relativePath) const;

  const std::filesystem::path _folder;
  const UnixMilliseconds _now;
  BoundedLog _analytics;
};

}  // namespace bw
