// The loader's other looks, each on a loader of its own over the start-up screen, and the consent window.
#include "engine/scene/prefab.h"
#include "gallery/scene.h"
#include "shell/scenes/scene.h"
#include "ui/consent/accept_policy.h"
#include "ui/loader/loader_window.h"
#include "ui/views/views_installer.h"

namespace bw::gallery {
namespace {

template <class View>
View& Open(Driver& game, std::string_view name) {
  game.Until("Loader");
  return Resolve<TemplateRegistry>().Get(name).Instantiate<View>(Resolve<UI::LoadingCanvas>().GetNode());
}

Scene Transition(std::string name, Core::Scene from, Core::Scene to) {
  return {std::move(name), [from, to](Driver& game) {
            auto& loader = Open<UI::LoaderWindow>(game, "Loader");
            loader.Prepare(from, to);
            loader.PlayStartAnimation();
            loader.SetProgress(0.6f);
            game.Wait(0.7);
          }};
}

const Rows<Scene> LoaderScenes{
    Transition("loader_splash", Core::Scene::NONE, Core::Scene::Meta),
    Transition("loader_packs", Core::Scene::Meta, Core::Scene::NONE),
    Transition("loader_cross_scene", Core::Scene::Meta, Core::Scene::BattleSimulation),
    Transition("loader_run", Core::Scene::Meta, Core::Scene::Core),
    {"consent",
     [](Driver& game) {
       Open<UI::AcceptPolicy>(game, "AcceptPolicy").ShowWithParameters();
       game.Wait(0.2);
     }},
};

}  // namespace
}  // namespace bw::gallery
