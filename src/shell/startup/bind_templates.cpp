#include "abilities/templates.h"
#include "engine/app/start_up_fault.h"
#include "engine/core/container.h"
#include "engine/scene/prefab.h"
#include "home_ui/templates.h"
#include "run/templates.h"
#include "run_ui/templates.h"
#include "shell/startup/game_installer.h"
#include "tutorial/templates.h"
#include "ui/templates.h"

namespace bw::Core {

void RegisterTemplates(TemplateRegistry& registry, StartUpFault& fault) {
  // A line for each folder that has views.
  for (const auto add : {Game::RegisterRunTemplates, Game::RegisterAbilitiesTemplates, Game::RegisterTutorialTemplates,
                         UI::RegisterUiTemplates, UI::RegisterHomeUiTemplates, UI::RegisterRunUiTemplates})
    fault.Guard([&] { add(registry); });
}

void BindTemplates(Container& container) {
  container.BindSelf<TemplateRegistry>();
  // Some folders read their looks from files here; a damaged one fails start-up.
  RegisterTemplates(container.Resolve<TemplateRegistry>(), container.Resolve<StartUpFault>());
}

}  // namespace bw::Core
