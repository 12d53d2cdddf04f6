/*
 * Presents newly opened features one at a time: a lock rattles and breaks off the icon, and a tap
 * then sends the icon to its place on the home screen, which is revealed as it lands. The places
 * are closed up before the first feature appears. The item index and the current place carry the
 * state from step to step: InitItem sets the place, CloseClick and Land use it, and HideComplete
 * moves the index on, with an explanation page in between if the feature has one. After the last
 * feature the window hides and the tutorials of certain tabs start.
 */
#include "home_ui/mechanics/open_icon_window.h"

#include <algorithm>

#include "engine/events/signal_bus.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/tweens.h"
#include "home_ui/hero/stat_look.h"
#include "home_ui/map/meta_location_panel_service.h"
#include "home_ui/mechanics/mechanic_info_window.h"
#include "home_ui/tabs/meta_tabs.h"
#include "home_ui/tasks/events_list_panel.h"
#include "progression/mechanics/mechanic_info_window_service.h"
#include "state/config/configs_controller.h"
#include "state/config/system_model.h"
#include "state/locale/localization.h"
#include "tutorial/tutorial_signals.h"
#include "ui/kit/kit.h"
#include "ui/sound/audio_clip_type.h"
#include "ui/sound/sound_manager_interface.h"
#include "ui/views/view_ids.h"
#include "ui/views/view_manager.h"

