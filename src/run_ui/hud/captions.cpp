/*
 * Fills the HUD's one-line captions: the round counter and the hits follow values of the current
 * run through subscriptions, while the version is written once at each Show. The Build functions
 * lay out the labels and bind them, which has to happen before a panel writes its text.
 */
#include "run_ui/hud/captions.h"

#include "abilities/characters/character_controller.h"
#include "abilities/characters/character_data.h"
#include "net/soft_update/soft_update_controller.h"
#include "run_ui/current_run.h"
#include "shell/util/numbers.h"
#include "shell/version_origin.h"
#include "state/locale/localization.h"
#include "ui/kit/kit.h"

namespace bw::UI {

Task<> CoreProgressBar::Show() {
  Game::LevelData& level = CurrentRun()->LevelData();
  // The limit is copied when the panel is shown; only the round number comes with each event.
  level.BattleContext.RoundsComplete.Subscribe(*this, [this, limit = level.CoreModel->RoundsLimit](int round) {
    const Core::DigitExtensions::OfMaximum rounds(static_cast<float>(round), static_cast<float>(limit));
    _text->SetText(Format("{0} {1}", Localize("Round_title"), rounds.Text("/")));
  });
  // Index 0 is the one that StatPanel takes for itself.
  GetNode().SetSiblingIndex(1);
  return BaseUIController::Show();
}

void HitsPanel::PrepareLinks() {
  BaseUIController::PrepareLinks();
  CurrentRun()->LevelData().LevelState.Character->Data().HitsCount.Subscribe(*this, &HitsPanel::HitsChanged);
}

void HitsPanel::HitsChanged(int hits) {
  _text->SetText(Format("{0} {1}", Localize("Hits_title"), hits));
  // With no hits the caption is hidden, so a count that falls back to zero makes it disappear.
  SetActive(_text, hits > 0);
  // Hits can come faster than the 0.2 seconds of the pop. The running tween is killed, so that two
  // do not pull at the scale, and the new one starts again from 1.25.
  tween::KillOf(_text->GetNode());
  tween::Scale(_text, 1, 0.2f).From({1.25f, 1.25f});
}

Task<> VersionPanel::Show() {
  _text->SetText(Format("{0}:{1}", Core::VersionOrigin::GetStringAppVersion(),
                        Core::SoftUpdateController::GetSoftUpdateVersion()));
  return BaseUIController::Show();
}

void BuildRoundCounter(CoreProgressBar& view, ui::Builder& ui) {
  const auto plate = ui.Image("kit_pill").Named("Rounds").Size(420, 84).At(ui::Top, {0, -46});
  plate.Image("icon_clock").Size(92).Around(ui::Left, {20, 0});
  // The left inset of 72 leaves room for the clock that sits on the plate's end.
  view.Bind(plate.Label("", theme::Number).Fill({72, 8, 28, 8}));
}

// It grows to the right of a margin and pops from its left end, so that no count and no language takes it to the edge.
void BuildHitsPanel(HitsPanel& view, ui::Builder& ui) {
  const ui::TextStyle style = theme::Title.Colored(theme::Gold).Aligned(ui::Left);
  const auto text = ui.Label("", style).Named("Hits").Size(320, 100);
  view.Bind(text.At(ui::TopLeft, {theme::Margin + theme::Gap, -200}).Rotate(6));
}

void BuildVersionPanel(VersionPanel& view, ui::Builder& ui) {
  const ui::TextStyle style =
      theme::LightCaption.Sized(22).Colored(theme::Mist.WithAlpha(0.6f)).Aligned(ui::Right).WholeWords();
  view.Bind(ui.Label("", style).Named("Version").Size(300, 28).At(ui::BottomRight, {-48, 2}));
}

}  // namespace bw::UI
