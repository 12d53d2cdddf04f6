// The event views that a level's records can name in their `TopViews`.
#pragma once

#include <string>

namespace bw {
class TemplateRegistry;
}

namespace bw::Game {

void AddEventTemplates(TemplateRegistry& registry);

// The rig that an event's template shows; empty when it shows none.
std::string EventFigureName(const std::string& templateName);

}  // namespace bw::Game
