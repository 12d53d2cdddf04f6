// The looks of the reward tiles, windows and tooltips.
#pragma once

namespace bw {
class TemplateRegistry;
}

namespace bw::UI {

void AddRewardTemplates(TemplateRegistry& registry);

}  // namespace bw::UI
