#include "gallery/scene.h"

#include <algorithm>

namespace bw::gallery {

std::vector<Scene> FindScenes(const std::vector<std::string>& filters) {
  std::vector<Scene> scenes = Rows<Scene>::All();
  if (!filters.empty())
    std::erase_if(scenes, [&](const Scene& scene) {
      return std::ranges::none_of(filters,
                                  [&](const auto& filter) { return scene.Name.find(filter) != std::string::npos; });
    });
  std::ranges::sort(scenes, {}, &Scene::Name);
  return scenes;
}

}  // namespace bw::gallery
