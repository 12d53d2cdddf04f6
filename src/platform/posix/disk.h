// The game's files on a real disk, all under one folder.
#pragma once

#include <filesystem>

#include "engine/platform/file_system.h"

namespace bw {

class Disk : public IFileSystem {
 public:
  // Creates the folder, and the two nested in it as `CreateFolder` does.
  explicit Disk(const std::filesystem::path& gameFolder);

  std::string GameFolder() const override { return _folder; }
  std::string PrivateFilesFolder() const override { return _folder + "/files"; }
  std::string PersistentDataFolder() const override { return _folder + "/data"; }

  bool FileExists(const std::string& path) const override;
  bool Exists(const std::string& path) const override;
  bool FolderExists(const std::string& path) const override;
  std::vector<std::string> List(const std::string& folder) const override;
  std::string Read(const std::string& path) const override;
  int64_t FreeBytes() const override;

  void Write(const std::string& path, std::string_view bytes) override;
  void Append(const std::string& path, std::string_view bytes) override;
  void Sync(const std::string& path) override;
  void Rename(const std::string& from, const std::string& to) override;
  void Remove(const std::string& path) override;
  void CreateFolder(const std::string& path) override;

 private:
  std::string _folder;
};

}  // namespace bw
