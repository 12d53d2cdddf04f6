/*
 * Turns a flat folder into texts by name and hands them to the one registered rules function.
 * Listing settles which file owns each name, reading builds on that listing, and a bad folder
 * throws, while faults in the content come back as lines of text.
 */
#include "net/soft_update/content_check.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <charconv>
#include <iterator>
#include <set>

#include "engine/platform/folder_access.h"
#include "net/http/text_decoding.h"

namespace bw::Core {
namespace {

namespace fs = std::filesystem;

// A static inside a function is made at its first use, so registration works in whatever order the
// program's statics are made.
ContentRules& Registered() {
  static ContentRules rules = nullptr;
  return rules;
}

// The archive that an installed update keeps beside its files, which is none of them: no file of the game is named by
// a number alone.
bool IsUpdateArchive(const fs::path& file) {
  int version = 0;
  const std::string stem = file.stem();
  const auto [end, failure] = std::from_chars(stem.data(), stem.data() + stem.size(), version);
  // Rebuilding the name rejects near matches: "12.zip" passes, but "012.zip" parses to 12 and
  // differs, as does "12.json".
  return failure == std::errc() && end == stem.data() + stem.size() && file.filename() == UpdateArchiveName(version);
}

}  // namespace

std::string UpdateArchiveName(int version) { return fmt::format("{}.zip", version); }

ContentListing ListContentFolder(const fs::path& folder) {
  std::map<std::string, std::set<std::string>, std::less<>> byName;
  for (const fs::path& path : ListFolder(folder)) {
    const fs::directory_entry entry(path);
    // Looks at the link itself, so a link to a folder is refused below and not passed over as a
    // folder.
    const fs::file_status status = entry.symlink_status();
    if (fs::is_directory(status)) continue;
    // No archive unpacks to a link, and what one leads to may change after the check.
    if (!fs::is_regular_file(status))
      throw std::runtime_error(fmt::format("{} is {}not a file", entry.path().filename().string(),
                                           fs::is_symlink(status) ? "a link, " : ""));
    // Only the last extension is dropped: "a.b.json" is listed as "a.b".
    byName[entry.path().stem()].insert(entry.path().filename());
  }
  ContentListing listing;
  for (const auto& [name, files] : byName) {
    if (files.size() > 1)
      throw std::runtime_error(fmt::format("{} and {} share the name \"{}\"",
                                           fmt::join(files.begin(), std::prev(files.end()), ", "), *files.rbegin(),
                                           name));
    listing.emplace(name, folder / *files.begin());
  }
  return listing;
}

ContentFiles ReadContentFolder(const fs::path& folder) {
  ContentFiles texts;
  for (const auto& [name, path] : ListContentFolder(folder)) {
    // Skipped only after the listing, so "12.json" beside "12.zip" still fails as a shared name.
    if (IsUpdateArchive(path)) continue;
    try {
      texts.emplace(name, DecodeText(ReadRegularFile(path)));
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("{}: {}", path.filename().string(), error.what()));
    }
  }
  return texts;
}

bool RegisterContentRules(ContentRules rules) {
  Registered() = rules;
  return true;
}

std::vector<std::string> FindContentProblems(const ContentFiles& files) {
  // A missing check has to be reported as a problem, because callers take an empty list as a pass.
  if (!Registered()) return {"this build holds no content check"};
  return Registered()(files);
}

}  // namespace bw::Core
