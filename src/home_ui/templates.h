// The templates of the home screen's windows and panels.
#pragma once

namespace bw {
class TemplateRegistry;
}

namespace bw::UI {

void RegisterHomeUiTemplates(TemplateRegistry& registry);

}  // namespace bw::UI
