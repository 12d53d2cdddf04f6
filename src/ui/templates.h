#pragma once

namespace bw {
class TemplateRegistry;
}

namespace bw::UI {

// The templates of this folder: the loader, the consent window, the blocking background and the popups.
void RegisterUiTemplates(TemplateRegistry& registry);

}  // namespace bw::UI
