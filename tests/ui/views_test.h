// A fixture with the game's canvas and view manager, on the home screen, and a plain stand-in for every view.
#pragma once

#include "shell/factories/factories.h"
#include "shell/scenes/scene_flow.h"
#include "state/resources/group_resource_manager.h"
#include "support/canvas_test.h"
#include "ui/kit/kit.h"
#include "ui/views/view_manager.h"
#include "ui/views/view_template.h"
#include "ui/views/views_installer.h"

namespace bw::UI {

// Its payload says how it is to misbehave.
class ProbeView final : public BaseUIControllerOf<std::string> {
 public:
  using BaseUIControllerOf::Argument;
  using BaseUIControllerOf::SetPages;

  Task<> Show() override {
    // Show and Hide are coroutines, so what they throw goes to the task's promise, not straight
    // out of the call.
    if (Argument == "fail to show") throw std::runtime_error("broken show");
    co_await BaseUIController::Show();
    // Reached once the base show has run, so the view is up while its own show never completes:
    // nothing here sets _never.
    if (Argument == "show for ever") co_await TaskSource<>(_never);
  }
  Task<> Hide() override {
    // Thrown before the base hide, which then never starts.
    if (Argument == "fail to hide") throw std::runtime_error("broken hide");
    co_await BaseUIController::Hide();
  }

 private:
  TaskSource<> _never;
};

// A scene flow fixed at the home scene: a request to switch is noted in AskedFor and changes
// nothing, so CurrentScene stays the same throughout a test.
class AtHome final : public Core::ISceneFlowManager {
 public:
  Core::Scene CurrentScene() const override { return Core::Scene::Meta; }
  Core::Scene PreviousScene() const override { return Core::Scene::NONE; }
  Core::Scene OpeningScene() const override { return CurrentScene(); }
  bool IsLoading() const override { return false; }
  BaseViewerController* GetCurrentScene() const override { return nullptr; }
  LoaderWindow& GetLoader() const override { ThrowAbsent("loader"); }
  Task<> SwitchSceneAsync(Core::Scene scene, bool, float, bool) override {
    AskedFor.push_back(scene);
    return {};
  }
  Task<> EndLoadAsync(Core::Scene) override { return {}; }
  Task<> InitAsync() override { return {}; }
  Task<> PrepareStartSceneAsync() override { return {}; }
  Task<> TryShowGDPRAsync() override { return {}; }
  void ShowStartScene() override {}

  std::vector<Core::Scene> AskedFor;
};

class ViewsTest : public CanvasTest {
 protected:
  // The constructor gives it no template, so showing it fails; a loop that shows every window has
  // to skip it.
  static constexpr Window Missing = Window::TestSlotMachine;

  ViewsTest() {
    container.BindSelf<TemplateRegistry>();
    container.BindInterface<Core::IResourceManager, Core::ResourceManager>();
    container.BindSelf<Core::FactoryService>();
    container.BindInterface<Core::ISceneFlowManager, AtHome>();
    InstallViews(container);

    auto& registry = Resolve<TemplateRegistry>();
    // The plus turns the lambda into a plain function pointer, and windows and panels share it.
    const auto build = +[](ProbeView&, ui::Builder& ui) { kit::PopIn(ui); };
    for (const Window window : EnumValues<Window>()) {
      if (window != Window::Empty && window != Missing) AddView(registry, window, build);
    }
    for (const UiPanel panel : EnumValues<UiPanel>()) AddView(registry, panel, build);
    container.Build();
    Resolve<Core::IResourceManager>().InitAsync();
    Resolve<Core::IResourceManager>().LoadGroup(Core::ResourceGroup::gui, Core::ResourceSource{});
    // Gives what was started above two frames to run before the test body.
    Step(2);
  }

  // Static, so that lambdas in the tests can call it without capturing the fixture.
  static ViewManager& Views() { return Resolve<ViewManager>(); }
  static ui::Builder Screen() { return Views().Canvas().GetNode(); }
};

}  // namespace bw::UI
