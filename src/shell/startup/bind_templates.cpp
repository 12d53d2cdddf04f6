#include "abilities/templates.h"
#include "engine/core/container.h"
#include "engine/scene/prefab.h"
#include "home_ui/templates.h"
#include "run/templates.h"
#include "run_ui/templates.h"
#include "shell/startup/game_installer.h"
#include "tutorial/templates.h"
#include "ui/templates.h"

namespace bw::Core {

void BindTemplates(Container& container) {
  container.BindSelf<TemplateRegistry>();
  auto& registry = container.Resolve<TemplateRegistry>();

  // A line for each folder that has views.
  Game::RegisterRunTemplates(registry);
  Game::RegisterAbilitiesTemplates(registry);
  Game::RegisterTutorialTemplates(registry);
  UI::AddTemplates(registry);
  UI::RegisterHomeUiTemplates(registry);
  UI::RegisterRunUiTemplates(registry);
}

}  // namespace bw::Core
