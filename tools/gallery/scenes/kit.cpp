// Every widget of the kit, on a bare canvas.
#include "ui/kit/kit.h"

#include "economy/rewards/reward_enums.h"
#include "engine/core/strings.h"
#include "engine/render/camera.h"
#include "engine/scene/stage.h"
#include "engine/text/text_layout.h"
#include "gallery/scene.h"

namespace bw::gallery {
namespace {

using kit::Raw;
using ui::Builder;

// The least a widget needs: a camera, and a canvas that is given it, so the camera comes first.
// Showing looks the canvas up by its name, so the two must agree.
Program BareCanvas() {
  return {"68.0.0", [](Container&) {
            auto& camera = Stage::Root().AddChild("Main Camera").Add<Camera>();
            Stage::Root().AddChild("Canvas").Add<ui::Canvas>(camera);
          }};
}

// Hands the builder back so that a call can go on with the same widget, as with the bar's slider
// or the tag on a tile.
Builder SetText(Builder label, std::string text) {
  label.Get<ui::Label>().SetText(std::move(text));
  return label;
}

void BuildPage(Builder ui) {
  const auto page = kit::Page(ui, {.title = Raw("Workshop"), .bottom = theme::Margin});
  const auto top = ui.Row({.gap = theme::Gap}).Dock(ui::Top, theme::TopBarHeight);
  SetText(kit::Pill(top, "Gold"), "12.4K");
  SetText(kit::Pill(top, "Gems", true), "380");
  SetText(kit::Pill(top, "Energy", true), "25/30");

  // The tab is found by its title, so the text here must match the one in the list. The third
  // title puts Japanese beside Latin letters in one row.
  kit::Badge(kit::Tabs(page, {Raw("Daily"), Raw("Achievements"), Raw("デイリー")}).Find("Achievements"));
  const auto list = page.Scroll({.gap = theme::Gap}).Content();

  const auto quest = kit::PanelRow(list);
  SetText(kit::Tile(quest, Game::Rarity::Rare, "Gems", 150), "40");
  // The middle column grows into what the tile and the button of fixed width leave over, so the
  // bar's length follows the width of the screen.
  const auto middle = quest.Column({.gap = theme::SmallGap}).Grow();
  kit::Text(middle, Raw("Defeat 30 enemies"), theme::Body.Aligned(ui::Left));
  // Text and fill are set apart and must be kept in step by hand: 18 / 30 = 0.6.
  SetText(kit::Bar(middle), "18/30").Get<ui::Slider>().SetValue(0.6f);
  kit::Button(quest, Raw("Claim")).Width(240);

  kit::Divider(list, Raw("Tiles"));
  const auto grid = list.Grid({.cell = {220, 220}, .gap = {24, 24}, .columns = 4});
  // Indexed by the rarity's number, so every rarity needs an entry here. The seven entries cover 0
  // to 6; a rarity numbered 7 would read past the end unless an icon is added first.
  const char* icons[] = {"", "icon_sword", "icon_shield", "Runes", "Scrolls", "GoldKeys", "icon_heart"};
  for (const Game::Rarity rarity : EnumValues<Game::Rarity>()) {
    kit::Tile(grid, rarity, icons[static_cast<int>(rarity)])
        .Get<kit::TileView>()
        .SetSelected(rarity == Game::Rarity::Epic);
  }
  const auto tile = kit::Tile(grid, Game::Rarity::Legend, "Stars");
  SetText(tile.Find("Corner"), "Lv.12");
  kit::Tag(SetText(tile, "x3"), Raw("NEW")).Around(ui::TopRight, {-50, -6});

  kit::Divider(list, Raw("Buttons"));
  const auto prices = list.Row({.gap = theme::Gap});
  // The button has a title and a price, so the price's label is found by name and set on its own.
  SetText(kit::PriceButton(prices, "Gold", Raw("Upgrade")).Find("Price"), "1.2K");
  kit::AdButton(prices, Raw("Free"));
  const auto small = list.Row({.gap = theme::Gap});
  kit::BackButton(small);
  kit::IconButton(small, "icon_gear");
  kit::IconButton(small, "icon_refresh", kit::Blue);
  kit::Knob(small, "icon_pause");
  kit::InfoButton(small);
  // The one button that cannot be pressed, so that the disabled look is in the picture too.
  kit::Button(small, Raw("Locked")).Width(260).Get<ui::Button>().SetInteractable(false);

  const auto plate = kit::Panel(list, kit::Surface::Plate);
  kit::Text(plate, Raw("Collect <sprite=0> 12 more for <color=yellow>a chest</color>."), theme::LightBody);
  // Japanese marks where its words end: "|" stands for the mark here.
  kit::Text(plate,
            Raw(ReplaceAll("サイコロを|振って、|浮かぶ|島々の|「真鍮の|機械」を|直しに|行こう。|ランプを|灯せ！", "|",
                           BreakMarkBytes)),
            theme::LightCaption);
  // Each surface carries a text style meant to be read on it, so a change of a surface's colour
  // shows here at once.
  kit::Text(kit::Panel(list, kit::Surface::DarkCard), Raw("A dark card"), theme::Outlined);
  kit::Text(kit::Panel(list, kit::Surface::DarkInset), Raw("A dark inset"), theme::LightBody);
  kit::Heading(kit::Panel(list, kit::Surface::GoldCard), Raw("A gold card"));
}

void BuildDialog(Builder ui) {
  kit::Backdrop(ui);
  const auto dialog = kit::Dialog(ui, {.title = Raw("Settings"), .close = true, .dim = true});
  const auto prize = dialog.Box().Height(240);
  kit::Rays(prize, 520);
  prize.Image("Gems");
  kit::Heading(dialog, Raw("A heading"));
  kit::Body(dialog,
            Raw("Body text wraps by itself, and may hold <color=red>colour</color> and <sprite=Gold> pictures."));

  const auto inset = kit::Panel(dialog, kit::Surface::Inset);
  // One pass for each state, so the toggle is seen both on and off.
  for (const bool on : {true, false}) {
    const auto row = inset.Row({.gap = theme::Gap});
    row.Image(on ? "icon_sound" : "icon_vibration").Size(88);
    kit::Text(row, Raw(on ? "Sound" : "Vibration"), theme::Heading.Aligned(ui::Left)).Grow();
    kit::Toggle(row).Get<kit::ToggleView>().SetOn(on);
  }
  kit::Field(dialog, Raw("Tell us more"));
  kit::Divider(dialog);
  // The name is half of the path "Cost/Icon" by which the scene's row says what the tooltip speaks
  // of. Rename it in both places.
  const auto cost = SetText(kit::Amount(dialog, "Energy"), "5").Named("Cost");
  const auto row = dialog.Row({.gap = theme::Gap});
  kit::Button(row, Raw("Stay"), kit::Quiet);
  kit::Button(row, Raw("Leave"), kit::Danger);

  // Built last and on the root, beside the dialog and not inside it, so it takes no place in the
  // dialog's column.
  const auto tip = kit::Tooltip(ui, 420);
  kit::Caption(tip, Raw("What a run costs"));
  // Points at the same icon that the row names, so where the arrow aims and what the scene is
  // judged by agree.
  tip.Get<kit::TooltipView>().PointAt(cost.Find("Icon").GetRect());
}

// What floats over it speaks of the node of that name.
Scene Showing(std::string name, void (*build)(Builder), std::optional<std::string> floatsBy = std::nullopt) {
  const auto setUp = [build](Driver& game) {
    // Find's result is used without a check, so this works only on a program that has put up a
    // node called Canvas, as BareCanvas does.
    Stage::Build(*Stage::Root().Find("Canvas"), "Kit", [build](Node& root) { build(Builder(root).Fill()); });
    game.Wait(0.1f);
  };
  // The members are initialised in order, so Floats is worked out before floatsBy is moved from.
  return {.Name = std::move(name),
          .SetUp = setUp,
          .Program = BareCanvas,
          .Floats = floatsBy.has_value(),
          .SpeaksOf = std::move(floatsBy)};
}

const Rows<Scene> KitScenes{Showing("kit_page", BuildPage), Showing("kit_dialog", BuildDialog, "Cost/Icon")};

}  // namespace
}  // namespace bw::gallery
