/*
 * Holds string preferences in memory and writes them to one JSON file when Save is called. The
 * setters change memory alone. One mutex guards the values and another the saving, so reading or
 * setting a value does not wait for the disk.
 */
#include "platform/posix/preferences_file.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/platform/file_system.h"

namespace bw {

using nlohmann::json;

PreferencesFile::PreferencesFile(IFileSystem& files) : _files(files), _path(files.GameFolder() + "/preferences.json") {
  try {
    // A folder or a link to nowhere in the file's place would fail every save.
    if (files.Exists(_path) && !files.FileExists(_path)) throw std::runtime_error(_path + " is no file");
    // A parse or type error throws before either map is assigned, so both stay empty.
    if (files.Exists(_path)) _values = _saved = json::parse(files.Read(_path)).get<Values>();
  } catch (const std::exception& error) {
    Log::Warning(Excerpt("The preferences cannot be read and start afresh: " + std::string(error.what())));
    SetAside();
  }
}

// The damaged file is kept, as a damaged save is, rather than overwritten by the next save.
void PreferencesFile::SetAside() {
  try {
    _files.SetAside(_path);
  } catch (const std::exception& error) {
    // Not passed on, so the constructor still succeeds.
    Log::Warning("The damaged preferences cannot be set aside: " + std::string(error.what()));
  }
}

std::optional<std::string> PreferencesFile::Find(const std::string& key) const {
  const std::scoped_lock lock(_valuesMutex);
  const auto found = _values.find(key);
  return found == _values.end() ? std::nullopt : std::optional(found->second);
}

void PreferencesFile::SetString(const std::string& key, std::string value) {
  const std::scoped_lock lock(_valuesMutex);
  _values[key] = std::move(value);
}

void PreferencesFile::DeleteKey(const std::string& key) {
  const std::scoped_lock lock(_valuesMutex);
  _values.erase(key);
}

void PreferencesFile::DeleteAll() {
  const std::scoped_lock lock(_valuesMutex);
  _values.clear();
}

void PreferencesFile::Save() {
  const std::scoped_lock lock(_fileMutex);
  Values values = Snapshot();
  if (values == _saved) return;
  // Text that is not valid UTF-8 has its bad bytes replaced; by default the dump would throw.
  _files.WriteAtomically(_path, json(values).dump(2, ' ', false, json::error_handler_t::replace));
  // Updated only after the write has succeeded, so a save that threw is tried again by the next
  // call.
  _saved = std::move(values);
}

PreferencesFile::Values PreferencesFile::Snapshot() const {
  const std::scoped_lock lock(_valuesMutex);
  return _values;
}

}  // namespace bw
