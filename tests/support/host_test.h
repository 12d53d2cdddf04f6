// A fixture for whatever talks to the game's servers: real files, libcurl, and a real server on loopback that every
// host in the settings points to. The server is the built-in back end, unless the test answers in its place.
#pragma once

#include <gmock/gmock.h>

#include <mutex>

#include "engine/platform/settings.h"
#include "net/time/server_controller.h"
#include "platform/headless/headless_device.h"
#include "platform/headless/stepped_clock.h"
#include "platform/local/back_end.h"
#include "platform/local/loopback_server.h"
#include "platform/posix/curl_transport.h"
#include "platform/posix/disk.h"
#include "platform/posix/preferences_file.h"
#include "platform/posix/temp_folder.h"
#include "state/player/user_controller.h"
#include "support/engine_test.h"

namespace bw {

// A player record that lives in memory only.
struct MemoryUser : Core::IUserController {
  Ptr<Core::UserData> GetState() const override { return State; }
  Task<> SaveUserData(bool, bool) override { return {}; }
  void Init() override {}
  void FillState() override {}
  void ValidateState() override {}
  bool Reset(Core::IResourceManager&) override { return false; }

  Ptr<Core::UserData> State = Make<Core::UserData>();
};

// A server controller that sends nothing and says what it is told to.
struct FixedServer : Core::IServerController {
  void ApplicationStart() override {}
  void Init() override {}
  bool CheckInternet() const override { return IsOnline; }
  Task<bool> CheckInternetAsync(CancellationToken) override { return FromResult(IsOnline); }
  Core::UserTimeSync GetServerTimeInSeconds() const override { return {}; }
  Core::UserTimeSync GetServerTimeInMilliseconds() const override { return {}; }
  Task<bool> CheckServerTime() override { return FromResult(IsOnline); }
  void TrySyncTime() override {}
  std::int64_t CheatOffset() const override { return 0; }
  void SetCheatOffset(std::int64_t) override {}

  bool IsOnline = true;
};

// What must outlive the engine's container, and so is a base that comes before it.
class Hosts {
 protected:
  struct Received {
    std::string Path, Body;
  };
  // Nothing leaves the request to the back end. It is called on the server's threads.
  using Answerer = std::function<std::optional<HttpResponse>(const Received&)>;

  void AnswerWith(Answerer answerer);
  std::vector<Received> Requests(std::string_view pathEnding = {});
  // Puts a file on the static host.
  void Publish(const std::string& path, std::string_view bytes);

  TempFolder folder;
  Disk disk{folder.Path()};
  PreferencesFile preferences{disk};
  SteppedClock clock;
  HeadlessDevice device;
  Settings settings;
  CurlTransport transport;
  MemoryUser user;
  FixedServer server;

 private:
  HttpResponse Handle(HttpMethod method, std::string_view path, std::string_view body);

  std::mutex _mutex;
  Answerer _answerer;
  std::vector<Received> _received;
  BackEnd _backEnd{folder.Path() / "host", folder.Path() / "analytics.log",
                   [this] { return clock.UnixMilliseconds(); }};

 protected:
  LoopbackServer host{std::bind_front(&Hosts::Handle, this)};
};

class HostTest : public Hosts, public EngineTest {
 protected:
  HostTest();
  ~HostTest() override;

  // Steps frames, in real time, until the condition holds; fails the test after half a minute.
  void Until(const std::function<bool()>& condition);
  template <class T>
  T Await(Task<T> task) {
    Until([&] { return task.Done(); });
    return task.Result();
  }
  bool Logged(std::string_view text) const;
};

// A zip archive of those names and contents, and the CRC of some bytes as a manifest gives it.
std::string Zip(const std::vector<std::pair<std::string, std::string>>& entries);
std::string CrcOf(std::string_view bytes);

// An HTTPS server on loopback whose certificate nobody has signed. It answers every GET with the same text.
class SelfSignedServer {
 public:
  SelfSignedServer(const std::filesystem::path& certificateFile, std::string answer);
  ~SelfSignedServer();
  std::string Address() const;

 private:
  struct Running;
  std::unique_ptr<Running> _running;
};

}  // namespace bw
