/*
 * Makes the controls that the settings views share and connects them to the player's record, the
 * sound, the device and the language. BuildSettingsControls creates the controls, and Wire, called
 * after it, gives them their behaviour. CopiedNotice works apart from these: it writes the
 * clipboard and plays a label's short rise and fade.
 */
#include "home_ui/settings/player_settings.h"

#include "engine/core/format.h"
#include "engine/platform/device.h"
#include "engine/platform/lifecycle.h"
#include "engine/platform/settings.h"
#include "engine/ui/tweens.h"
#include "home_ui/settings/settings_panels.h"
#include "net/soft_update/soft_update_controller.h"
#include "services/analytics/statistic_data.h"
#include "state/locale/locale_controller.h"
#include "state/player/user_controller.h"
#include "state/player/user_data.h"
#include "ui/kit/floating.h"
#include "ui/kit/kit.h"
#include "ui/sound/sound_manager_interface.h"

namespace bw::UI {
namespace {

// The text takes the spare width, so what a caller adds to the returned row, such as a toggle,
// stands at its far end.
ui::Builder SettingRow(ui::Builder parent, std::string_view icon, const char* term) {
  const auto row = parent.Row({.gap = theme::Gap}).Height(130);
  row.Image(icon).Size(88);
  kit::Text(row, term, theme::Heading.Aligned(ui::Left).Wrapped(false)).Grow();
  return row;
}

}  // namespace

void CopiedNotice::Copy(const std::string& text, const Node& source) {
  constexpr float Rise = 50, Seconds = 1, FadeSeconds = 0.3f;
  if (_copiedSequence) return;
  _device->SetClipboard(text);

  // The notice rises from above what was copied, or from the nearest place in the settings where its way hides nothing
  // that they show, so that it never hides the words it speaks of nor the buttons beside them.
  auto& label = GetNode().Get<ui::Label>();
  auto& rect = GetNode().Get<ui::RectTransform>();
  const Node& parent = *GetNode().Parent();
  // The rise is in the parent's units, while the bounds below are in world units. Subtracting two
  // converted points leaves only the scale: in a parent drawn at half size, 50 becomes 25.
  const float rise = (parent.ToWorld({0, Rise}) - parent.ToWorld({0, 0})).y;
  const Rect copied = source.Get<ui::RectTransform>().WorldBounds();
  const Rect notice = rect.WorldBounds();
  // Puts the middle of the notice's lower edge on the middle of the copied text's upper edge. With
  // the text's at (300, 200) and the notice's at (250, 120), it moves by (50, 80).
  GetNode().SetPosition(GetNode().Position() + Vec2{copied.Center().x, copied.Max().y} -
                        Vec2{notice.Center().x, notice.y});
  ui::RectTransform::RebuildLayouts();
  // Measures the drawn words, not the whole label, and falls back to the label's box when there is
  // no ink to measure. The layouts are rebuilt before this so that the measure is current.
  const Rect from = label.GetNode().WorldTransform().Bounds(label.Ink().value_or(rect.Bounds()));
  // The area includes the way up: ink 40 high with a rise of 50 asks for room 90 high.
  kit::Float(GetNode(), {.Area = Rect{from.x, from.y, from.width, from.height + rise},
                         .Within = parent.Get<ui::RectTransform>().WorldBounds(),
                         .Target = copied,
                         .GoesByItself = true});
  // Fades in from 0 to 0.3 seconds, rises from 0 to 1 and fades out from 0.7 to 1. The move is
  // relative, so it has to start after Float has settled the place.
  _copiedSequence = Sequence(*this);
  _copiedSequence.Insert(0, tween::Fade(label, 1, FadeSeconds))
      .Insert(0, tween::LocalMoveY(label, Rise, Seconds).Relative())
      .Insert(Seconds - FadeSeconds, tween::Fade(label, 0, FadeSeconds))
      .OnComplete([&rect] { rect.Touchable = false; });
}

void PlayerSettings::Wire(Scope& owner, const SettingsControls& controls) {
  // Holds the controls by value, because the clicks call it long after Wire has returned.
  const auto showSwitches = [this, controls] {
    controls.Sound->SetOn(_userController->User().IsActiveMusic);
    controls.Vibration->SetOn(_userController->User().IsActiveVibration());
  };
  const auto onFlip = [&](const kit::ToggleView& toggle, std::function<void()> flip) {
    // After a flip both switches are set from the player's record again, so they show what is
    // stored and not what the tap assumed.
    toggle.GetNode().Get<ui::Button>().Clicked.Subscribe(owner, [flip, showSwitches] {
      flip();
      showSwitches();
    });
  };
  onFlip(*controls.Sound, [this] { _soundManager->ToggleSound(); });
  onFlip(*controls.Vibration, [this] { ToggleVibration(); });
  showSwitches();

  controls.TermsButton->Clicked.Subscribe(owner, [this] { _device->OpenUrl(_settings->TermsUrl); });
  controls.PrivacyButton->Clicked.Subscribe(owner, [this] { _device->OpenUrl(_settings->PrivacyUrl); });
  controls.DiscordButton->Clicked.Subscribe(owner, [this] { _device->OpenUrl(_settings->CommunityUrl); });
  // Copies the bare id, not the label's text, which MetaPauseService puts into a localized phrase.
  // The label only tells the notice where to appear.
  controls.UserIdButton->Clicked.Subscribe(
      owner, [this, controls] { controls.CopiedText->Copy(UserId(), controls.UserIdText->GetNode()); });
}

// The record saves itself on this change.
void PlayerSettings::ToggleVibration() {
  Core::UserData& user = _userController->User();
  user.SetIsActiveVibration(!user.IsActiveVibration());
}

// The code is taken by value, as it must last across the wait. Views are retranslated only
// afterwards, when the new language is in place.
Task<> PlayerSettings::ChangeLanguage(std::string code) {
  co_await _localeController->SetStartLanguage(std::move(code));
  LanguagePanel::UpdateLocale();
}

std::string PlayerSettings::LanguageCode() const {
  return _localeController->GetLanguageCode(_localeController->CurrentLanguage);
}

std::string PlayerSettings::UserId() const { return _userController->User().StatisticData->UserId; }

std::string PlayerSettings::Version() const {
  return Format("{0}:{1}", _lifecycle->Version(), Core::SoftUpdateController::GetSoftUpdateVersion());
}

SettingsControls BuildSettingsControls(ui::Builder column) {
  SettingsControls controls;
  const auto switches = kit::Panel(column, kit::Surface::Inset);
  controls.Sound = kit::Toggle(SettingRow(switches, "icon_sound", "RunSound_text")).Named("Sound");
  controls.Vibration = kit::Toggle(SettingRow(switches, "icon_vibration", "RunVibration_text")).Named("Vibration");
  // This row is not kept in the controls: BuildMetaPausePanel finds it by its name to add the
  // language button.
  SettingRow(switches, "icon_globe", "settings_language").Named("LanguageRow");

  controls.DiscordButton = kit::Button(column.Row(), "settings_community", kit::Purple).Named("Community").Grow();
  const auto links = column.Row({.gap = theme::Gap});
  controls.PrivacyButton = kit::Button(links, "settings_privacy", kit::Quiet).Named("Privacy").Grow();
  controls.TermsButton = kit::Button(links, "settings_terms", kit::Quiet).Named("Terms").Grow();

  const auto identity = column.Row({.gap = theme::Gap});
  controls.UserIdText = identity.Label("", theme::Caption.Aligned(ui::Left).WholeWords()).Named("UserId").Grow();
  controls.UserIdButton = kit::IconButton(identity, "icon_copy", kit::Blue).Named("CopyUserId");
  controls.VersionText = kit::Text(column, {}, theme::Caption.WholeWords()).Named("Version");
  // Starts at alpha 0, so it is unseen until Copy fades it in.
  const auto copied = kit::Text(column, "settings_copied", theme::Subtitle.Colored(theme::Lime.WithAlpha(0)));
  // No wider than the room beside the id and the version, so that it stands by what it speaks of in every language,
  // its words shrunk to fit where they are long.
  controls.CopiedText = copied.Named("Copied").Size(330, 80).Around(ui::Bottom).Add<CopiedNotice>();
  return controls;
}

}  // namespace bw::UI
