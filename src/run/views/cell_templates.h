#pragma once

namespace bw {
class TemplateRegistry;
}

namespace bw::Game {

// The nine kinds of cell and the hero's pin. Every island shares them, so that a colour always means the same.
void AddCellTemplates(TemplateRegistry& registry);

}  // namespace bw::Game
