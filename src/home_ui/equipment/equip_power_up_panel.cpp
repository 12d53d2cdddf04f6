/*
 * Plays a short toast in which the power label runs from the old value to the new one while the
 * change beside it shrinks to zero. PowerUpToast builds the row and binds its nodes to the
 * component, and Show then restarts the whole animation on those nodes. One sequence belongs to
 * the panel, so a new call replaces a run that is still going.
 */
#include "home_ui/equipment/equip_power_up_panel.h"

#include "engine/ui/tweens.h"
#include "home_ui/hero/stat_look.h"
#include "shell/util/numbers.h"
#include "ui/kit/kit.h"

namespace bw::UI {
namespace {

constexpr float FadeSeconds = 0.1f, CountSeconds = 0.8f, LeaveAt = 1.5f;

// The formatter shortens only what is positive.
std::string Whole(float value) {
  // The sign is taken after rounding, so -0.2 reads "0" and not "-0", while -12.7 becomes "-" and
  // the formatted 13.
  const int whole = RoundToInt(value);
  return (whole < 0 ? "-" : "") + Core::DigitExtensions::FormatNumber(std::abs(whole));
}

}  // namespace

void EquipPowerUpPanel::Show(float oldPower, float newPower) {
  // An earlier run would go on writing to the same labels and canvas group, so it has to end
  // first.
  _statSeq.Kill();
  const float change = newPower - oldPower;
  // `done` runs from 0 to 1. From 100 to 150, halfway shows 125 with 25 left to add, and the end
  // shows 150 and 0. The two powers are captured by value because the tween calls this after Show
  // has returned.
  const auto count = [this, oldPower, change](float done) {
    _parts.powerUpText->SetText(Whole(oldPower + change * done));
    _parts.changeText->SetText(Whole(change * (1 - done)));
  };
  // Counting starts after the fade, so without this call the fade would show the texts of the
  // previous run.
  count(0);
  // A run killed in the middle of its pop can leave the label at another scale.
  _parts.powerUpText->GetNode().SetLocalScale(1);
  _parts.changeText->Tint = change > 0 ? theme::Lime : theme::Coral;
  SetActive(_parts.arrowUp, change > 0);
  SetActive(_parts.arrowDown, change <= 0);

  _statSeq = Sequence(*this);
  _statSeq.Append(tween::Fade(*_parts.canvasGroup, 1, FadeSeconds).From(0))
      .Append(tween::Progress(*this, CountSeconds, count))
      .Append(Pop(_parts.powerUpText))
      .Insert(LeaveAt, tween::Fade(*_parts.canvasGroup, 0, FadeSeconds));
}

ui::Builder PowerUpToast(ui::Builder parent) {
  const auto toast = kit::PanelRow(parent, kit::Surface::Plate).Named("PowerUp").Size(640, 170).Group(0);
  toast.Image("icon_power").Size(100);
  // Braced initialisers run in written order, so this is also the order in which the children are
  // created. It must follow the order of the fields in Parts.
  toast.Add<EquipPowerUpPanel>().Bind({
      .canvasGroup = toast,
      .powerUpText = toast.Label("", theme::Title.Colored(theme::Gold)).Named("Power"),
      .arrowUp = toast.Image("icon_arrow_up").Size(64),
      .arrowDown = toast.Image("icon_arrow_down").Size(64),
      .changeText = toast.Label("", theme::Subtitle),
  });
  return toast;
}

}  // namespace bw::UI
