// Whatever a real server says, or fails to say, the game starts with the update that it had.
#include <latch>

#include "economy/energy/energy_records.h"
#include "engine/core/finally.h"
#include "state/config/configs_controller.h"
#include "support/hosted_journey_test.h"

namespace bw::Core {
namespace {

// Differs from the 1 in the sound archives offered later, so the energy maximum tells which update
// the game runs on.
constexpr int InstalledMaximum = 77;

class BadHosts : public HostedJourneyTest {
 protected:
  // Each test begins with version 1 already fetched and in use, which is what a failed download
  // has to fall back on.
  BadHosts() {
    Offer(1, Update(InstalledMaximum));
    ExpectAStartWithTheInstalledUpdate();
  }

  static std::string Update(int energyMaximum) {
    return Zip(
        {{"energy.json", Format(R"({{"EnergyMaximum": {0}, "EnergyRegenPeriodInSeconds": 60}})", energyMaximum)}});
  }
  // An empty crc stands for the archive's real one; a given crc is published as it is, even when
  // it does not match.
  void Offer(int version, const std::string& archive, const std::string& crc = {}) {
    const std::string site = "projects/brasswick/softupdates/android/68000000/";
    Publish(site + "update.json",
            Format(R"({{"version": {0}, "crc": "{1}"}})", version, crc.empty() ? CrcOf(archive) : crc));
    Publish(site + Format("{0}.zip", version), archive);
  }
  // The analytics sink stays sound: a post that fails is an error of its own.
  void AnswerDownloadsWith(const HttpResponse& response) {
    AnswerWith([response](const Received& request) {
      return request.Path.starts_with("/projects/") ? std::optional(response) : std::nullopt;
    });
  }
  void ExpectAStartWithTheInstalledUpdate() {
    StartWith(host.Address());
    EXPECT_EQ(EnergyMaximum(), InstalledMaximum);
  }
  static int EnergyMaximum() { return Resolve<IConfigsController>().SystemModel().EnergyModel->EnergyMaximum; }
};

TEST_F(BadHosts, ABadArchive) {
  const std::string good = Update(1);
  // The cut archive is offered with the crc of its own half, so the checksum agrees and unpacking
  // must notice the damage. The third has entries whose paths lead out of the folder.
  const std::pair<std::string, std::string> offers[] = {
      {good, "12345678"}, {good.substr(0, good.size() / 2), ""}, {Zip({{"../x", "out"}, {"/x", "out"}}), ""}};
  for (const auto& [archive, crc] : offers) {
    Offer(2, archive, crc);
    ExpectAStartWithTheInstalledUpdate();
  }
}

TEST_F(BadHosts, GarbageOrAnErrorStatusForTheTimeTheManifestAndThePacks) {
  for (const int status : {200, 500}) {
    // The body is JSON broken off in the middle, so even status 200 brings nothing that can be
    // parsed.
    AnswerDownloadsWith({.Status = status, .Body = "{\"version\": ["});
    ExpectAStartWithTheInstalledUpdate();
    EXPECT_FALSE(Resolve<IServerController>().GetServerTimeInSeconds().IsSync);
  }
}

TEST_F(BadHosts, AStalledReply) {
  Offer(2, Update(1));
  const auto released = std::make_shared<std::latch>(1);
  // The latch is opened however the test ends, or the handler would wait on it for good. The
  // handler shares ownership of the latch, so it may outlive this function.
  const Finally release([&] { released->count_down(); });
  AnswerWith([released](const Received& request) {
    if (request.Path.ends_with("update.json")) released->wait();
    return std::nullopt;
  });
  ExpectAStartWithTheInstalledUpdate();
}

TEST_F(BadHosts, AnUntrustedCertificate) {
  // The manifest offers a newer version, but behind a certificate that nobody vouches for, so the
  // connection must fail before it is read.
  const SelfSignedServer impostor(folder.Path() / "impostor.pem", R"({"version": 2})");
  StartWith(impostor.Address());
  EXPECT_EQ(EnergyMaximum(), InstalledMaximum);
  EXPECT_FALSE(Resolve<IServerController>().CheckInternet());
}

}  // namespace
}  // namespace bw::Core
