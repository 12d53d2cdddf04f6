// Registers the template of a window or a panel under its id's name. Its root fills the container it is put in, and
// carries the view and a canvas group.
#pragma once

#include "engine/ui/builder.h"
#include "ui/views/view_ids.h"

namespace bw::UI {

template <class View>
void AddView(TemplateRegistry& registry, std::string name, void (*build)(View&, ui::Builder&),
             std::string group = "gui") {
  registry.Add(std::move(name), std::move(group), [build](Node& root) {
    ui::Builder ui = ui::Builder(root).Fill().Group();
    build(root.Add<View>(), ui);
  });
}

// `id` is a `Window` or a `UiPanel`.
template <NamedEnum Id, class View>
void AddView(TemplateRegistry& registry, Id id, void (*build)(View&, ui::Builder&), std::string group = "gui") {
  AddView(registry, EnumName(id), build, std::move(group));
}

}  // namespace bw::UI
