// Covers the screen during start-up and every scene switch. For each transition it picks one of the presenters on its
// node and forwards to it: `Prepare`, then `PlayStartAnimation` and `SetProgress`, then `LoadEnd` and `Release`.
#pragma once

#include <vector>

#include "engine/async/task.h"
#include "engine/core/inject.h"
#include "engine/scene/node.h"

namespace bw::Core {
enum class Scene;
class LocaleController;
}  // namespace bw::Core
namespace bw::ui {
class Builder;
class Label;
}  // namespace bw::ui

namespace bw::UI {

class BaseLoaderPresenter;

class LoaderWindow final : public Component {
 public:
  struct Parts {
    Ref<ui::Label> versionText;
    // What is shown for Japanese and for English; other languages leave both as the template has them.
    std::vector<Ref<Node>> jpBack, engBack;
  };
  void Bind(Parts parts) { _parts = std::move(parts); }

  // Fails when no presenter accepts the transition.
  Task<> Prepare(Core::Scene currentScene, Core::Scene newScene);
  Task<> PlayStartAnimation();
  void SetProgress(float progress);
  Task<> LoadEnd();
  void Release();

 private:
  void OnCreate() override;
  void ChooseBackgrounds();

  Inject<Core::LocaleController> _localeController;
  Parts _parts;
  Ref<BaseLoaderPresenter> _selectedPresenter;
};

void BuildLoader(LoaderWindow& view, ui::Builder& ui);

}  // namespace bw::UI
