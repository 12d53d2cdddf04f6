// Runs the island map: builds an island for each location, and makes the one that the list comes to rest on the place
// of the next run, unless it is locked. It outlives the map, and serves the next.
#pragma once

#include <map>

#include "engine/assets/load_handle.h"
#include "engine/core/inject.h"
#include "home_ui/map/location_island_item.h"

namespace bw::Core {
class IConfigsController;
class IConfigurator;
class IResourceManager;
class IUserController;
class PopupController;
struct UserGameData;
}  // namespace bw::Core

namespace bw::Game {
class EquipController;
class IQuestsController;
}  // namespace bw::Game

namespace bw::UI {

class IViewManager;
class MetaLocationPanel;
class PlayButtonController;

class MetaLocationPanelService final : public Scoped {
 public:
  Task<> Init(MetaLocationPanel& view);
  void Dispose();

  // For the home scene's reveals. While the animation state is on, the list selects nothing.
  void SetAnimationState(bool value);
  const std::vector<Ref<LocationIslandItem>>& Items() const { return _items; }
  void ScrollTo(int index, bool instant);
  void HeroJumpOut();
  // He lands on the current location.
  void HeroAnimation();
  void PlayOpenAnimation() { CurrentIsland().PlayOpenAnimation(); }
  // On the island last scrolled to.
  Sequence StarsAnimation(int starsCount) { return _items.at(_currentIndex)->StarsAnimation(starsCount); }
  // Empty while it is not up.
  Ref<PlayButtonController> GetStartPanel() const;

  // For the window that presents new features.
  void ShowStars();
  void OpenMechanic(Game::MechanicType mechanic);

 private:
  Task<> Build(Scope& map);
  void Listen(MetaLocationPanel& view);
  Task<std::vector<MechanicForIsland>> LoadMechanics(Scope& map, int locationIndex);
  LocationIslandItem::State StateOf(const Core::ConfLocation& location) const;
  void ItemSelected(int index);
  void StartDrag();
  void ShowStartPanel(bool shown);
  void ReturnClick();
  void ReturnUpClick();
  void OnLockedClick(int worldNumber, const Node& lock);
  void ChangeSkin();
  void PutHeroOn(const LocationIslandItem& island);
  LocationIslandItem& CurrentIsland() const;
  Core::UserGameData& Progress() const;

  Inject<Core::IConfigurator> _configurator;
  Inject<Core::IConfigsController> _configsController;
  Inject<Core::IUserController> _userController;
  Inject<Core::IResourceManager> _resourceManager;
  Inject<Core::PopupController> _popupController;
  Inject<IViewManager> _viewManager;
  Inject<Game::EquipController> _equipController;
  Inject<Game::IQuestsController> _questsController;

  Ref<MetaLocationPanel> _view;
  // By location.
  std::vector<Ref<LocationIslandItem>> _items;
  // By the name of the icon.
  std::map<std::string, LoadHandle> _icons;
  bool _animationState = false, _heroHidden = false;
  int _currentIndex = 0, _selectedIndex = 0;
};

}  // namespace bw::UI
