#include "home_ui/templates.h"

#include "home_ui/collection/collection_templates.h"
#include "home_ui/energy/buy_energy_panel.h"
#include "ui/views/view_template.h"

namespace bw::UI {

void RegisterHomeUiTemplates(TemplateRegistry& registry) {
  AddView(registry, UiPanel::MetaBuyEnergyPanel, BuildBuyEnergyPanel);
  AddView(registry, Window::CollectionWindow, BuildCollectionWindow);
  AddView(registry, UiPanel::CollectionTabPanel, BuildCollectionTabPanel);
}

}  // namespace bw::UI
