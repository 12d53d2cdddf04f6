// The baked assets being written: a folder for each asset group, complete in itself, whose index.json lists what it
// holds. Such a folder is what the game mounts, whether it shipped or was downloaded. Callable from any thread.
#pragma once

#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "bake/files.h"

namespace bw::bake {

class Output {
 public:
  explicit Output(fs::path folder) : _folder(std::move(folder)) {}

  // An asset that is a whole file, named by the file's stem. `kind` is "texts", "fonts" or "sounds".
  void AddFile(const std::string& group, const std::string& kind, const std::string& fileName, std::string_view bytes);

  // A group's atlas: {"pages": [{"file", "size", "png"}], "sprites": [...]}.
  void AddAtlas(const std::string& group, nlohmann::json atlas);

  // Writes the indexes, and deletes what earlier runs left that has no source any more.
  void Finish();

 private:
  void Write(const fs::path& file, std::string_view bytes);

  fs::path _folder;
  std::mutex _mutex;
  std::map<std::string, nlohmann::json> _indexes;
  std::set<fs::path> _written;
};

}  // namespace bw::bake
