/*
 * Turns a method, a path and a body into a response, without touching a socket. Handle splits GET
 * from everything else; the path then selects the clock, a file, the analytics log or a locale
 * call. Whatever is read from disk is first looked up by FindFile, which yields nothing for a path
 * it cannot accept, and Serve turns that into a 404.
 */
#include "platform/local/back_end.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <fstream>

namespace bw {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view LocaleApi = "/brasswick/locale/api/v2/";

HttpResponse Ok(std::string contentType, std::string body) {
  return {.Status = 200, .ContentType = std::move(contentType), .Body = std::move(body)};
}

HttpResponse NotFound() { return {.Status = 404, .ContentType = "text/plain", .Body = "not found"}; }

HttpResponse Serve(const std::optional<fs::path>& path) {
  if (!path) return NotFound();
  std::ifstream file(*path, std::ios::binary);
  if (!file) return NotFound();
  // In blocks: read a byte at a time, a large file kept its worker long before the answer's own time began, and so a
  // client that never reads held the worker well past that time.
  std::string body;
  std::array<char, 64 << 10> block;
  // The last block is usually short, which makes read report failure although bytes arrived;
  // gcount keeps that tail from being lost.
  while (file.read(block.data(), block.size()) || file.gcount() > 0)
    body.append(block.data(), static_cast<std::size_t>(file.gcount()));
  return Ok(path->extension() == ".json" ? "application/json" : "application/octet-stream", std::move(body));
}

// Returns a view into the form, valid only as long as the form's text. In "locale=en&date=5", the
// key "date" skips the first pair and gives "5"; the '=' test keeps "date" from matching
// "dates=5". A missing key and an empty value both give an empty view.
std::string_view FormValue(std::string_view form, std::string_view key) {
  while (!form.empty()) {
    const std::string_view pair = form.substr(0, form.find('&'));
    if (pair.starts_with(key) && pair.substr(key.size()).starts_with('=')) return pair.substr(key.size() + 1);
    // The last pair has no '&' after it, so the step is capped at what is left.
    form.remove_prefix(std::min(form.size(), pair.size() + 1));
  }
  return {};
}

std::int64_t ModifiedUnixSeconds(const fs::path& file) {
  std::error_code ignored;
  const auto modified = std::chrono::file_clock::to_sys(fs::last_write_time(file, ignored));
  return std::chrono::floor<std::chrono::seconds>(modified).time_since_epoch().count();
}

}  // namespace

BackEnd::BackEnd(fs::path folder, fs::path analyticsLog, UnixMilliseconds now)
    : _folder(std::move(folder)), _now(std::move(now)), _analytics(std::move(analyticsLog)) {}

HttpResponse BackEnd::Handle(HttpMethod method, std::string_view path, std::string_view body) {
  return method == HttpMethod::Get ? Get(path) : Post(path, body);
}

HttpResponse BackEnd::Get(std::string_view path) const {
  if (!path.starts_with("/projects/")) return NotFound();
  if (path.ends_with("/timeChecker.php")) return Ok("text/plain", std::to_string(_now()));
  // The leading slash must go: joining an absolute path to the root would replace the root instead
  // of extending it.
  return Serve(FindFile(path.substr(1)));
}

HttpResponse BackEnd::Post(std::string_view path, std::string_view body) {
  if (path.starts_with("/android/") || path.starts_with("/test/")) {
    _analytics.Write(fmt::format("{} {}", path, body));
    return Ok("text/plain", "ok");
  }
  if (!path.starts_with(LocaleApi)) return NotFound();
  const std::string_view call = path.substr(LocaleApi.size());
  if (call == "get-locale") return Serve(FindLocale(body));
  if (call == "has-update") return HasLocaleUpdate(body);
  return NotFound();
}

HttpResponse BackEnd::HasLocaleUpdate(std::string_view form) const {
  const std::string_view date = FormValue(form, "date");
  std::int64_t lastUpdate = 0;
  // A missing or unreadable date leaves lastUpdate at 0, so a file modified after the start of
  // 1970 counts as newer.
  std::from_chars(date.data(), date.data() + date.size(), lastUpdate);
  const std::optional<fs::path> file = FindLocale(form);
  const bool isNewer = file && ModifiedUnixSeconds(*file) > lastUpdate;
  return Ok("application/json", fmt::format(R"({{"status":0,"data":"{}"}})", isNewer ? "yes" : "no"));
}

std::optional<fs::path> BackEnd::FindLocale(std::string_view form) const {
  return FindFile(fmt::format("locales/{}.bytes", FormValue(form, "locale")));
}

// Both paths are resolved before they are compared, so neither ".." nor a link leads out of the folder.
std::optional<fs::path> BackEnd::FindFile(std::string_view relativePath) const {
  std::error_code error;
  const fs::path root = fs::canonical(_folder, error);
  if (error) return std::nullopt;
  // This also fails for a path that doesn't exist, so a missing file ends here.
  const fs::path file = fs::canonical(root / relativePath, error);
  if (error || !fs::is_regular_file(file, error)) return std::nullopt;
  // Paths compare by component, not by character: with the root /data/pack, the file
  // /data/package/a differs at the second name and is refused.
  if (std::mismatch(root.begin(), root.end(), file.begin(), file.end()).first != root.end()) return std::nullopt;
  return file;
}

}  // namespace bw
