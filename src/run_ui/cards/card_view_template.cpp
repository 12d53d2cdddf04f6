/*
 * Lays out the nodes of the card and of the smaller row, collects them in Parts and adds the
 * component that works them. Texts are empty and markers hidden until Setup or Initialize fills
 * them in.
 */
#include "engine/core/format.h"
#include "run_ui/cards/card_view.h"
#include "ui/kit/kit.h"
#include "ui/widgets/animated_click_button.h"

namespace bw::UI {
namespace {

constexpr float CardWidth = 990;
constexpr ui::TextStyle TitleStyle = theme::Heading.Sized(50).Aligned(ui::Left).Wrapped(false);
constexpr ui::TextStyle DescriptionStyle = theme::Body.Sized(37).Aligned(ui::Left);

}  // namespace

ui::Builder Card(ui::Builder parent) {
  // The emblem starts at 42 and is 190 wide, so it ends at 232 and the text begins 24 further on.
  constexpr float TextLeft = 256;
  const auto card = parent.Box("Card").Size(CardWidth, 256);
  CardView::Parts parts;
  parts.border = card.Image("kit_round").Named("Border").Fill();
  // The paper is inset by 8, which leaves a rim of the border that Setup tints by rarity.
  card.Image(kit::SpriteOf(kit::Surface::Card)).Named("Paper").Fill(8);
  parts.emblem = Emblem(card, 190).At(ui::Left, {42, 4});
  // The right inset of 230 is the room of the rarity text, 190 wide and 40 from the edge.
  parts.titleText = card.Label("", TitleStyle).Named("Title").Dock(ui::Top, 60, {TextLeft, 26, 230, 0});
  parts.rarityText = card.Label("", theme::Caption.Sized(32).Aligned(ui::Right).Wrapped(false))
                         .Named("Rarity")
                         .Size(190, 52)
                         .At(ui::TopRight, {-40, -28});
  parts.descriptionText = card.Label("", DescriptionStyle).Named("Description").Fill({TextLeft, 82, 36, 32});
  parts.newObject = kit::Tag(card, "Card_new").Named("New").Around(ui::TopRight, {-290, -6}).Hidden();
  parts.elixirIcon =
      card.Image("mechanic_elixirs").Named("Elixir").Size(96).Around(ui::BottomRight, {-24, 28}).Hidden();
  parts.animatedClickButton = kit::Animate(card);
  parts.button = card;
  card.Add<CardView>(std::move(parts));
  return card;
}

ui::Builder CardStats(ui::Builder parent) {
  constexpr float TextLeft = 180, TextRight = 140;
  const auto row = parent.Image(kit::SpriteOf(kit::Surface::Card)).Named("CardStats").Size(CardWidth, 190);
  // Both markers share one place, since Initialize shows one and hides the other.
  const auto marker = [&](std::string_view icon, std::string name) {
    return row.Image(icon).Named(std::move(name)).Size(84).At(ui::Right, {-36, 4}).Hidden();
  };
  row.Add<CardStatsView>(CardStatsView::Parts{
      .button = kit::Pressable(row),
      .iconImage = row.Image("icon_power").Named("Icon").Size(124).At(ui::Left, {34, 4}),
      .titleText = row.Label("", TitleStyle).Named("Title").Dock(ui::Top, 60, {TextLeft, 18, TextRight, 0}),
      .descriptionText = row.Label("", DescriptionStyle).Named("Description").Fill({TextLeft, 74, TextRight, 26}),
      .giveView = marker("icon_arrow_down", "Give"),
      .takeView = marker("icon_arrow_up", "Take"),
  });
  return row;
}

std::vector<Ref<CardView>> CardSlots(ui::Builder column, int count) {
  std::vector<Ref<CardView>> slots;
  // Counted from 1, so three slots are Card1 to Card3. They stay hidden until DealCards shows
  // them.
  for (int slot = 1; slot <= count; ++slot) slots.push_back(Card(column).Named(Format("Card{0}", slot)).Hidden());
  return slots;
}

}  // namespace bw::UI
