// Replaces data files of the installed game without a store release. Once per start it looks for an update to this
// app version and installs it, wholly or not at all; the loaders then ask here before they read a built-in file.
#pragma once

#include <filesystem>
#include <istream>
#include <map>
#include <memory>
#include <string>

#include "engine/async/task.h"
#include "engine/core/inject.h"
#include "net/http/uni_http_client.h"
#include "net/soft_update/archive.h"
#include "shell/logging/logger.h"

namespace bw {
class IFileSystem;
class IPreferences;
struct Settings;
}  // namespace bw

namespace bw::Core {

struct SoftUpdateJsonWrapper;

class ISoftUpdateController {
 public:
  virtual ~ISoftUpdateController() = default;

  // By a file's name without its extension. Get throws for a name that Has denies.
  virtual bool Has(const std::string& filename) const = 0;
  virtual std::string Get(const std::string& filename) const = 0;
  // By a file's full name.
  virtual std::unique_ptr<std::istream> GetStream(const std::string& filename) const = 0;
  // Whatever goes wrong is logged, and leaves what was installed.
  virtual Task<> InitAsync(bool hasInternet) = 0;
  // The start-up failed: an update in use is set aside and not installed again, so that the next start is on the
  // built-in content. Without one nothing changes.
  virtual void StartFailed(const std::string& reason) = 0;
};

class SoftUpdateController final : public ISoftUpdateController, public Scoped {
 public:
  static constexpr const char* SoftUpdateKey = "SoftUpdateVersion";

  // The number of the installed update; 0 for none.
  static int GetSoftUpdateVersion();
  static void SetSoftUpdateVersion(int version);
  // Forgets the number only: the files stay in use, and the next check sets it again.
  static void DropSoftUpdate() { SetSoftUpdateVersion(0); }

  bool Has(const std::string& filename) const override { return _updateFiles.contains(filename); }
  std::string Get(const std::string& filename) const override;
  std::unique_ptr<std::istream> GetStream(const std::string& filename) const override;
  Task<> InitAsync(bool hasInternet) override;
  void StartFailed(const std::string& reason) override;

  // The update that this process installed asks for the player record to be validated.
  bool NeedValidateState() const { return _needValidateState; }

 private:
  Task<> CheckAsync();
  Task<> FetchAndInstall();
  Task<std::string> Install(const SoftUpdateJsonWrapper& manifest, std::string archive, Archive::Limits limits);
  // Sets the installed update aside when the game could not start or play on it.
  Task<> SetAsideIfFaulty();
  // Keeps the installed update beside its folder, never over an earlier one, and stops using it.
  void SetAside(const std::string& warning);
  void SetAsideAtStart(const std::string& fault);
  void RemoveUpdatesOfOlderApp();
  void RememberInstalled(int version);
  void CheckFiles();
  std::string BaseUrl() const;
  std::filesystem::path UpdatesFolder() const;
  std::filesystem::path VersionFolder() const;

  Inject<IFileSystem> _files;
  Inject<IHttpTransport> _transport;
  Inject<IPreferences> _preferences;
  Inject<Settings> _settings;
  TypedLogger<SoftUpdateController> _logger;
  UniHttpClient _client;
  std::map<std::string, std::string> _updateFiles;  // from name to path
  bool _needValidateState = false;
  bool _checkedInstalled = false;  // This process installed the update, and checked it then.
};

}  // namespace bw::Core
