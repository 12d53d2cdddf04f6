/*
 * Gathers the renderers of the active tree into nested entries, sorts each list, and draws it
 * through the main camera's view. The background goes in first so that everything else lies over
 * it, and the list is finished even when there is no camera.
 */
#include "engine/render/draw_scene.h"

#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/scene/stage.h"

namespace bw {
namespace {

// A renderer, or a sorting group with its members.
struct Entry {
  const Sorted* Place;
  // Null marks a group, whose members are drawn instead.
  Renderer* Picture = nullptr;
  std::vector<Entry> Members;
};

void Collect(const Node& node, const Camera& camera, std::vector<Entry>& siblings) {
  if (!node.ActiveSelf()) return;

  // Once a group is entered, only its own list grows until this call returns, so the pointer into
  // `siblings` stays good.
  std::vector<Entry>* entries = &siblings;
  if (const auto* group = node.TryGet<SortingGroup>(); group && group->Enabled())
    entries = &siblings.emplace_back(Entry{group}).Members;

  for (const auto& component : node.Components()) {
    auto* renderer = dynamic_cast<Renderer*>(component.get());
    if (!renderer) continue;
    if (renderer->Enabled() && camera.Draws(node.Layer())) entries->push_back({renderer, renderer});
    if (!renderer->DrawsChildren()) continue;
    for (Renderer* inner : renderer->SortedApart())
      if (camera.Draws(node.Layer())) entries->push_back({inner, inner});
    // This renderer draws its children itself; going on down would draw them twice.
    return;
  }
  for (int index = 0; index < node.ChildCount(); ++index) Collect(node.Child(index), camera, *entries);
}

void DrawInOrder(std::vector<Entry>& entries, const Affine& view, DrawList& list) {
  // Stability lets equal entries keep their tree order.
  std::ranges::stable_sort(
      entries, {}, [](const Entry& entry) { return std::pair(entry.Place->SortingLayer, entry.Place->SortingOrder); });
  for (Entry& entry : entries) {
    if (!entry.Picture) {
      DrawInOrder(entry.Members, view, list);
      continue;
    }
    const auto saved = list.Save();
    // The world transform applies first, then the view.
    list.Current.Transform = view * entry.Picture->GetNode().WorldTransform();
    Guarded([&] { entry.Picture->Draw(list); });
  }
}

}  // namespace

void DrawScene(DrawList& list) {
  const Camera* camera = Camera::Main();
  list.Reset(Screen::Size());
  list.Fill(list.Current.Clip, {camera ? camera->Background : Black});
  if (camera) {
    std::vector<Entry> entries;
    Collect(Stage::Root(), *camera, entries);
    DrawInOrder(entries, camera->View(), list);
  }
  list.Finish();
}

}  // namespace bw
