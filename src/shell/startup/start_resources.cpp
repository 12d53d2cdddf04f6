/*
 * Loads the asset groups in two waves. The first is awaited with the loader's bar following it,
 * and a failure there throws; the second is only started, and goes on loading after the task has
 * ended.
 */
#include "shell/startup/start_resources.h"

#include "engine/async/wait.h"
#include "state/resources/resource_manager.h"
#include "ui/fonts/font_db.h"
#include "ui/loader/loader_window.h"

namespace bw::Core {
namespace {

using enum ResourceGroup;

const std::vector GroupsNeedToLoad{core, configs, fonts};
const std::vector GroupsNeedToLoadWithoutAwait{gui,          vfx,          locations_images, locations_backgrounds,
                                               skills_icons, default_sound};

// Where the loader's bar stands before these groups, and after them.
constexpr float StartProgress = 0.1f, EndProgress = 0.6f;

}  // namespace

Task<> LoadStartResources(Scope&, IResourceManager& resources, Ref<UI::LoaderWindow> loader) {
  const LocalResources needed = resources.LoadGroups(GroupsNeedToLoad, ResourceSource::Constant, "", true);
  const Task<> loading = needed.LoadingTask();
  loader->SetProgress(StartProgress);
  do {
    co_await NextFrame();
    // Progress is scaled to this step's share of the bar: half loaded gives 0.5 * 0.6 = 0.3. The
    // rest belongs to Runner's later steps.
    loader->SetProgress(needed.Progress() * EndProgress);
  } while (!loading.Done());
  // A finished task does not mean success, so the result is checked separately.
  if (!needed.IsLoaded()) throw std::runtime_error("The game's assets are damaged");

  resources.LoadGroups(GroupsNeedToLoadWithoutAwait, ResourceSource::Constant, "", true);
  // The fonts belong to the awaited groups, so they are present by now.
  UI::FontDB::Init(*resources.GetResourceGroup(fonts));
}

}  // namespace bw::Core
