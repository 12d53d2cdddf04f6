/*
 * Picks the scenes by name and finds the area that a scene's floating things are measured against,
 * before handing it to FloatingFaults.
 */
#include "gallery/scene.h"

#include <algorithm>

#include "drive/sight.h"
#include "engine/ui/canvas.h"
#include "gallery/floating_judge.h"

namespace bw::gallery {

std::vector<Scene> FindScenes(const std::vector<std::string>& filters) {
  std::vector<Scene> scenes = Rows<Scene>::All();
  if (!filters.empty())
    std::erase_if(scenes, [&](const Scene& scene) {
      // A scene stays if its name contains at least one filter, in matching case.
      return std::ranges::none_of(filters,
                                  [&](const auto& filter) { return scene.Name.find(filter) != std::string::npos; });
    });
  std::ranges::sort(scenes, {}, &Scene::Name);
  return scenes;
}

std::optional<Rect> WhatItSpeaksOf(const Scene& scene, const Driver& game) {
  // Unset means the last tap; set but empty means nothing, which skips the checks of distance,
  // covering and tail.
  if (!scene.SpeaksOf) return game.LastTapped();
  if (scene.SpeaksOf->empty()) return std::nullopt;
  const Node* node = game.Find(*scene.SpeaksOf);
  if (!node) throw drive::Failure("What the scene's floating things speak of is out of sight: " + *scene.SpeaksOf);
  if (const auto area = drive::ScreenArea(*node)) return area;
  return ui::DrawnScreenArea(*node);
}

std::vector<std::string> FloatingFaultsOf(const Scene& scene, const Driver& game) {
  return FloatingFaults(WhatItSpeaksOf(scene, game));
}

}  // namespace bw::gallery
