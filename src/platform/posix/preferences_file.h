// Preferences kept in one JSON file in the game's folder, which is only ever replaced whole. A damaged file is
// reported, set aside as "preferences.json.bad", and counts as empty.
#pragma once

#include <map>
#include <mutex>

#include "engine/platform/preferences.h"

namespace bw {

class IFileSystem;

class PreferencesFile final : public IPreferences {
 public:
  explicit PreferencesFile(IFileSystem& files);

  std::optional<std::string> Find(const std::string& key) const override;
  void SetString(const std::string& key, std::string value) override;
  void DeleteKey(const std::string& key) override;
  void DeleteAll() override;
  void Save() override;

 private:
  using Values = std::map<std::string, std::string>;

  Values Snapshot() const;
  void SetAside();

  IFileSystem& _files;
  const std::string _path;
  // Two locks, so that nobody who only reads or sets a value waits for the disk.
  mutable std::mutex _valuesMutex;
  Values _values;
  std::mutex _fileMutex;
  Values _saved;
};

}  // namespace bw
