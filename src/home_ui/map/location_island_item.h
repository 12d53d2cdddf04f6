// One island of the map: its picture, name, lock and stars, and the features that it will open.
#pragma once

#include <span>

#include "engine/core/inject.h"
#include "engine/rig/rig.h"
#include "engine/tween/tween.h"
#include "engine/ui/builder.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "progression/mechanics/mechanic_records.h"
#include "state/config/conf_content.h"
#include "ui/kit/displays.h"

namespace bw::Core {
class LocaleController;
}

namespace bw::UI {

// The island's name and, on the one being played towards, the best share of its path.
class LocationNamePanel final : public Component {
 public:
  struct Parts {
    Ref<ui::Label> text;
    Ref<ui::CanvasGroup> name, tiles;
    Ref<ui::Label> tilesText;
  };

  explicit LocationNamePanel(Parts parts) : _parts(std::move(parts)) {}

  void Init(const std::string& locationKey, bool isLastOpenLocation, int percent);
  void ChangeAlpha(float value) { _parts.name->Alpha = _parts.tiles->Alpha = value; }
  void AnimationState(bool value) { SetActive(_parts.tiles, value && _showsTiles); }
  // Makes the ribbon as small as it must be to pass between what stands beside it, `gap` (in the world) away from each.
  void PassBetween(std::span<const Rect> beside, float gap);

 private:
  Inject<Core::LocaleController> _localeController;
  Parts _parts;
  bool _showsTiles = false;
};

// The scale, at most 1 and never so small that the name no longer reads, at which a ribbon whose area at scale 1 is
// `area` (in the world, scaled about its middle) passes between the areas of `beside` that share its height, `gap` away
// from each: those wholly above or below it take no room, and one on the left of its middle bounds its left end, one on
// the right its right end.
float ScaleToPassBetween(Rect area, std::span<const Rect> beside, float gap);

struct MechanicForIsland {
  Game::MechanicUnlockModel Mechanic;
  const Sprite* Icon = nullptr;
};

class IslandMechanicIcon final : public Component {
 public:
  void Init(const MechanicForIsland& mechanic);

  Event<> OnClick;
  Game::MechanicUnlockModel MechanicUnlockModel;
};

class LocationIslandItem final : public Component, public ui::IPointerClickHandler {
 public:
  struct Star {
    Ref<Node> object, animation;
  };
  struct Parts {
    Ref<ui::Image> islandImage;
    Ref<Node> heroTransform;
    Ref<LocationNamePanel> locationNamePanel;
    Ref<ui::Button> lockClick;
    Ref<Rig> lock;
    Ref<ui::CanvasGroup> starsObject;
    std::vector<Star> stars;
    Ref<ui::CanvasGroup> mechanics;
    Prefab icon;
    Ref<kit::TooltipView> toolTip;
    Ref<ui::Label> header, description;
  };
  struct State {
    Core::ConfLocation Location;
    const Sprite* Picture = nullptr;
    bool IsClosed = false, IsLastOpen = false;
    int Percent = 0;
    int CompletedQuests = 0;
    bool QuestsStarted = false;
  };

  void Bind(Parts parts) { _parts = std::move(parts); }
  void Init(State state, const std::vector<MechanicForIsland>& mechanics);

  Node& HeroTransform() const { return *_parts.heroTransform; }
  ui::Button& LockClick() const { return *_parts.lockClick; }
  LocationNamePanel& NamePanel() const { return *_parts.locationNamePanel; }

  // By its nearness to the map's focus, from 0 to 1.
  void ChangeAlpha(float value);
  // For when the star quests open.
  void ShowStars();
  void OpenMechanic(Game::MechanicType mechanic);

  // While it is being revealed, it looks locked again.
  void AnimationState(bool value);
  void PlayOpenAnimation() { _parts.lock->Play("unlock"); }
  // Puts out that many of its lit stars, and lights them again one by one.
  void StarsAnimationPrepare(int stars);
  Sequence StarsAnimation(int stars);

  void OnPointerClick(const ui::PointerEvent&) override { SetActive(_parts.toolTip, false); }

 private:
  void CheckStars();
  void SetStarsAlpha(float value);
  void MechanicClick(const IslandMechanicIcon& icon);
  std::string UnlockLine(const Game::MechanicUnlockModel& mechanic) const;

  Parts _parts;
  State _state;
  std::map<Game::MechanicType, Ref<IslandMechanicIcon>> _icons;
};

inline constexpr float IslandItemHeight = 900;

void BuildIslandItem(LocationIslandItem& view, ui::Builder& ui);

}  // namespace bw::UI
