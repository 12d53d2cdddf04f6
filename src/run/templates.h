#pragma once

namespace bw {
class TemplateRegistry;
}

namespace bw::Game {

// The run's scene "Core", the islands' boards and backdrops, the cells, the pin and the event views.
void RegisterRunTemplates(TemplateRegistry& registry);

}  // namespace bw::Game