namespace bw::UI {
namespace {

using Game::MechanicType;
using Game::OpenMechanicType;

// The unlocking, in seconds before it is sped up.
constexpr float UnlockSpeed = 1.5f, Beat = 0.1f, BreakAt = 0.9f, BreakSeconds = 0.15f;
// Nine beats of 0.1 end at 0.9, exactly when the lock breaks, so the count, Beat and BreakAt must
// change together.
constexpr int Rattles = 9;
constexpr float RattleDegrees = 15;
// The leaving.
constexpr float WordsLeaveAt = 0.15f, FlightAt = 0.2f, FlightSeconds = 0.25f, ShrinkSeconds = 0.2f;

// The tabs whose opening starts a tutorial.
constexpr std::pair<MetaTabs, const char*> TabTutorials[] = {{MetaTabs::Upgrades, "open_upgrades"},
                                                             {MetaTabs::Equip, "open_shop"}};

}  // namespace

Task<> OpenIconWindow::Show() {
  _parts.button->Clicked.Subscribe(*this, &OpenIconWindow::CloseClick);
  // All features are locked up, and their icons loaded, before the first is presented; otherwise
  // the later ones would already be visible in their places, and PlaceOf would find no picture.
  for (const Game::OpenIconItem& item : Argument) co_await LockUp(item);
  InitItem();
  co_await BaseUIController::Show();
}

// The features are open already; until each has been presented, its place must not show it.
Task<> OpenIconWindow::LockUp(Game::OpenIconItem item) {
  if (item.MetaTab != MetaTabs::None && TabBar()) TabBar()->CloseIcon(item.MetaTab);
  if (item.OpenMechanicType == OpenMechanicType::PlayButton && PlayPanel()) PlayPanel()->HideButton(item.MechanicType);
  // Features that take their picture from their place may have no icon name, and a shared icon is
  // loaded once.
  if (item.Icon.empty() || _icons.contains(item.Icon)) co_return;
  const Sprite* icon = co_await _pictures.Load(Game::MechanicIconAddress(item.Icon));
  _icons.Add(item.Icon, icon);
}

void OpenIconWindow::InitItem() {
  const Game::OpenIconItem& item = Argument.at(_itemIndex);
  _place = PlaceOf(item);
  // A place without a picture leaves the image as it was.
  if (_place.Icon) _parts.openIconImage->Picture = _place.Icon;
  _parts.openIconImage->Grey = true;
  _parts.openText->SetText(Localize(item.Locale));
  // The last feature's flight left this group shrunk and far from the middle, so both are put back
  // before the next.
  _parts.upgradesCanvasGroup->GetNode().SetLocalPosition({});
  _parts.upgradesCanvasGroup->GetNode().SetLocalScale(1);
  SetActive(_parts.vfx, false);
}

// Finds the picture, the target to fly to and the action that reveals the place. Parts may be
// missing: without a target the icon does not fly, and without an action nothing is revealed on
// landing.
OpenIconWindow::Place OpenIconWindow::PlaceOf(const Game::OpenIconItem& item) {
  switch (item.OpenMechanicType) {
    case OpenMechanicType::BottomTabs:
      return {TabBar()->GetIcon(item.MetaTab), TabBar()->GetIconTransform(item.MetaTab),
              [this, tab = item.MetaTab] { TabBar()->OpenIcon(tab); }};
    case OpenMechanicType::Icons: return item.MechanicType == MechanicType::DailyQuest ? PlaceInEventsList() : Place{};
    case OpenMechanicType::Another:
    // These have no spot on the home screen, only the picture that LockUp loaded.
    case OpenMechanicType::Skills: return {.Icon = _icons[item.Icon]};
    case OpenMechanicType::PlayButton: return PlaceOnPlayPanel(item.MechanicType);
  }
  throw std::out_of_range("OpenMechanicType");
}

OpenIconWindow::Place OpenIconWindow::PlaceInEventsList() {
  const auto list = _viewManager->Get<EventsListPanelController>(UiPanel::GameTasks);
  if (!list) return {};
  // The list is hidden when its feature's turn comes, not in LockUp, and the returned action shows
  // it again.
  list->SetShown(false);
  ui::Image& icon = list->GetIcon().GetIcon();
  return {icon.Picture, icon.GetRect(), [list] { list->SetShown(true); }};
}

OpenIconWindow::Place OpenIconWindow::PlaceOnPlayPanel(MechanicType mechanic) {
  const auto panel = PlayPanel();
  if (!panel) return {};
  return {panel->GetMechanicIcon(mechanic), panel->GetMechanicTransform(mechanic), [this, panel, mechanic] {
            panel->ShowButton(mechanic);
            // The level cap comes with the star quests, so its landing also brings out the stars
            // on the islands.
            if (mechanic == MechanicType::LevelCap) _metaLocationPanelService->ShowStars();
          }};
}

// Also called directly by ShowNext, so it first undoes what the last round left: the faded,
// enlarged lock and the content that HideComplete hid behind the explanation page.
void OpenIconWindow::MakeShowAnimation(Sequence& sequence) {
  ui::Image& lock = *_parts.lock;
  _parts.contentCanvas->Alpha = 1;
  lock.Tint = White;
  lock.GetNode().SetLocalScale(1);
  _soundManager->Play(AudioClipType::win);

  sequence.SetTimeScale(UnlockSpeed);
  // The title stays up between features, so it comes in only with the first.
  if (_itemIndex == 0) {
    sequence.Insert(0, tween::Fade(*_parts.titleObject, 1, BreakSeconds).From(0))
        .Insert(0, tween::Scale(_parts.titleObject, 1, BreakSeconds).From({2, 2}));
  }
  for (int rattle = 0; rattle < Rattles; ++rattle) {
    // Swings to 15 degrees on even beats and -15 on odd ones; the ninth, index 8, leaves the lock
    // tilted as it breaks.
    const float degrees = rattle % 2 == 0 ? RattleDegrees : -RattleDegrees;
    sequence.Insert(static_cast<float>(rattle) * Beat, tween::Rotate(lock, degrees, Beat));
  }
  sequence.Insert(BreakAt, tween::Fade(lock, 0, BreakSeconds))
      .Insert(BreakAt, tween::Scale(lock, 1.4f, BreakSeconds))
      .Insert(BreakAt, Pop(_parts.upgradesCanvasGroup))
      .Insert(BreakAt, tween::Fade(*_parts.upgradesCanvasGroup, 1, Beat).From(0.5f))
      .Insert(BreakAt, tween::Fade(*_parts.openText, 1, Beat).From(0))
      .Insert(BreakAt, tween::Fade(*_parts.titleText, 1, Beat).From(0))
      .Insert(BreakAt + Beat, tween::Fade(*_parts.buttonCanvas, 1, Beat).From(0))
      .InsertCallback(BreakAt,
                      [this] {
                        _parts.openIconImage->Grey = false;
                        SetActive(_parts.vfx, true);
                      })
      .InsertCallback(BreakAt + BreakSeconds, [this] { _canClose = true; });
}

void OpenIconWindow::CloseClick() {
  // Taking the flag makes a second tap do nothing until the next feature's lock has broken.
  if (!std::exchange(_canClose, false)) return;
  SetActive(_parts.vfx, false);
  Sequence sequence(*this);
  sequence.Insert(WordsLeaveAt, tween::Fade(*_parts.buttonCanvas, 0, Beat))
      .Insert(WordsLeaveAt, tween::Fade(*_parts.openText, 0, Beat))
      .Insert(WordsLeaveAt, tween::Fade(*_parts.titleText, 0, Beat));
  if (_place.Target) {
    const Rect target = _place.Target->WorldBounds();
    // The group stands at scale 1 here, so the ratio of the widths is the scale to reach: a target
    // 95 wide and an icon 380 wide give 0.25.
    const float scale = target.width / _parts.openIconImage->GetRect().WorldBounds().width;
    sequence.Insert(FlightAt, tween::Move(_parts.upgradesCanvasGroup, target.Center(), FlightSeconds))
        .Insert(FlightAt, tween::Scale(_parts.upgradesCanvasGroup, scale, ShrinkSeconds));
  }
  // Landing is at 0.45 seconds, when the flight ends. It must come before HideComplete, which
  // advances the index that Land still reads.
  sequence.InsertCallback(FlightAt + FlightSeconds, [this] { Land(); }).OnComplete([this] { HideComplete(); });
}

void OpenIconWindow::Land() {
  if (_place.Unlock) _place.Unlock();
  _metaLocationPanelService->OpenMechanic(Argument.at(_itemIndex).MechanicType);
}

void OpenIconWindow::HideComplete() {
  // The index moves on at once, so ShowNext finds the next feature whether it is called directly
  // or when the explanation page closes.
  const MechanicType mechanic = Argument.at(_itemIndex++).MechanicType;
  if (!_configsController->SystemModel().MechanicInfoConfig->GetMechanicInfo(mechanic)) return ShowNext();

  _parts.contentCanvas->Alpha = 0;
  _infoService->ShowPage(mechanic);
  // Set after the page is requested; a page that cannot be filled waits a frame before it closes,
  // which leaves time for this. The handler checks its reference because this window may be gone
  // by then.
  _viewManager->Get<MechanicInfoWindowController>(Window::MechanicInfoWindow)->OnClose =
      [self = Ref<OpenIconWindow>(this)] {
        if (self) self->ShowNext();
      };
}

void OpenIconWindow::ShowNext() {
  // The window stays open between features: only the animation is played again, on a sequence of
  // its own.
  if (_itemIndex == Argument.size()) return FinishShowWindow();
  InitItem();
  Sequence sequence(*this);
  MakeShowAnimation(sequence);
}

void OpenIconWindow::FinishShowWindow() {
  _viewManager->Hide(Window::OpenIconWindow);
  for (const auto& [tab, signal] : TabTutorials) {
    // One signal per tab, however many of the features name it.
    if (std::ranges::count(Argument, tab, &Game::OpenIconItem::MetaTab) == 0) continue;
    // LockUp closes a tab for any feature that names it, but PlaceOf reopens it only for the
    // BottomTabs kind, so it is opened here before its tutorial starts.
    if (TabBar()) TabBar()->OpenIcon(tab);
    _bus->Fire(Game::TutorialStartSignal{signal});
  }
}

Ref<MetaBottomPanelController> OpenIconWindow::TabBar() const {
  return _viewManager->Get<MetaBottomPanelController>(UiPanel::MetaBottomPanel);
}

Ref<PlayButtonController> OpenIconWindow::PlayPanel() const {
  return _viewManager->Get<PlayButtonController>(UiPanel::PlayButton);
}

void BuildOpenIconWindow(OpenIconWindow& view, ui::Builder& ui) {
  // Starts transparent; MakeShowAnimation raises it to full.
  const auto content = ui.Box("Content").Group(0);
  const auto dim = kit::Dim(content, theme::Dimming.WithAlpha(0.96f)).Named("Continue").Tappable();
  const auto title = kit::Ribbon(content, "unlock_title", kit::RibbonColor::Gold).Around(ui::Center, {0, 560}).Group();

  const auto spot = content.Box("Spot").Size(380).Around(ui::Center, {0, 100});
  const auto vfx = spot.Box("Burst").Hidden();
  kit::Rays(vfx, 900);
  vfx.Add<ParticleSystem>("reward_burst", true);
  // Only this group flies. The burst and the lock are its siblings in the spot, so they stay in
  // the middle and are not shrunk with it.
  const auto flyer = spot.Box("Feature").Group();
  const auto words = content.Column({.gap = theme::SmallGap}).Width(960).Around(ui::Center, {0, -330});
  const auto prompt =
      kit::Text(content, "TapToContinue_text", theme::LightBody).Size(960, 80).Around(ui::Center, {0, -690});
  view.Bind({
      .contentCanvas = content,
      .titleObject = title,
      .buttonCanvas = prompt.Group(0),
      .upgradesCanvasGroup = flyer,
      .openIconImage = flyer.Image("icon_gear").Named("Icon").Fill(),
      .lock = spot.Image("icon_lock").Named("Lock").Size(260),
      .vfx = vfx,
      .openText = words.Label("", theme::Banner.Sized(104)).Named("FeatureName"),
      .titleText = kit::Text(words, "unlock_subtitle", theme::LightBody.Sized(48)),
      .button = dim,
  });
}

}  // namespace bw::UI
