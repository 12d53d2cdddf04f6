/*
 * Holds the presenter chosen in `Prepare` as the one piece of state that the later calls use, so
 * each of them needs a `Prepare` that succeeded before it. The window's node is switched on once
 * the presenter is ready and off once its ending has played.
 */
#include "ui/loader/loader_window.h"

#include "engine/ui/label.h"
#include "net/soft_update/soft_update_controller.h"
#include "shell/version_origin.h"
#include "state/locale/locale_controller.h"
#include "ui/loader/loader_presenters.h"

namespace bw::UI {

void LoaderWindow::OnCreate() {
  _parts.versionText->SetText(Format("{0}:{1}", Core::VersionOrigin::GetStringAppVersion(),
                                     Core::SoftUpdateController::GetSoftUpdateVersion()));
  ChooseBackgrounds();
}

void LoaderWindow::ChooseBackgrounds() {
  const std::string code = _localeController->CurrentLanguageCode();
  // Other languages must leave here: the loops below would switch both sets off for them.
  if (code != "en" && code != "ja") return;
  for (const auto& node : _parts.jpBack) node->SetActive(code == "ja");
  for (const auto& node : _parts.engBack) node->SetActive(code == "en");
}

Task<> LoaderWindow::Prepare(Core::Scene currentScene, Core::Scene newScene) {
  const auto presenters = GetNode().FindAllInChildren<BaseLoaderPresenter>();
  // The first presenter that accepts wins, so their order under the node decides where two accept
  // the same transition.
  const auto accepting = std::ranges::find_if(presenters, [&](const BaseLoaderPresenter* presenter) {
    return presenter->IsEnableCurrentPresenter(currentScene, newScene);
  });
  if (accepting == presenters.end()) {
    throw std::logic_error(Format("No loader leads from {0} to {1}", currentScene, newScene));
  }
  _selectedPresenter = *accepting;
  // Awaited before the node is switched on, so that a half-prepared loader is not shown.
  co_await _selectedPresenter->Prepare();
  GetNode().SetActive(true);
}

Task<> LoaderWindow::PlayStartAnimation() { return _selectedPresenter->StartLoad(); }

void LoaderWindow::SetProgress(float progress) { _selectedPresenter->UpdateProgress(progress); }

Task<> LoaderWindow::LoadEnd() {
  // The ending has to finish first, as switching the node off would hide it.
  co_await _selectedPresenter->EndLoad();
  GetNode().SetActive(false);
}

void LoaderWindow::Release() { _selectedPresenter->Release(); }

}  // namespace bw::UI
