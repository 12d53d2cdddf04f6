/*
 * Fades the curtains in layers: the base class handles the whole window and its loading text, and
 * each derived window adds its own contents to the same sequence. `OnStart` makes transparent what
 * the show animation later raises. The places in the cycles of looks and hints live in
 * `LoaderMemory` on the stage root, so a new window carries on where the last one stopped.
 */
#include "ui/loader/transition_windows.h"

#include "engine/scene/stage.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/tweens.h"

namespace bw::UI {
namespace {

constexpr float FadeSeconds = 0.15f;
// The contents fade from 0.1 to 0.25 seconds, and the text starts just as they are done.
constexpr float ContentsAt = 0.1f, TextAt = 0.25f;

// From -1 with three entries it gives 0, 1, 2, 0. An empty list only counts up, as a remainder by
// zero is undefined.
int Advance(int& index, size_t count) { return index = count > 0 ? (index + 1) % static_cast<int>(count) : index + 1; }

}  // namespace

LoaderMemory& LoaderMemory::Current() { return Stage::Root().GetOrAdd<LoaderMemory>(); }

Task<> CrossSceneLoaderWindowBase::Show() {
  // On before the base class starts the animation; `Hide` keeps the reverse order, so that the
  // fade out is seen.
  GetNode().SetActive(true);
  return BaseUIController::Show();
}

Task<> CrossSceneLoaderWindowBase::Hide() {
  co_await BaseUIController::Hide();
  GetNode().SetActive(false);
}

void CrossSceneLoaderWindowBase::OnStart() { CanvasGroup()->Alpha = _loadingText->Tint.a = 0; }

void CrossSceneLoaderWindowBase::MakeShowAnimation(Sequence& sequence) {
  BaseUIController::MakeShowAnimation(sequence);
  sequence.Insert(0, tween::Fade(*CanvasGroup(), 1, FadeSeconds));
  sequence.Insert(TextAt, tween::Fade(*_loadingText, 1, FadeSeconds));
}

void CrossSceneLoaderWindowBase::MakeHideAnimation(Sequence& sequence) {
  BaseUIController::MakeHideAnimation(sequence);
  sequence.Insert(0, tween::Fade(*CanvasGroup(), 0, FadeSeconds));
}

void CrossSceneLoaderWindow::Bind(Parts parts) {
  // The base class fades the label through its own reference, which must be copied before `parts`
  // is moved from.
  _loadingText = parts.loadingText;
  _parts = std::move(parts);
}

void CrossSceneLoaderWindow::OnStart() {
  CrossSceneLoaderWindowBase::OnStart();
  const auto& look = _parts.params.at(Advance(LoaderMemory::Current().ParamIndex, _parts.params.size()));
  _parts.background->Shading = {look.ColorFrom, look.ColorTo, ui::Gradient::Outwards};
  // Cleared here because the show animation fades the icon in later than the window.
  _parts.icon->Tint.a = 0;
  _parts.icon->SetSprite(look.Icon);
  _parts.icon->SetNativeSize();
}

void CrossSceneLoaderWindow::MakeShowAnimation(Sequence& sequence) {
  CrossSceneLoaderWindowBase::MakeShowAnimation(sequence);
  sequence.Insert(ContentsAt, tween::Fade(*_parts.icon, 1, FadeSeconds));
}

void TDLoaderWindow::Bind(Parts parts) {
  _loadingText = parts.loadingText;
  _parts = std::move(parts);
}

void TDLoaderWindow::OnStart() {
  CrossSceneLoaderWindowBase::OnStart();
  _parts.hintsContainer->Alpha = 0;
  const int shown = Advance(LoaderMemory::Current().HintIndex, _parts.hints.size());
  // Switches every hint, not just the chosen one, so whatever the template left on goes off.
  for (int i = 0; i < std::ssize(_parts.hints); ++i) _parts.hints[i]->SetActive(i == shown);
}

void TDLoaderWindow::MakeShowAnimation(Sequence& sequence) {
  CrossSceneLoaderWindowBase::MakeShowAnimation(sequence);
  sequence.Insert(ContentsAt, tween::Fade(*_parts.hintsContainer, 1, FadeSeconds));
}

}  // namespace bw::UI
