/*
 * Registers a builder for each encounter figure under the asset group "core_entities". One table
 * drives all but one of them: a row gives the template's name, its rig and whether it is a prop or
 * a foe, and that last choice decides which kind of reactions the built node gets. The mimic, a
 * picture instead of a rig, is registered apart. The figure lookup reads the same table, so a new
 * row serves both the building and the lookup.
 */
#include "run/views/event_templates.h"

#include "engine/assets/assets.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/rig/rig.h"
#include "engine/scene/prefab.h"
#include "run/level/core_constants.h"
#include "run/views/event_views.h"

namespace bw::Game {
namespace {

constexpr const char* Group = "core_entities";
// Effects are drawn one step above this: with a fight order of 100, the figure would stand at 90
// and its effects at 91.
constexpr int FigureOrder = CoreConstants::FightSortingOrder - 10;
constexpr Vec2 EffectPlace{0, 170};

enum class Kind { Prop, Foe };

struct EventView {
  const char* Name;
  const char* Figure;
  // Rows that leave this out are props.
  Kind Sort = Kind::Prop;
};

// A prop is of the rig family "event"; a foe is any fighter.
constexpr EventView EventViews[] = {
    {"Alchemist", "event_alchemist"},
    {"Anvil", "event_anvil"},
    {"Bonfire", "event_bonfire"},
    {"BrokenCart", "event_broken_cart"},
    {"Cave", "event_cave"},
    {"Fairy", "event_fairy"},
    {"HotSprings", "event_hot_springs"},
    {"Merchant", "event_merchant"},
    {"Slots", "event_slots"},
    {"Statue", "event_statue"},
    {"Tent", "event_tent"},
    {"Treasure", "event_treasure"},
    {"Wheel", "event_wheel"},
    {"Witch", "event_witch"},
    {"DuelHeroEvent", "duel_hero", Kind::Foe},
    {"SleepingEnemy", "windup_ram", Kind::Foe},
    {"WoundedEnemy", "turnip_squire", Kind::Foe},
    // The same two for the later islands, with their own folk.
    {"SleepingEnemy2", "gear_snail", Kind::Foe},
    {"WoundedEnemy2", "ratchet_beetle", Kind::Foe},
    {"SleepingEnemy3", "cup_crab", Kind::Foe},
    {"WoundedEnemy3", "spoon_newt", Kind::Foe},
    {"SleepingEnemy4", "coil_cobra", Kind::Foe},
    {"WoundedEnemy4", "hourglass_mummy", Kind::Foe},
    {"SleepingEnemy5", "frost_cube", Kind::Foe},
    {"WoundedEnemy5", "spring_penguin", Kind::Foe},
    {"SleepingEnemy6", "anvil_hound", Kind::Foe},
    {"WoundedEnemy6", "rivet_mole", Kind::Foe},
    {"SleepingEnemy7", "blimp_puffer", Kind::Foe},
    {"WoundedEnemy7", "gull_corsair", Kind::Foe},
    {"SleepingEnemy8", "comet_cat", Kind::Foe},
    {"WoundedEnemy8", "clock_sentinel", Kind::Foe},
};

Node& Effect(Node& root, const std::string& name) {
  Node& node = root.AddChild(name);
  node.SetLocalPosition(EffectPlace);
  node.Add<ParticleSystem>(name, true).SortingOrder = FigureOrder + 1;
  return node;
}

void BuildEvent(Node& root, const EventView& view) {
  Rig& figure = root.AddChild("Figure").Add<Rig>(view.Figure, FigureOrder);
  if (view.Sort == Kind::Foe) {
    root.Add<CoreEnemyEvent>(figure, "attack", "hit");
  } else {
    // The first choice plays "select" and comes to rest in "settled" amid dust; the second starts
    // from "second_select" with sparkles and rests in the same clip.
    root.Add<CoreSpineEvent>(figure, CoreSpineEvent::Reaction{{"select", "settled"}, {Effect(root, "dust")}},
                             CoreSpineEvent::Reaction{{"second_select", "settled"}, {Effect(root, "sparkle_burst")}});
  }
}

void BuildMimic(Node& root) {
  root.Add<CoreMimicEvent>(root.Add<SpriteRenderer>("mimic_asleep", FigureOrder), GetSprite("mimic_awake"));
}

}  // namespace

void AddEventTemplates(TemplateRegistry& registry) {
  // The builder keeps a reference to its row and may run long after this loop, which works because
  // the table has static storage.
  for (const EventView& view : EventViews)
    registry.Add(view.Name, Group, [&view](Node& root) { BuildEvent(root, view); });
  registry.Add("Mimic", Group, BuildMimic);
}

// Names are matched by their text, case included. The mimic has no row, so it gives an empty
// string just as an unknown name does.
std::string EventFigureName(const std::string& templateName) {
  const auto view = std::ranges::find(EventViews, templateName, &EventView::Name);
  return view == std::end(EventViews) ? "" : view->Figure;
}

}  // namespace bw::Game
