// The consent window, and the loader's looks, each on a second loader while start-up waits for consent.
#include "engine/scene/prefab.h"
#include "gallery/scene.h"
#include "shell/scenes/scene.h"
#include "ui/loader/loader_window.h"
#include "ui/views/views_installer.h"

namespace bw::gallery {
namespace {

// The set-up runs long after this returns, so it holds its own copies of both scene values. Canvas
// and registry are resolved inside it, once the consent button has shown up. Prepare is given the
// two scenes before the start animation plays.
Scene Transition(std::string name, Core::Scene from, Core::Scene to) {
  return {std::move(name), [from, to](Driver& game) {
            game.Until("AcceptPolicy");
            Node& canvas = Resolve<UI::LoadingCanvas>().GetNode();
            auto& loader = Resolve<TemplateRegistry>().Get("Loader").Instantiate<UI::LoaderWindow>(canvas);
            loader.Prepare(from, to);
            loader.PlayStartAnimation();
            game.Wait(0.7);
          }};
}

const Rows<Scene> LoaderScenes{
    {"loader_splash",
     [](Driver& game) {
       game.Until("AcceptPolicy");
       // The button can be switched off only after it has appeared; hiding it leaves the splash
       // without it, whereas the consent scene below keeps it.
       game.Find("AcceptPolicy")->SetActive(false);
       game.Wait(0.3);
     }},
    Transition("loader_packs", Core::Scene::Meta, Core::Scene::NONE),
    Transition("loader_cross_scene", Core::Scene::Meta, Core::Scene::BattleSimulation),
    Transition("loader_run", Core::Scene::Meta, Core::Scene::Core),
    {"consent",
     [](Driver& game) {
       game.Until("AcceptPolicy");
       game.Wait(0.3);
     }},
};

}  // namespace
}  // namespace bw::gallery
