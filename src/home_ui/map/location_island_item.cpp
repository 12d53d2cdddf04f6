/*
 * Builds and runs one island: its picture, lock, name, quest stars and the icons of what it
 * unlocks. BuildIslandItem binds the parts, Init stores the state and sets them from it, and later
 * calls switch or fade single parts. The stars and the share of passed tiles have nearly the same
 * place, so the last open island shows its tiles until it is complete, and stars only after that.
 * New stars take two calls with the same count: StarsAnimationPrepare hides them and
 * StarsAnimation lights them one by one.
 */
#include "home_ui/map/location_island_item.h"

#include <span>

#include "engine/particles/particle_system.h"
#include "shell/tweens/ready_to_use_animations.h"
#include "state/locale/locale_controller.h"
#include "state/locale/localization.h"
#include "state/locale/localized_label.h"
#include "ui/kit/kit.h"

namespace bw::UI {
namespace {

constexpr int StarsPerIsland = 3;
constexpr float MinAlpha = 0.9f;
constexpr float StarInterval = 0.15f;
// Smaller than this, a name would no longer read; no shape of the game comes near it.
constexpr float SmallestName = 0.6f;

}  // namespace

// Measures from the middle of `area`, about which it is to shrink, to the nearest edge on either
// side. With an area 200 wide centred at 100, an edge at 20 on the left and a gap of 10, the room
// is 70 of 100 and the scale 0.7.
float ScaleToPassBetween(Rect area, std::span<const Rect> beside, float gap) {
  const float middle = area.Center().x;
  float room = area.width / 2;
  for (const Rect other : beside) {
    // What lies wholly above or below cannot be in the way.
    if (other.y >= area.Max().y || other.Max().y <= area.y) continue;
    room = std::min(room, other.Center().x < middle ? middle - other.Max().x - gap : other.x - gap - middle);
  }
  // The room is negative if something covers the middle, and the clamp then gives the smallest
  // scale.
  return std::clamp(room / (area.width / 2), SmallestName, 1.f);
}

void LocationNamePanel::PassBetween(std::span<const Rect> beside, float gap) {
  Node& ribbon = _parts.name->GetNode();
  const float scale = ribbon.LocalScale().x;
  if (scale <= 0) return;
  const Rect now = ribbon.Get<ui::RectTransform>().WorldBounds();
  // The bounds include the present scale, so dividing by it gives the full size: 592 at 0.8 is
  // 740. Without this, a ribbon already shrunk would be judged by its small size and grow back.
  const Vec2 whole = Vec2{now.width, now.height} * (1 / scale);
  const Rect area{now.Center().x - whole.x / 2, now.Center().y - whole.y / 2, whole.x, whole.y};
  if (const float fit = ScaleToPassBetween(area, beside, gap); fit != scale) ribbon.SetLocalScale(fit);
}

void LocationNamePanel::Init(const std::string& locationKey, bool isLastOpenLocation, int percent) {
  ChangeAlpha(0);
  _parts.text->GetNode().Add<Core::LocalizedLabel>(locationKey);
  _showsTiles = isLastOpenLocation && percent != 100;
  SetActive(_parts.tiles, _showsTiles);
  if (!_showsTiles) return;
  const auto write = [this, percent] {
    _parts.tilesText->SetText(Format("{0} {1}%", Localize("TilesPassed_text"), percent));
  };
  write();
  _localeController->OnLocaleChanged.Subscribe(*this, write);
}

void IslandMechanicIcon::Init(const MechanicForIsland& mechanic) {
  MechanicUnlockModel = mechanic.Mechanic;
  GetNode().SetName("Unlocks" + EnumName(MechanicUnlockModel.Type));
  GetNode().Get<ui::Image>().Picture = mechanic.Icon;
  GetNode().Get<ui::Button>().Clicked.Subscribe(*this, [this] { OnClick(); });
}

void LocationIslandItem::Init(State state, const std::vector<MechanicForIsland>& mechanics) {
  _state = std::move(state);
  _parts.islandImage->Picture = _state.Picture;
  _parts.islandImage->SetNativeSize();
  SetActive(_parts.lockClick, _state.IsClosed);
  for (const MechanicForIsland& mechanic : mechanics) {
    auto& icon = _parts.icon.Instantiate<IslandMechanicIcon>(_parts.mechanics->GetNode());
    icon.Init(mechanic);
    icon.OnClick.Subscribe(icon, [this, &icon] { MechanicClick(icon); });
    // Keyed by type for OpenMechanic, so the mechanics of one island must differ in type.
    _icons[mechanic.Mechanic.Type] = icon;
  }
  SetActive(_parts.mechanics, !_icons.empty());
  CheckStars();
  _parts.locationNamePanel->Init(_state.Location.NameKey, _state.IsLastOpen, _state.Percent);
}

void LocationIslandItem::CheckStars() {
  if ((_state.IsLastOpen && _state.Percent != 100) || !_state.QuestsStarted || _state.IsClosed) return;
  SetActive(_parts.starsObject, true);
  // Lights stars but puts none out. CompletedQuests must not exceed the three stars built, as `at`
  // throws beyond them.
  for (int i = 0; i < _state.CompletedQuests; ++i) SetActive(_parts.stars.at(i).object, true);
}

void LocationIslandItem::SetStarsAlpha(float value) {
  if (!_state.IsLastOpen && _state.QuestsStarted && !_state.IsClosed) _parts.starsObject->Alpha = value;
}

void LocationIslandItem::ShowStars() {
  _state.QuestsStarted = true;
  CheckStars();
  SetStarsAlpha(1);
}

void LocationIslandItem::ChangeAlpha(float value) {
  _parts.locationNamePanel->ChangeAlpha(value);
  _parts.lock->Tint.a = value;
  _parts.islandImage->Tint.a = Lerp(MinAlpha, 1.f, value);
  _parts.mechanics->Alpha = value;
  SetStarsAlpha(value);
}

void LocationIslandItem::OpenMechanic(Game::MechanicType mechanic) {
  // Taking the entry out makes a second call for the same mechanic do nothing, and lets the row be
  // hidden with its last icon.
  const auto icon = _icons.extract(mechanic);
  if (!icon) return;
  SetActive(icon.mapped(), false);
  if (_icons.empty()) SetActive(_parts.mechanics, false);
}

// True shows the lock and hides the icons; false does the reverse, but brings the icons back only
// if any are left.
void LocationIslandItem::AnimationState(bool value) {
  SetActive(_parts.lockClick, value);
  _parts.locationNamePanel->AnimationState(!value);
  SetActive(_parts.mechanics, !value && !_icons.empty());
  _parts.mechanics->Alpha = value ? 0 : 1;
}

void LocationIslandItem::StarsAnimationPrepare(int stars) {
  for (auto star = _parts.stars.rbegin(); star != _parts.stars.rend(); ++star) {
    // Counts down only on lit stars, from the last one back. With three lit and `stars` at 2, the
    // third and second go out and the first stays.
    if (star->object->ActiveSelf() && stars-- > 0) SetActive(star->object, false);
  }
}

Sequence LocationIslandItem::StarsAnimation(int stars) {
  Sequence sequence(*this);
  int lit = 0;
  for (const Star& star : std::span(_parts.stars).first(std::min(_state.CompletedQuests, StarsPerIsland))) {
    if (star.object->ActiveSelf() || lit >= stars) continue;
    // Continuing that case, the second star starts at 0 s and the third at 0.15 s.
    const float at = static_cast<float>(lit++) * StarInterval;
    // Set to 0 beforehand, so that the star does not flash at full size when the callback turns it
    // on.
    star.object->SetLocalScale(0);
    sequence.Insert(at, Core::ReadyToUseAnimations::DoBounceInSequence(star.object, {1.1f, 1.1f}, {1, 1}, 0.3f, 0.1f));
    sequence.InsertCallback(at, [star] {
      SetActive(star.object, true);
      SetActive(star.animation, true);
    });
  }
  return sequence;
}

void LocationIslandItem::MechanicClick(const IslandMechanicIcon& icon) {
  const Game::MechanicUnlockModel& mechanic = icon.MechanicUnlockModel;
  _parts.header->SetText(Localize(mechanic.LocaleKey));
  _parts.description->SetText(Localize(mechanic.DescriptionKey) + "\n<color=#4169E1>" + UnlockLine(mechanic) +
                              "</color>");
  SetActive(_parts.toolTip, true);
  _parts.toolTip->PointAt(icon.GetNode().Get<ui::RectTransform>());
}

std::string LocationIslandItem::UnlockLine(const Game::MechanicUnlockModel& mechanic) const {
  const Core::ConfLocation& location = _state.Location;
  // The mechanic waits for a later location, so this island has to be completed whole.
  if (location.Index < mechanic.CompletedLocationIndex) return Localize("completeLocationUnlock_text", 100);
  if (mechanic.CompletedTileIndex == 1) return Localize("startLocationUnlock_text");
  // Tile 15 of 60 gives 0.25 and so 25 percent; without the casts the integer division would give
  // 0.
  const float share = static_cast<float>(mechanic.CompletedTileIndex) / static_cast<float>(location.CellsCount);
  return Localize("completeLocationUnlock_text", RoundToInt(share * 100));
}

namespace {

Ref<LocationNamePanel> BuildName(ui::Builder island) {
  const auto name = kit::Ribbon(island, {}, kit::RibbonColor::Teal).Width(740).Around(ui::Center, {0, 560}).Group();
  const auto tiles = island.Row({.padding = {36, 0}}).Named("Best").Background("kit_pill").FitWidth().Height(68);
  tiles.Around(ui::Center, {0, 468}).Group();
  // The values are unnamed, so they must keep the order of the fields: text, name, tiles,
  // tilesText.
  return island.Add<LocationNamePanel>(
      LocationNamePanel::Parts{name.Find("Title"), name, tiles, tiles.Label("", theme::Number.Sized(38))});
}

void BuildStars(ui::Builder island, LocationIslandItem::Parts& parts) {
  const auto row = island.Row({.gap = 4}).Named("Stars").Around(ui::Center, {0, 462}).Group().Hidden();
  parts.starsObject = row;
  for (int i = 0; i < StarsPerIsland; ++i) {
    // The empty socket stays in view while its star is hidden, and so marks a quest not yet done.
    const auto socket = row.Image("icon_star_empty").Size(104);
    const auto star = socket.Image("Stars").Named("Star").Fill().Hidden();
    const auto sparkle = socket.Box("Sparkle").Hidden();
    sparkle.Add<ParticleSystem>("sparkle_burst", true);
    parts.stars.push_back({star, sparkle});
  }
}

void BuildMechanics(ui::Builder island, LocationIslandItem::Parts& parts) {
  const auto row = island.Row({.gap = theme::SmallGap, .padding = {36, 14, 28, 22}}).Named("Unlocks");
  parts.mechanics = row.Background(kit::SpriteOf(kit::Surface::DarkCard)).Around(ui::Center, {0, -330}).Group();
  kit::Text(row, "unlocksDots_text", theme::Number.Sized(38));
  parts.icon = ui::Template<IslandMechanicIcon>("Mechanic", [](IslandMechanicIcon&, ui::Builder& icon) {
    kit::Pressable(icon.Background("").Size(104)).GetRect().TouchMargin = 8;
  });

  // One tooltip serves all the icons; MechanicClick rewrites it and points it at the one clicked.
  const auto toolTip = kit::Tooltip(island, 620).Named("MechanicTip").Hidden();
  parts.toolTip = toolTip;
  parts.header = kit::Heading(toolTip).Named("Name");
  parts.description = toolTip.Label("", theme::Body.Sized(38)).Named("Description");
}

}  // namespace

void BuildIslandItem(LocationIslandItem& view, ui::Builder& ui) {
  ui.Size(1080, IslandItemHeight).Blocking();
  LocationIslandItem::Parts parts{.islandImage = ui.Image("").Named("Picture"),
                                  .heroTransform = ui.Box("HeroPlace").Size(0).Around(ui::Center, {0, -27}),
                                  .locationNamePanel = BuildName(ui)};
  const auto lock = ui.Box("Lock").Size(320).Around(ui::Center, {0, 60}).Tappable();
  parts.lockClick = lock;
  // The rig stands inside the tappable box, so switching `lockClick` off takes the lock away with
  // it.
  parts.lock = lock.Add<Rig>("island_lock");
  BuildStars(ui, parts);
  BuildMechanics(ui, parts);
  view.Bind(std::move(parts));
}

}  // namespace bw::UI
