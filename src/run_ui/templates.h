#pragma once

namespace bw {
class TemplateRegistry;
}

namespace bw::UI {

// The windows and panels of a run.
void RegisterRunUiTemplates(TemplateRegistry& registry);

}  // namespace bw::UI
