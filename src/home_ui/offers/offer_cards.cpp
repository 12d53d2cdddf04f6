/*
 * Builds the offer cards and fills them from their models. A builder makes the nodes, gathers them
 * in Parts and adds the view; Init later writes the texts, icon and rewards, and can run again for
 * another offer. ShopOfferView leaves its buy button to its owner, while AdsFreeOfferView buys
 * through the model it holds. Both take icons and reward tiles from OfferVisualConfig.
 */
#include "home_ui/offers/offer_cards.h"

#include "home_ui/offers/offer_visuals.h"
#include "state/locale/localization.h"
#include "ui/kit/kit.h"

namespace bw::UI {
namespace {

constexpr float CardTileSize = 170;

// Both cards look the ground up again by the name OfferBackground, to bind it or to tint it, so
// that name must stay the same in all of these places.
ui::Builder ColoredCard(ui::Builder parent) {
  const auto card = kit::Panel(parent, kit::Surface::Plate);
  OfferBackground(card, {16, 16, 16, 26});
  return card;
}

}  // namespace

void ShopOfferView::Init(const Game::OfferModel& offer) {
  _parts.title->SetText(Localize(offer.Title, offer.Level()));
  _parts.profitability->SetText(Localize("offers_value_caption", offer.Profitability()));
  _parts.price->SetText(offer.Price);
  _parts.icon->SetSprite(OfferVisualConfig::GetSpriteByName(offer.MainScreenIconName()));

  const std::optional<Color> background = OfferVisualConfig::GetBackground(offer.Color());
  // Set either way, so that a card filled a second time hides the ground if the new colour has
  // none, and shows it again if the next one does.
  SetActive(_parts.background, background.has_value());
  if (background) _parts.background->Tint = *background;
  // The tile size comes with the parts, so a layout can choose its own; OfferCard passes 170.
  OfferVisualConfig::ShowRewards(*_parts.rewardsParent, offer.Rewards, _parts.tileSize);
}

// Subscribed here and not in Init, since Init may run more than once and each further subscription
// would make one tap buy again. The model is still null at this point, so Init has to run before
// the button can be tapped.
AdsFreeOfferView::AdsFreeOfferView(Parts parts) : _parts(std::move(parts)) {
  _parts.buy->Clicked.Subscribe(*this, [this] { _model->Buy(); });
}

void AdsFreeOfferView::Init(Ptr<Game::AdsFreeOfferModel> offer) {
  _model = std::move(offer);
  _parts.title->SetText(Localize(_model->Title));
  _parts.description->SetText(Localize(_model->Description));
  _parts.subDescription->SetText(Localize(_model->SubDescription()));
  _parts.price->SetText(_model->Price);
  _parts.icon->SetSprite(OfferVisualConfig::GetSpriteByName(_model->MainScreenIconName()));
  OfferVisualConfig::ShowRewards(*_parts.rewardsParent, _model->Rewards, CardTileSize);

  // One half shows at a time: the time left once the offer is bought, the rewards and button
  // before that. The state is read only in Init, which must run again for the card to change over.
  SetActive(_parts.activeRoot, _model->IsAlreadyBought());
  SetActive(_parts.inactiveRoot, !_model->IsAlreadyBought());
  // Follow calls this function at once and then again on later refreshes, so the model must
  // already be set. It reads the member each time, and so follows a model that a later Init puts
  // there.
  _parts.timer->Follow([this] { return AdsFreeOffersTimeFormatter::Format(_model->MillisecondsLeft()); });
}

ui::Builder OfferCard(ui::Builder parent) {
  const auto card = ColoredCard(parent).Named("Offer");
  const auto title = card.Label("", theme::Title.Sized(62)).Named("OfferTitle").Height(80);

  const auto goods = card.Row({.gap = theme::Gap}).Height(240);
  const auto picture = goods.Box("Picture").Size(240);
  kit::Rays(picture, 340, White.WithAlpha(0.45f));
  const auto icon = picture.Image("offer_supplies").Size(240);
  const auto rewards = goods.Row({.gap = theme::Gap}).Named("Rewards").Grow();

  const auto buy = StorePriceButton(card);
  const auto seal = ValueSeal(card).Around(ui::BottomRight, {-130, 120});
  card.Add<ShopOfferView>(ShopOfferView::Parts{.title = title,
                                               .profitability = seal,
                                               .price = buy.Find("Price"),
                                               .background = card.Find("OfferBackground"),
                                               .icon = icon,
                                               .rewardsParent = rewards,
                                               .tileSize = CardTileSize,
                                               .buy = buy});
  return card;
}

ui::Builder AdsFreeCard(ui::Builder parent) {
  const auto card = ColoredCard(parent).Named("AdsFreeOffer");
  // The colour is fixed at building, as this view's Init sets no tint. The optional is
  // dereferenced unchecked, which relies on Blue keeping its entry in the table of backgrounds.
  card.Find("OfferBackground").Tint(*OfferVisualConfig::GetBackground(Game::OfferColor::Blue));
  AdsFreeOfferView::Parts parts;

  const auto heading = card.Row({.gap = theme::Gap});
  const auto picture = heading.Box("Picture").Size(240);
  kit::Rays(picture, 340, White.WithAlpha(0.45f));
  parts.icon = picture.Image("offer_ads_free").Size(240);

  const auto words = heading.Column({.gap = 4}).Grow();
  parts.title = words.Label("", theme::Title.Sized(62));
  parts.description = words.Label("", theme::Outlined);
  parts.subDescription = words.Label("", theme::Outlined.Colored(theme::Gold));

  // Has to come before the view is added: it fills in the buy button, which the view's constructor
  // subscribes to straight away, and the view keeps its own copy of the parts.
  AddAdsFreeTerms(card, parts);
  card.Add<AdsFreeOfferView>(parts);
  return card;
}

ui::Builder OfferBackground(ui::Builder parent, ui::Insets insets) {
  return parent.Image("kit_round").Named("OfferBackground").Fill(insets).Shaded({White, Color::Hex(0x77738a)});
}

ui::Builder ValueSeal(ui::Builder parent) {
  const auto seal = parent.Image("offer_seal").Named("Seal").Size(200).Rotate(10);
  seal.Label("", theme::SmallNumber.Wrapped()).Named("Value").Fill(34);
  return seal;
}

ui::Builder StorePriceButton(ui::Builder parent) { return kit::PriceButton(parent, {}, {}, kit::Go).Named("Buy"); }

// Sets the two roots, the rewards parent, the button, the price and the timer. The icon and the
// other three labels are left to the caller.
void AddAdsFreeTerms(ui::Builder column, AdsFreeOfferView::Parts& parts) {
  const auto forSale = column.Row({.gap = theme::LargeGap}).Named("ForSale");
  parts.inactiveRoot = forSale;
  parts.rewardsParent = forSale.Row({.gap = theme::Gap}).Named("Rewards").FitWidth();
  const auto buy = StorePriceButton(forSale);
  parts.buy = buy;
  parts.price = buy.Find("Price");

  const auto running = kit::PanelRow(column, kit::Surface::DarkInset).Named("Running");
  parts.activeRoot = running;
  running.Image("icon_clock").Size(80);
  kit::Text(running, "offers_time_left", theme::Number);
  // The countdown goes on the label's own node because it writes to the Label it finds there.
  parts.timer = running.Label("", theme::Number.Colored(theme::Lime)).Named("Timer").Add<OfferCountdown>();
}

}  // namespace bw::UI
