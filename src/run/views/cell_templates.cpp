/*
 * Registers a builder for each kind of cell and for the hero's pin. A cell's builder first calls
 * Tile for the parts that cells have in common, then Icon for the pictures on top, and last adds
 * the view component that receives both. The builders only lay the pictures out. Which of them
 * show is decided by the view, in its InitDefault and UpdateView.
 */
#include "run/views/cell_templates.h"

#include "abilities/effects/presentation_data.h"
#include "engine/assets/assets.h"
#include "engine/render/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/rig/rig.h"
#include "engine/scene/prefab.h"
#include "run/views/cell_view.h"
#include "run/views/floating_animation.h"
#include "run/views/player_pin_view.h"
#include "run_ui/stats/stats_popup_view.h"

namespace bw::Game {
namespace {

// Names both the group that the sprites come from and the one that the templates are registered
// in.
constexpr const char* Group = "fields";
// Within a cell. An enemy that waits on it is drawn over all of these.
enum Order { TileOrder = -6, PassedOrder, LightOrder, GoalOrder, ShadowOrder, IconOrder };

constexpr Vec2 PinPlace{0, -10}, IconPlace{0, 34}, BubblePlace{0, 100};
constexpr Rect TouchArea{-100, -66, 200, 160};
constexpr float IconBob = 10, IconBobSeconds = 1.1f;
constexpr float PinScale = 0.62f;

Node& Anchor(Node& parent, std::string name, Vec2 position) {
  Node& node = parent.AddChild(std::move(name));
  node.SetLocalPosition(position);
  return node;
}

SpriteRenderer& Picture(Node& parent, const std::string& sprite, int order, Vec2 position = {}) {
  return Anchor(parent, sprite, position).Add<SpriteRenderer>(GetSprite(sprite, Group), order);
}

// The tile's name picks only the first picture: "stats" gives "tile_stats", while the passed look
// is "tile_passed" unless the caller names another. The step highlight is the same sprite for each
// kind.
CellView::Parts Tile(Node& root, const std::string& tile, CellType cellType, const std::string& passedTile = "passed") {
  root.Add<Collider>(TouchArea, Collider::Shape::Ellipse);
  return {
      .pinRefPoint = Anchor(root, "PinPoint", PinPlace),
      .bubblePos = Anchor(root, "BubblePoint", BubblePlace),
      .view = Picture(root, "tile_" + tile, TileOrder),
      .viewPassed = Picture(root, "tile_" + passedTile, PassedOrder),
      .stepHighlight = Picture(root, "tile_step", LightOrder),
      .finalPointHighlight = root.AddChild("Goal").Add<Rig>("cell_goal", GoalOrder),
      .cellType = cellType,
  };
}

// It hovers over its shadow. What it leaves behind, if anything, lies still.
CellIconView Icon(Node& root, const std::string& name, const std::string& remains = {}) {
  Node& icon = root.AddChild("Icon");
  // Starts hidden and is switched on by CellIconView::SetPassed(false). A cell with several icons
  // would otherwise show them on top of each other.
  icon.SetActive(false);
  Picture(icon, "cell_shadow", ShadowOrder, {0, -16});
  // The animation sits on this picture alone, so the shadow beside it keeps still, yet both vanish
  // with their common parent.
  Picture(icon, "cell_" + name, IconOrder, IconPlace).GetNode().Add<FloatingAnimation>(IconBob, IconBobSeconds, 1);
  // Without remains iconPassed stays empty, and a passed cell shows no icon.
  if (remains.empty()) return {icon};

  // A child of the root, not of the icon's node, because it has to show while that node is
  // inactive.
  Node& passed = Picture(root, "cell_" + remains, IconOrder, {0, 18}).GetNode();
  passed.SetLocalScale(0.8f);
  return {icon, passed};
}

void BuildStart(Node& root) {
  // The passed look uses the same sprite as the first, so the tile looks alike in either state.
  root.Add<StartCellView>(Tile(root, "start", CellType::None, "start"));
  Picture(root, "start_flag", IconOrder, {-150, 10});
}

void BuildChangeStats(Node& root) {
  using enum ChangeStatType;
  const CellView::Parts tile = Tile(root, "stats", CellType::ChangeStats);
  // The cell carries an icon for each ChangeStatType, and UpdateView picks one. A new type needs
  // an entry here too, since the lookup uses at(), which throws on a missing key.
  root.Add<ChangeStatsCellView>(tile, ChangeStatIconsDictionary{
                                          {IncreaseAttack, Icon(root, "attack_up")},
                                          {DecreaseAttack, Icon(root, "attack_down")},
                                          {IncreaseDefense, Icon(root, "defense_up")},
                                          {DecreaseDefense, Icon(root, "defense_down")},
                                          {IncreaseHp, Icon(root, "hp_up")},
                                          {DecreaseHp, Icon(root, "hp_down")},
                                          {AddExp, Icon(root, "exp")},
                                          {AddGold, Icon(root, "gold")},
                                      });
}

void BuildMiniGame(Node& root) {
  const CellView::Parts tile = Tile(root, "chest", CellType::MiniGame);
  const MiniGameIconsDictionary icons{{MiniGameIconType::Chest, Icon(root, "chest", "chest_open")},
                                      {MiniGameIconType::Book, Icon(root, "book", "book_read")}};
  // Tile has already placed the chest's tile. The book's is passed as a bare sprite, which the
  // view swaps into the same renderer.
  root.Add<MiniGameCellView>(tile, GetSprite("tile_book", Group), icons);
}

// The look names both pictures: "elixir" gives "tile_elixir" and "cell_elixir", and the remains
// "elixir_empty" give "cell_elixir_empty". The captures are copies because the builder runs after
// this function has returned.
auto IconCell(std::string look, CellType cellType, std::string remains = {}) {
  return [=](Node& root) {
    // A statement of its own, so that the tile's nodes are added before the icon's. As arguments
    // of one call the two could be evaluated in either order.
    const CellView::Parts tile = Tile(root, look, cellType);
    root.Add<IconCellView>(tile, Icon(root, look, remains));
  };
}

auto EnemyCell(std::string look, CellType cellType) {
  return [=](Node& root) {
    const CellView::Parts tile = Tile(root, look, cellType);
    // Mini-bosses and bosses get an empty icon, whose SetPassed and Hide do nothing.
    root.Add<EnemyCellView>(tile, root.AddChild("SpawnPoint"),
                            cellType == CellType::Enemy ? Icon(root, look) : CellIconView{});
  };
}

void BuildPin(Node& root) {
  constexpr float PinSpeechHeight = 230;
  Node& figure = root.AddChild("Figure");
  // The scale is set on the figure and not on the root, so the speech node, its sibling, keeps
  // full size.
  figure.SetLocalScale(PinScale);
  auto& pin = root.Add<PlayerPinView>();
  pin.SkeletonAnimation = figure.Add<Rig>("hero");
  pin.SkeletonAnimation->SortingLayer = SortingLayer::Field;
  pin.AnimationData = Make<CharacterAnimationData>(std::vector<CharacterAnimationData::AnimationEntry>{
      {AnimationKey::Idle, {PlayerPinView::AnimIdleName}},
      {AnimationKey::Walk, {PlayerPinView::AnimWalkName}},
      {AnimationKey::Jump, {"jump"}},
      {AnimationKey::Cast, {"shock"}},
      {AnimationKey::Die, {"death"}},
  });

  Node& speech = root.AddChild("Speech");
  speech.SetLocalPosition({0, PinSpeechHeight});
  speech.Add<ui::Canvas>().SortingLayer = SortingLayer::Foreground;
  const Ref<UI::StatsPopupView> popup = UI::StatsPopup(speech);
  popup->Figure = pin.SkeletonAnimation;
  // The pin gets a plain function to call and needs no knowledge of the popup's type. The lambda
  // keeps its own copy of the Ref.
  pin.StatsPopup = [popup](StatChanges stats, float delay) { return popup->ShowAndHideAsync(std::move(stats), delay); };
}

}  // namespace

void AddCellTemplates(TemplateRegistry& registry) {
  registry.Add("StartChip", Group, BuildStart);
  registry.Add("ChangeStatsChip", Group, BuildChangeStats);
  registry.Add("HealEventChip", Group, IconCell("heal", CellType::Heal));
  registry.Add("ChoiceEventChip", Group, IconCell("choice", CellType::Choice));
  registry.Add("ElixirChip", Group, IconCell("elixir", CellType::Elixir, "elixir_empty"));
  registry.Add("MiniGameChip", Group, BuildMiniGame);
  registry.Add("EnemyChip", Group, EnemyCell("enemy", CellType::Enemy));
  registry.Add("MiniBossChip", Group, EnemyCell("miniboss", CellType::MiniBoss));
  registry.Add("BossChip", Group, EnemyCell("boss", CellType::Boss));
  registry.Add("PlayerPin", Group, BuildPin);
}

}  // namespace bw::Game
