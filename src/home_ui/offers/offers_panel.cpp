/*
 * Turns the model's offers into two columns of icons beside the home screen. Setup empties both
 * columns and fills them again from the list, and a tap on an icon asks the model to show that
 * offer.
 */
#include "home_ui/offers/offers_panel.h"

#include "engine/ui/button.h"
#include "home_ui/offers/offer_countdown.h"
#include "home_ui/offers/offer_visuals.h"
#include "ui/kit/kit.h"

namespace bw::UI {
namespace {

constexpr int IconsOnTheRight = 5;
constexpr float IconSize = 160, ColumnWidth = 200;

ui::Builder OfferIcon(ui::Builder column, const Ptr<Game::IOfferModel>& offer) {
  const auto icon = kit::Pressable(column.Box(offer->Id).Size(IconSize));
  icon.Image(OfferVisualConfig::GetSpriteByName(offer->MainScreenIconName())).Size(IconSize);
  // Read once, as the icon is made, so a badge stays until the next Setup.
  if (!offer->IsAlreadyShown) kit::Badge(icon);

  if (offer->MillisecondsLeft() > 0) {
    const auto timer = icon.Label("", theme::SmallNumber.Sized(32)).Named("Timer").Size(ColumnWidth, 44);
    timer.Around(ui::Bottom, {0, -8}).Add<OfferCountdown>().Follow([offer] {
      return OffersTimeFormatter::Format(offer->MillisecondsLeft());
    });
  }
  return icon;
}

}  // namespace

void OffersPanel::Setup(const Game::OffersPanelModel& model) {
  for (const Ref<Node>& grid : {_parts.rightGrid, _parts.leftGrid}) {
    // Switched off first, so that the old icons are out of sight even if their destruction takes a
    // while.
    for (Node* icon : grid->Children()) icon->SetActive(false);
    grid->DestroyChildren();
  }

  for (int index = 0; const Ptr<Game::IOfferModel>& offer : model.Offers()) {
    // The index is compared before it grows, so 0 to 4 go right: of seven offers, five stand right
    // and two left.
    const auto icon = OfferIcon(index++ < IconsOnTheRight ? *_parts.rightGrid : *_parts.leftGrid, offer);
    icon.Get<ui::Button>().Clicked.Subscribe(icon.GetNode(), [&model, offer] { model.ShowOffer(offer); });
    // Moves to the top of the column it was given, without changing the count: as the seventh
    // offer it heads the left one.
    if (offer->OfferType == Game::OfferType::AdsFreeOffer) icon.GetNode().SetSiblingIndex(0);
  }
}

// Below the settings button on the right, and below the tasks on the left.
void BuildOffersPanel(OffersPanel& view, ui::Builder& ui) {
  const auto column = [&](const char* name) {
    return ui.Column({.gap = theme::LargeGap}).Named(name).Width(ColumnWidth);
  };
  view.Bind({.rightGrid = column("RightOffers").At(ui::TopRight, {-6, -350}),
             .leftGrid = column("LeftOffers").At(ui::TopLeft, {6, -660})});
}

}  // namespace bw::UI
