/*
 * Puts baked files on disk at once and builds each group's index in memory. AddFile and AddAtlas
 * take turns under one lock; Finish takes none, so it must run after the last of them. Write
 * records each path, and Finish goes by that record to tell this run's files from leftovers.
 */
#include "bake/output.h"

#include <fmt/format.h>

#include <stdexcept>

namespace bw::bake {

void Output::AddFile(const std::string& group, const std::string& kind, const std::string& fileName,
                     std::string_view bytes) {
  const std::scoped_lock lock(_mutex);
  const std::string name = fs::path(fileName).stem();
  nlohmann::json& files = _indexes[group][kind];
  // Names lose their extension, so click.wav and click.ogg would clash within a kind. The test
  // precedes the write, which leaves the first file as it was.
  if (files.contains(name)) throw std::runtime_error(fmt::format("the group {} has two assets named {}", group, name));
  files[name] = fileName;
  Write(_folder / group / fileName, bytes);
}

void Output::AddAtlas(const std::string& group, nlohmann::json atlas) {
  const std::scoped_lock lock(_mutex);
  for (auto& page : atlas.at("pages")) {
    // This refers into the page, so the bytes must be written before the key is erased.
    const auto& png = page.at("png").get_binary();
    Write(_folder / group / page.at("file").get<std::string>(),
          {reinterpret_cast<const char*>(png.data()), png.size()});
    page.erase("png");
  }
  _indexes[group].update(atlas);
}

void Output::Finish() {
  // Going through Write marks the indexes as written too, or the clean-up below would delete them.
  for (const auto& [group, index] : _indexes) Write(_folder / group / "index.json", index.dump());
  for (const fs::path& group : FoldersIn(_folder)) {
    if (!fs::exists(group / "index.json")) continue;  // Not of our making.
    // Paths compare by their spelling, which works because both sides start from _folder. A group
    // that received nothing this run loses its old index as well, and then its empty folder.
    for (const fs::path& file : FilesUnder(group, ""))
      if (!_written.contains(file)) fs::remove(file);
    if (fs::is_empty(group)) fs::remove(group);
  }
}

void Output::Write(const fs::path& file, std::string_view bytes) {
  WriteFile(file, bytes);
  _written.insert(file);
}

}  // namespace bw::bake
