// A fixture with the player record, the configuration and the languages over the real assets and a folder of their own.
#pragma once

#include <gmock/gmock.h>

#include <set>

#include "engine/platform/lifecycle.h"
#include "net/soft_update/soft_update_controller.h"
#include "platform/posix/disk.h"
#include "platform/posix/preferences_file.h"
#include "platform/posix/temp_folder.h"
#include "shell/factories/factories.h"
#include "shell/version_origin.h"
#include "state/config/ab_test_controller.h"
#include "state/config/configs_controller.h"
#include "state/player/user_controller.h"
#include "state/resources/group_resource_manager.h"
#include "support/engine_test.h"

namespace bw::Core {

// A disk that can fail at any one of its operations, fill up, or quietly store something else than it was given.
class FaultyDisk final : public Disk {
 public:
  using Disk::Disk;

  std::string Read(const std::string& path) const override {
    if (Unreadable.contains(path)) throw std::runtime_error(path + ": Permission denied");
    if (ReadsFail) Operate();
    return Disk::Read(path);
  }
  void Write(const std::string& path, std::string_view bytes) override {
    // A write that fails has got half-way.
    Disk::Write(path, bytes.substr(0, bytes.size() / 2));
    Operate();
    if (Full) throw std::runtime_error("No space left on device");
    if (!Corrupting) Disk::Write(path, bytes);
  }
  void Sync(const std::string&) override { Operate(); }
  void Remove(const std::string& path) override {
    if (Unremovable.contains(path)) throw std::runtime_error(path + ": Permission denied");
    Disk::Remove(path);
  }
  void Rename(const std::string& from, const std::string& to) override {
    Operate();
    Disk::Rename(from, to);
  }

  // Counts down; the operation that finds it at 0 fails.
  mutable std::atomic<int> OperationsUntilFailure = -1;
  std::atomic<bool> Full = false, Corrupting = false, ReadsFail = true;
  // Paths whose rights refuse the game, as a copy left with none would.
  std::set<std::string> Unreadable, Unremovable;

 private:
  void Operate() const {
    if (OperationsUntilFailure-- == 0) throw std::runtime_error("Input/output error");
  }
};

// Replaces any file by a text that the test gives.
struct FakeSoftUpdate final : ISoftUpdateController {
  bool Has(const std::string& filename) const override { return Files.contains(filename); }
  std::string Get(const std::string& filename) const override { return Files.at(filename); }
  std::unique_ptr<std::istream> GetStream(const std::string&) const override { return nullptr; }
  Task<> InitAsync(bool) override { return {}; }
  void StartFailed(const std::string&) override {}

  std::map<std::string, std::string> Files;
};

// Made before the engine's fixture, so that it outlasts the services.
struct StateSurroundings {
  TempFolder folder;
  FaultyDisk disk{folder.Path()};
  Disk preferencesDisk{folder.Path()};
  PreferencesFile preferences{preferencesDisk};
  Lifecycle lifecycle;
  FakeSoftUpdate softUpdate;
  TemplateRegistry templates;
};

class StateTest : protected StateSurroundings, public EngineTest {
 protected:
  StateTest() {
    VersionOrigin::SetStringVersion("68.0.0");
    loop.KeepWorkersInStep(true);
    container.BindInstance<IFileSystem>(disk);
    container.BindInstance<IPreferences>(preferences);
    container.BindInstance<ISoftUpdateController>(softUpdate);
    container.BindInstance(lifecycle);
    container.BindInstance(templates);
    container.BindSelf<GameObjectFactory>();
    container.BindInterface<IResourceManager, ResourceManager>();
    container.BindInterface<IConfigsController, ConfigsController>();
    container.BindInterface<IUserController, UserController>();
    container.BindSelf<ABTestController>();
    Resources().InitAsync();
    Resources().LoadGroup(ResourceGroup::configs, ResourceSource::Constant, "", true);
  }

  static IResourceManager& Resources() { return Resolve<IResourceManager>(); }
  static IUserController& Users() { return Resolve<IUserController>(); }
  static UserData& User() { return Users().User(); }

  bool Logged(std::string_view piece) const {
    return std::ranges::any_of(logLines, [piece](const std::string& line) { return Contains(line, piece); });
  }
};

}  // namespace bw::Core
