/*
 * Shows, fills and clears the looks of the loader as scenes change or packs download. Each look
 * says which pair of scenes it suits, then does its share of the steps, from Prepare and StartLoad
 * to EndLoad and Release. Panels and input that a StartLoad switches off come back in the EndLoad
 * of the same look, so the two go in pairs. The splash is kept in LoaderMemory, outside the
 * presenter that shows it.
 */
#include "ui/loader/loader_presenters.h"

#include "engine/assets/assets.h"
#include "engine/assets/catalogue.h"
#include "engine/async/wait.h"
#include "engine/platform/preferences.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "net/packs/expansion_controller.h"
#include "net/packs/remote_packs_status.h"
#include "shell/logging/logger.h"
#include "ui/input/input_controller.h"
#include "ui/loader/loader_widgets.h"
#include "ui/loader/transition_windows.h"
#include "ui/views/view_manager.h"

namespace bw::UI {
namespace {

using Core::Scene;

void SetAllActive(const std::vector<Ref<Node>>& nodes, bool active) {
  for (const auto& node : nodes) node->SetActive(active);
}

}  // namespace

bool FirstTimeLoaderPresenter::IsEnableCurrentPresenter(Scene currentScene, Scene newScene) const {
  return currentScene == Scene::NONE && newScene == Scene::Meta;
}

Task<> FirstTimeLoaderPresenter::Prepare() {
  if (ShowLoadedSplash()) return {};
  const int index = ChooseSplash();
  _preferences->SetInt(ImageKey, index);
  // ChooseSplash gives 0 for an empty list too, and `at(0)` would throw on it.
  if (!_parts.splashes.empty()) {
    const LoadHandle& handle = LoaderMemory::Current().Splash = Assets().Load<Sprite>(_parts.splashes.at(index));
    // A failed load is only logged: the picture stays as it was and the loader still opens.
    if (handle.Failed()) Core::TypedLogger<FirstTimeLoaderPresenter>().LogError(handle.Error());
    ShowLoadedSplash();
  }
  _parts.loader->SetActive(true);
  SetActive(_parts.progressBar, true);
  return {};
}

bool FirstTimeLoaderPresenter::ShowLoadedSplash() {
  const auto* splash = LoaderMemory::Current().Splash.Result<Sprite>();
  if (splash) _parts.loaderImage->Picture = splash;
  return splash != nullptr;
}

int FirstTimeLoaderPresenter::ChooseSplash() const {
  // The default of -1 equals no index, so without a saved one no splash is ruled out. With three
  // on the device and 1 shown last, the candidates are 0 and 2.
  const int previous = _preferences->GetInt(ImageKey, -1);
  std::vector<int> candidates;
  for (int index = 0; index < std::ssize(_parts.splashes); ++index) {
    const bool isOnDevice = FindSprite(_parts.splashes[index]) != nullptr;
    if (isOnDevice && index != previous) candidates.push_back(index);
  }
  return candidates.empty() ? 0 : candidates.at(Random::Cosmetic().Int(0, static_cast<int>(candidates.size())));
}

void FirstTimeLoaderPresenter::UpdateProgress(float progress) { _parts.progressBar->SetSmoothPercent(progress); }

Task<> FirstTimeLoaderPresenter::EndLoad() {
  _parts.loader->SetActive(false);
  _viewManager->UpdatePanelsForCurrentScene();
  return {};
}

void BundlesLoaderPresenter::OnCreate() { _progressBarInitPos = _parts.progressBar->GetNode().LocalPosition(); }

bool BundlesLoaderPresenter::IsEnableCurrentPresenter(Scene currentScene, Scene newScene) const {
  return currentScene == Scene::Meta && newScene == Scene::NONE;
}

Task<> BundlesLoaderPresenter::Prepare() {
  SetAllActive(_parts.loaders, false);
  // Needs at least one loader, as `at` throws on an empty list.
  _parts.loaders.at(0)->SetActive(true);
  SetAllActive(_parts.objectsToShow, true);
  // Comes after the showing, so a node in both lists ends up hidden.
  SetAllActive(_parts.objectsToHideOnStart, false);
  // Must precede ResetBar, which takes the size of the download from it.
  _packsStatus = _expansionController->GetAllDownloadInProgress();
  SetActive(_parts.progressBar, true);
  ResetBar();
  return {};
}

Task<> BundlesLoaderPresenter::StartLoad() {
  _parts.textToHide->SetActive(false);
  _parts.progressBar->GetNode().SetLocalPosition(_progressBarInitPos);
  ResetBar();
  // Stops the loop of an earlier start, so that no two of them drive the bar.
  _fullScreenLoader.Cancel();
  _fullScreenLoader = FollowDownload();
  return {};
}

void BundlesLoaderPresenter::ResetBar() {
  _parts.progressBar->ResetProgress();
  _parts.progressBar->SetSize(_packsStatus->TotalSize());
}

// Never returns by itself. It is therefore stored, not awaited, and ends by the Cancel in
// StartLoad or Release.
Task<> BundlesLoaderPresenter::FollowDownload() {
  while (true) {
    co_await NextFrame();
    if (!_packsStatus->Packs().empty()) _parts.progressBar->SetAccuratePercent(_packsStatus->Progress());
  }
}

Task<> BundlesLoaderPresenter::EndLoad() {
  Release();
  return {};
}

void BundlesLoaderPresenter::Release() {
  _fullScreenLoader.Cancel();
  SetAllActive(_parts.objectsToHide, false);
}

bool CrossSceneLoaderPresenter::IsEnableCurrentPresenter(Scene currentScene, Scene newScene) const {
  const auto isCalm = [](Scene scene) { return scene == Scene::Meta || scene == Scene::BattleSimulation; };
  // Holds also when both scenes are the same calm one, such as Meta to Meta.
  return isCalm(currentScene) && isCalm(newScene);
}

Task<> CrossSceneLoaderPresenter::StartLoad() {
  _inputController->SetInputEnabled(InputSource::CrossSceneLoader, false);
  _viewManager->HidePanels();
  co_await _window->Show();
}

Task<> CrossSceneLoaderPresenter::EndLoad() {
  co_await NextFrame();
  _viewManager->UpdatePanelsForCurrentScene();
  co_await _window->Hide();
  // Input returns only once the curtain has gone, so that no tap lands on a screen still covered.
  _inputController->SetInputEnabled(InputSource::CrossSceneLoader, true);
}

Task<> TDLoaderPresenter::StartLoad() {
  _viewManager->SetShowPanels(false);
  co_await _window->Show();
}

Task<> TDLoaderPresenter::EndLoad() {
  _viewManager->SetShowPanels(true);
  // The panels are brought up to date behind the curtain, before it starts to hide.
  _viewManager->UpdatePanelsForCurrentScene();
  co_await _window->Hide();
}

Task<> TDToWorldLoaderPresenter::StartLoad() { return _window->Show(); }

// Leaves the curtain up; Release takes it down.
Task<> TDToWorldLoaderPresenter::EndLoad() {
  _viewManager->UpdatePanelsForCurrentScene();
  return {};
}

// Left standing, the curtain would come back with the loader and cover whichever look comes next.
void TDToWorldLoaderPresenter::Release() {
  _window->CanvasGroup()->Alpha = 0;
  SetActive(_window, false);
}

}  // namespace bw::UI
