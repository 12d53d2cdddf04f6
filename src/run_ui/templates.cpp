#include "run_ui/templates.h"

#include "run_ui/dice/dice_panel.h"
#include "ui/views/view_template.h"

namespace bw::UI {

void RegisterRunUiTemplates(TemplateRegistry& registry) { AddView(registry, UiPanel::DicePanel, BuildDicePanel); }

}  // namespace bw::UI
