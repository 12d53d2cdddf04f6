#pragma once

namespace bw {
class TemplateRegistry;
}

namespace bw::Game {

// The board "Field" and the stage's "Background", in the asset group of every island that has a scenery file.
void AddIslandTemplates(TemplateRegistry& registry);

}  // namespace bw::Game
