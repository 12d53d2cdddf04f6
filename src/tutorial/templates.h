#pragma once

namespace bw {
class TemplateRegistry;
}

namespace bw::Game {

// The overlay, the arrow that outlasts a tutorial, and the bubble with a speaker.
void RegisterTutorialTemplates(TemplateRegistry& registry);

}  // namespace bw::Game
