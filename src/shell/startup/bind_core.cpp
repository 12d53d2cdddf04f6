/*
 * Registers the services that the rest of the game is built on: factories, network, resources,
 * configuration, language, sound, level generation and consent. Start-up moments reach controllers
 * in binding order, so for any BaseController among these, moving its line changes when it acts
 * relative to the others.
 */
#include "engine/audio/audio_mixer.h"
#include "engine/core/container.h"
#include "engine/scene/stage.h"
#include "net/api/locale_request_controller.h"
#include "net/packs/content_catalogue.h"
#include "net/packs/expansion_controller.h"
#include "net/soft_update/soft_update_controller.h"
#include "net/time/server_controller.h"
#include "run/level/generator.h"
#include "run/scene/system.h"
#include "services/consent/gdpr_controller.h"
#include "shell/device/memory_checker.h"
#include "shell/factories/factories.h"
#include "shell/startup/game_installer.h"
#include "state/config/ab_test_controller.h"
#include "state/config/configs_controller.h"
#include "state/config/configurator.h"
#include "state/locale/locale_controller.h"
#include "state/resources/group_resource_manager.h"
#include "ui/sound/sound_manager.h"

namespace bw::Core {

void BindCoreServices(Container& container) {
  container.BindSelf<GameObjectFactory>();
  container.BindSelf<Game::SystemFactory>();
  container.BindSelf<AndroidMemoryChecker>();

  container.BindInterface<IServerController, ServerController>();
  container.BindInterface<ISoftUpdateController, SoftUpdateController>();
  container.BindSelf<ContentCatalogue>();
  container.BindInterface<IExpansionController, ExpansionController>();
  container.BindInterface<IResourceManager, ResourceManager>();
  container.BindInterfacesAndSelf<ConfigsController, IConfigsController>();

  container.BindSelf<RequestController>();
  container.BindSelf<LocaleRequestController>();
  container.BindSelf<LocaleController>();
  container.BindInterfacesAndSelf<ABTestController>();

  container.BindSelf<AudioMixer>();
  // The sound manager lives on a node, so it is made by adding it to a new child of the stage
  // root, outside the "Scenes" branch that holds the scene views. The return type must be spelled
  // as a reference, since a plain lambda would return by value.
  container.BindInterfacesAndSelf<UI::SoundManager, UI::ISoundManager>().From(
      []() -> auto& { return Stage::Root().AddChild("Sound").Add<UI::SoundManager>(); });

  container.BindInterfaces<Configurator, IConfigurator>();
  container.BindInterfaces<Game::Generator, Game::IGenerator>();

  // SceneFlowManager asks for consent through this interface in TryShowGDPRAsync.
  container.BindInterface<IGdprController, GoogleGdprService>();
}

}  // namespace bw::Core
