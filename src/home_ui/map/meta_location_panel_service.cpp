/*
 * Fills the island list from the configured locations, then answers its events: a drag sends the
 * hero off and hides the play panel, and coming to rest on an open island makes that location
 * current and brings both back. Two indexes are kept apart from the saved current location: the
 * island last scrolled to by code, and the one last selected, which may be locked. List positions
 * and location indexes are used as the same number throughout, so the configured locations must be
 * in index order.
 */
#include "home_ui/map/meta_location_panel_service.h"

#include "engine/ui/tweens.h"
#include "home_ui/hero/meta_hero_component.h"
#include "home_ui/map/meta_location_panel.h"
#include "home_ui/play/play_button_controller.h"
#include "progression/equipment/equip_controller.h"
#include "progression/star_quests/quests_controller.h"
#include "shell/popups/popup_controller.h"
#include "state/config/configs_controller.h"
#include "state/config/configurator.h"
#include "state/locale/localization.h"
#include "state/player/user_controller.h"
#include "state/resources/resource_manager.h"
#include "ui/views/view_manager.h"

namespace bw::UI {
namespace {

// Doubles as "no reveal is waiting" in the saved progress and as a start value that matches no
// island in StateOf.
constexpr int NoLocation = -1;
constexpr float StartPanelFadeSeconds = 0.15f;

bool IsLocked(const Core::LocationData& location) { return location.CompletedWaves == Core::LocationData::Locked; }

// One that opens on a tile shows on that tile's island; one that opens on arrival, on the island before.
int IslandThatOpens(const Game::MechanicUnlockModel& mechanic) {
  // With completed location 3, a feature bound to a tile shows on island 3, and one for any tile
  // on island 2. Location 0 with any tile gives -1, so no island shows it.
  return mechanic.CompletedLocationIndex - (mechanic.CompletedTileIndex == Game::MechanicUnlockModel::AnyTile ? 1 : 0);
}

}  // namespace

// Not a coroutine itself: the resets and subscriptions run at the call, and the caller awaits only
// Build. The flags must be reset because they may still hold what the previous map left.
Task<> MetaLocationPanelService::Init(MetaLocationPanel& view) {
  _view = view;
  _animationState = _heroHidden = false;
  Listen(view);
  ChangeSkin();
  return Build(view);
}

void MetaLocationPanelService::Dispose() {
  _items.clear();
  // The exchange empties the map before the handles are released, so a second call releases
  // nothing twice and the next build loads its icons afresh. The islands hold bare sprite pointers
  // from these handles, hence the items are dropped first.
  for (const auto& [name, handle] : std::exchange(_icons, {})) _resourceManager->ReleaseHandle(handle);
}

void MetaLocationPanelService::Listen(MetaLocationPanel& view) {
  view.ReturnButton->Clicked.Subscribe(view, [this] { ReturnClick(); });
  view.ReturnUpButton->Clicked.Subscribe(view, [this] { ReturnUpClick(); });
  Progress().EquipsData->Equipped.Subscribe(view, [this] { ChangeSkin(); });
  VerticalSnapScroll& list = *view.VerticalSnapScroll;
  list.ItemInterpolationChanged.Subscribe(view,
                                          [this](int index, float value) { _items.at(index)->ChangeAlpha(value); });
  list.ItemSelected.Subscribe(view, [this](int index) { ItemSelected(index); });
  list.StartDrag.Subscribe(view, [this] { StartDrag(); });
}

Task<> MetaLocationPanelService::Build(Scope& map) {
  for (const Core::ConfLocation& location : _configurator->Content().Locations) {
    const std::vector<MechanicForIsland> mechanics = co_await LoadMechanics(map, location.Index);
    auto& island = _view->VerticalSnapScroll->CreateItem<LocationIslandItem>(_view->LocationIslandItem);
    island.GetNode().SetName(Format("Island{0}", location.Index + 1));
    island.Init(StateOf(location), mechanics);
    ui::Button& lock = island.LockClick();
    // The index is copied because the loop's reference ends with each pass, while the handler runs
    // much later.
    lock.Clicked.Subscribe(map, [this, index = location.Index, &lock] { OnLockedClick(index, lock.GetNode()); });
    _items.emplace_back(island);
  }
  // Comes after the loop because the list's handlers look islands up with at(), which throws for
  // one not yet stored.
  co_await _view->VerticalSnapScroll->Init();

  const Core::UserGameData& progress = Progress();
  // A location waiting for its reveal wins over the current one: with 4 waiting and 3 current, the
  // map starts at 4. ScrollTo then records that index, so StarsAnimation later plays on the very
  // island whose stars are prepared here.
  const int index =
      progress.LocationForAnimation != NoLocation ? progress.LocationForAnimation : progress.CurrentLocationIndex;
  _items.at(index)->StarsAnimationPrepare(progress.StarsAnimation);
  ScrollTo(index, true);
  PutHeroOn(*_items.at(index));
}

Task<std::vector<MechanicForIsland>> MetaLocationPanelService::LoadMechanics(Scope&, int locationIndex) {
  std::vector<MechanicForIsland> mechanics;
  for (const Game::MechanicUnlockModel& mechanic : _configsController->SystemModel().MechanicConfig->Configs) {
    const bool isToCome = mechanic.ShowUnlock && !_userController->User().OpenMechanicsData->Contains(mechanic.Type);
    if (!isToCome || IslandThatOpens(mechanic) != locationIndex) continue;
    const std::string& icon = mechanic.Icon;
    // Features may share an icon; the second finds the handle already there and loads nothing. One
    // without an icon name is still listed, with a null sprite.
    if (!icon.empty() && !_icons.contains(icon)) {
      _icons.emplace(icon, co_await _resourceManager->LoadAssetWithHandle<Sprite>("MechanicIcons/" + icon + ".png"));
    }
    mechanics.push_back({mechanic, icon.empty() ? nullptr : _icons.at(icon).Result<Sprite>()});
  }
  co_return mechanics;
}

LocationIslandItem::State MetaLocationPanelService::StateOf(const Core::ConfLocation& location) const {
  const Core::UserGameData& progress = Progress();
  // Takes the last unlocked entry in saved order: with 0 and 1 open and 2 locked it is 1. If all
  // are locked it stays -1, and no island counts as the last open one.
  int lastOpen = NoLocation;
  for (const auto& saved : progress.LocationsData) {
    if (!IsLocked(*saved)) lastOpen = saved->Index;
  }
  const auto quests = _questsController->GetQuestsByLocationIndex(location.Index);
  return {.Location = location,
          .Picture = _resourceManager->GetSpriteByName(location.IslandKey, Core::ResourceGroup::meta_islands),
          .IsClosed = IsLocked(*progress.GetLocationByIndex(location.Index)),
          .IsLastOpen = location.Index == lastOpen,
          .Percent = progress.MaxPercentPassed,
          .CompletedQuests = static_cast<int>(std::ranges::count_if(quests, &Game::QuestData::IsCompleted)),
          .QuestsStarted = _questsController->IsShowQuests()};
}

void MetaLocationPanelService::ItemSelected(int index) {
  Core::UserGameData& progress = Progress();
  // While a reveal runs or waits, the list's own movement must not change the player's current
  // location.
  if (_animationState || progress.LocationForAnimation != NoLocation) return;
  _selectedIndex = index;
  // A locked island is remembered, so that its lock answers taps, but it never becomes the current
  // location. The play panel and the hero stay as the drag left them.
  if (IsLocked(*progress.LocationsData.at(index))) return SetActive(_view->ReturnButton, true);

  // Must be set before HeroAnimation, which finds the island to land on through this index.
  progress.CurrentLocationIndex = index;
  if (_heroHidden) HeroAnimation();
  ShowStartPanel(true);
  // With 3 as the highest completed location, islands 0 to 3 offer the way up, but 4, the
  // frontier, does not.
  if (!progress.IsLastLocation(index) && index <= progress.MaxCompletedLocationIndex) {
    SetActive(_view->ReturnUpButton, true);
  }
}

void MetaLocationPanelService::StartDrag() {
  _view->HideButtons();
  if (!GetStartPanel()) return;
  ShowStartPanel(false);
  // The check keeps him from jumping out again when a drag starts from a locked island, where he
  // has not landed.
  if (!_heroHidden) HeroJumpOut();
}

void MetaLocationPanelService::ShowStartPanel(bool shown) {
  const Ref<PlayButtonController> panel = GetStartPanel();
  if (!panel) return;
  if (shown) panel->TranslateTerms();
  tween::Fade(*panel->CanvasGroup(), shown ? 1 : 0, StartPanelFadeSeconds);
  // Touches switch at once, not with the fade, so a panel that is fading out can no longer be
  // pressed.
  panel->CanvasGroup()->BlocksTouches = shown;
}

void MetaLocationPanelService::ReturnClick() {
  _view->VerticalSnapScroll->SnapToIndex(Progress().MaxCompletedLocationIndex + 1, false, true);
  SetActive(_view->ReturnButton, false);
}

void MetaLocationPanelService::ReturnUpClick() {
  const Core::UserGameData& progress = Progress();
  const bool isAllWon = progress.LastLocationCompleted || progress.IsAllLocationsCompleted();
  HeroJumpOut();
  // The frontier is the island after the highest completed one: 3 leads to 4. Once all are won
  // there is no next island, so it stays at the highest. The hero jumps out first because
  // ItemSelected lands him only when he is hidden.
  _view->VerticalSnapScroll->SnapToIndex(progress.MaxCompletedLocationIndex + (isAllWon ? 0 : 1), false, true);
  SetActive(_view->ReturnUpButton, false);
}

void MetaLocationPanelService::OnLockedClick(int worldNumber, const Node& lock) {
  // Only the island at rest answers. The text receives the index counted from zero, which is the
  // number of the island before when counting from one: index 4 belongs to Island5 and passes 4.
  if (worldNumber == _selectedIndex)
    _popupController->ShowTextPopupAbout(Localize("LocationUnlock_text", worldNumber), lock);
}

void MetaLocationPanelService::SetAnimationState(bool value) {
  _animationState = value;
  // The island is looked up anew on each call, so the current location must be the same when the
  // state is switched on and off.
  CurrentIsland().AnimationState(value);
}

void MetaLocationPanelService::ScrollTo(int index, bool instant) {
  // Only this method sets it; a swipe by the player does not change where StarsAnimation plays.
  _currentIndex = index;
  _view->VerticalSnapScroll->SnapToIndex(index, instant);
}

void MetaLocationPanelService::HeroJumpOut() {
  _view->HeroComponent->SetAnimation("location_1", false);
  _heroHidden = true;
}

void MetaLocationPanelService::HeroAnimation() {
  PutHeroOn(CurrentIsland());
  _view->HeroComponent->SetAnimation("location_2", true);
  _heroHidden = false;
}

void MetaLocationPanelService::PutHeroOn(const LocationIslandItem& island) {
  Node& hero = _view->HeroComponent->GetNode();
  hero.SetParent(island.HeroTransform(), Node::Keep::LocalPose);
  // Reparenting keeps the local pose, offset included, so the offset is cleared to stand him
  // exactly on the island's hero point.
  hero.SetLocalPosition({});
}

void MetaLocationPanelService::ChangeSkin() { _view->HeroComponent->SetSkin(_equipController->GetCurrentSkin()); }

Ref<PlayButtonController> MetaLocationPanelService::GetStartPanel() const {
  return _viewManager->Get<PlayButtonController>(UiPanel::PlayButton);
}

void MetaLocationPanelService::ShowStars() {
  for (const auto& island : _items) island->ShowStars();
}

void MetaLocationPanelService::OpenMechanic(Game::MechanicType mechanic) {
  for (const auto& island : _items) island->OpenMechanic(mechanic);
}

LocationIslandItem& MetaLocationPanelService::CurrentIsland() const {
  return *_items.at(Progress().CurrentLocationIndex);
}

Core::UserGameData& MetaLocationPanelService::Progress() const { return *_userController->User().GameData; }

}  // namespace bw::UI
