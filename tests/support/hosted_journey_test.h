// A fixture with the whole game, whose settings name a real server on loopback as every host.
#pragma once

#include "engine/core/format.h"
#include "services/consent/gdpr_controller.h"
#include "shell/scenes/scene_flow.h"
#include "support/host_test.h"
#include "support/journey_test.h"

namespace bw {

class HostedJourneyTest : public Hosts, public JourneyTest {
 protected:
  HostedJourneyTest() { StartWith(host.Address()); }

  // Starts the game again, and waits until its first scene is open.
  void StartWith(const std::string& address) {
    game.Restart([&] {
      disk.Write(game.Folder() / "settings.json",
                 Format(R"({{"StaticHost": "{0}", "ApiHost": "{0}", "AnalyticsHost": "{0}"}})", address));
    });
    Resolve<IPreferences>().SetString(Core::AcceptPolicyKey, "Accept");
    game.Until([] { return Resolve<Core::ISceneFlowManager>().CurrentScene() != Core::Scene::NONE; }, "a scene");
    game.UntilGone("Loader");
  }
};

}  // namespace bw
