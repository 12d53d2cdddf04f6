#include "state/player/save_file.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

#include "engine/platform/disk_room.h"
#include "engine/platform/file_system.h"
#include "shell/util/strings.h"

namespace bw::Core {

namespace {

// The progress that a player would name, in the order that ranks it: the island reached, the level reached, the hero's
// rank, the seconds played, and last whether the copy holds a player at all: it opens with the character, or a player's
// id is found in it at any depth. Read as the parser's events come, so a copy cut short ranks by what it still holds;
// a member not reached stays at -1, below any value that one can have.
//
// Before all of these comes how far the copy is known to be past a new game. One that holds an island, a level or a
// rank beyond a new game's ranks above all others. Below it, one that holds a player but lost one of those members,
// cut short or nulled, for what it lost may be any progress: the level is the save's last member, so every copy cut
// short loses it. Lowest, a copy that holds them all at a new game's values, and one that holds no player at all. So a
// new game's copy never outranks a played one, however little of the played one is left.
class ProgressReader final : public nlohmann::json_sax<nlohmann::json> {
 public:
  IFileSystem::Standing Standing() const {
    const std::int64_t island = std::max(_currentIsland, _completedIsland < 0 ? -1 : _completedIsland + 1);
    const std::int64_t played =
        _installed < 0 || _lastActive < 0 ? -1 : std::max<std::int64_t>(_lastActive - _installed, 0);
    const bool pastNewGame = island > 0 || _level > 0 || _rank > 0;
    const bool lostAny = island < 0 || _level < 0 || _rank < 0;
    const std::int64_t known = pastNewGame ? 2 : _holdsPlayer && lostAny ? 1 : 0;
    return {known, island, _level, _rank, played, _holdsPlayer ? 1 : 0};
  }

  bool null() override { return Value(); }
  bool boolean(bool) override { return Value(); }
  bool number_integer(std::int64_t value) override { return Number(value); }
  bool number_unsigned(std::uint64_t value) override {
    return Number(static_cast<std::int64_t>(std::min<std::uint64_t>(value, std::numeric_limits<std::int64_t>::max())));
  }
  bool number_float(double value, const std::string&) override {
    constexpr double Top = 9.0e18;
    return Number(std::isnan(value) ? -1 : static_cast<std::int64_t>(std::clamp(value, -Top, Top)));
  }
  bool string(std::string& value) override {
    if (_key == "UserId" && !value.empty()) _holdsPlayer = true;
    return Value();
  }
  bool binary(binary_t&) override { return false; }
  bool key(std::string& name) override {
    _key = std::move(name);
    return true;
  }
  bool start_object(std::size_t) override {
    if (At({"CharacterData"})) _holdsPlayer = true;
    return Open();
  }
  bool start_array(std::size_t) override { return Open(); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }
  // A copy cut short inside the player's id still holds its first characters.
  bool parse_error(std::size_t, const std::string& token, const nlohmann::json::exception&) override {
    if (_key == "UserId" && token.size() > 1 && token[0] == '"') _holdsPlayer = true;
    return false;
  }

 private:
  static constexpr std::size_t MostDepth = 64;

  // Whether the value now read sits at that path from the top. The first of the open containers is the save itself,
  // which no key names.
  bool At(std::initializer_list<std::string_view> path) const {
    if (_path.empty() || path.size() != _path.size() || path.end()[-1] != _key) return false;
    return std::equal(_path.begin() + 1, _path.end(), path.begin());
  }

  bool Number(std::int64_t value) {
    const std::int64_t reached = std::max<std::int64_t>(value, 0);
    if (At({"GameData", "CurrentLocationIndex"})) _currentIsland = reached;
    if (At({"GameData", "MaxCompletedLocationIndex"})) _completedIsland = value < 0 ? -1 : value;
    if (At({"MaxCompletedLevel"})) _level = reached;
    if (At({"UpgradesData", "CurrentLevel"})) _rank = reached;
    if (At({"StatisticData", "installTime"})) _installed = reached;
    if (At({"StatisticData", "lastActivityTime"})) _lastActive = reached;
    return Value();
  }

  bool Value() {
    _key.clear();
    return true;
  }
  bool Open() {
    _path.push_back(std::exchange(_key, {}));
    return _path.size() <= MostDepth;
  }
  bool Close() {
    _path.pop_back();
    return Value();
  }

  std::vector<std::string> _path;
  std::string _key;
  std::int64_t _currentIsland = -1, _completedIsland = -1, _level = -1, _rank = -1, _installed = -1, _lastActive = -1;
  bool _holdsPlayer = false;
};

IFileSystem::Standing ProgressOf(std::string_view copy) {
  ProgressReader reader;
  nlohmann::json::sax_parse(copy, &reader);
  return reader.Standing();
}

}  // namespace

SaveFile::SaveFile(IFileSystem& files)
    : _files(files),
      _statePath(files.PrivateFilesFolder() + "/state.json"),
      _tempPath(files.PrivateFilesFolder() + "/temp.json") {}

bool SaveFile::Exists() const { return _files.Exists(_statePath); }
bool SaveFile::IsFile() const { return _files.FileExists(_statePath); }

std::string SaveFile::Read() const { return _files.Read(_statePath); }

void SaveFile::Write(const std::string& state) const {
  _files.ClearScratch(_tempPath);
  _files.Write(_tempPath, state);
  if (MD5::Digest(_files.Read(_tempPath)) != MD5::Digest(state)) {
    throw std::runtime_error("Data verification failed in temp file.");
  }
  _files.Sync(_tempPath);
  _files.Rename(_tempPath, _statePath);
  DiskRoom::NoteSaveBytes(state.size());
}

void SaveFile::SetAside() const {
  // Anything but a file holds no save, and is never read: a pipe would keep the read waiting.
  _files.SetAside(_statePath, [this](const std::string& copy) {
    return _files.FileExists(copy) ? ProgressOf(_files.Read(copy)) : IFileSystem::Standing();
  });
}

}  // namespace bw::Core
