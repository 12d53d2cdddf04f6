/*
 * Lays out the two offer pop-ups and fills them when they are shown. Each build function makes a
 * dialog and hands the window references to its parts through Bind. Show then takes the model from
 * Argument, fills those parts, ties the buttons to the model and tells it that it is on screen, so
 * Bind has to come before Show.
 */
#include "home_ui/offers/offer_windows.h"

#include "home_ui/hero/meta_hero_component.h"
#include "home_ui/offers/offer_visuals.h"
#include "state/locale/localization.h"
#include "ui/kit/kit.h"

namespace bw::UI {
namespace {

// The title starts as a raw blank instead of a term. Its label is passed on below as the title
// part of the offer view.
ui::Builder OfferDialog(ui::Builder& ui) {
  return kit::Dialog(ui, {.title = kit::Raw(" "), .close = true, .dim = true, .dark = true});
}

// Coloured ground and turning light, for a picture to stand in.
ui::Builder Showcase(ui::Builder dialog) {
  const auto showcase = dialog.Box("Showcase").Height(500);
  OfferBackground(showcase);
  // The rays have a clipping box of their own, which cuts them off at its edge but leaves pictures
  // added to the showcase itself unclipped.
  kit::Rays(showcase.Box().Clip(), 900, White.WithAlpha(0.4f));
  return showcase;
}

}  // namespace

Task<> OfferWindow::Show() {
  // A copy, so that the callbacks below hold the model themselves and need not go through the
  // window for it.
  const Ptr<Game::OfferModel> offer = Argument;
  const bool runsOut = offer->OfferType == Game::OfferType::TriggerOffer;

  _parts.offer->Init(*offer);
  _parts.description->SetText(Localize(offer->Description, offer->Level()));
  // A level offer shows the hero, a trigger offer the dragon and the timer, and an offer of
  // another type none of the three.
  SetActive(_parts.heroIllustration, offer->OfferType == Game::OfferType::LevelOffer);
  SetActive(_parts.dragonIllustration, runsOut);
  SetActive(_parts.refreshTimer, runsOut);
  _parts.refreshTimer->Follow([offer] {
    return Localize("offers_refreshTimer") + " " + OffersTimeFormatter::FormatTimeOfDay(offer->MillisecondsLeft());
  });

  _parts.offer->BuyButton().Clicked.Subscribe(*this, [offer] { offer->Buy(); });
  _parts.close->Clicked.Subscribe(*this, [offer] { offer->Decline(); });
  offer->Shown();
  return BaseUIController::Show();
}

Task<> AdsFreeOfferWindow::Show() {
  _parts.offer->Init(Argument);
  // Reads Argument through the window when the click comes, where the callbacks of OfferWindow
  // hold their model.
  _parts.close->Clicked.Subscribe(*this, [this] { Argument->Decline(); });
  Argument->Shown();
  return BaseUIController::Show();
}

void BuildOfferWindow(OfferWindow& view, ui::Builder& ui) {
  const auto dialog = OfferDialog(ui);

  const auto showcase = Showcase(dialog);
  // Both figures are built, as the offer is not known yet. Show leaves at most one of them on.
  const auto hero = HeroFigure(showcase, 1.15f).Around(ui::Bottom, {-170, 44});
  const auto dragon = showcase.Image("offer_dragon").Size(480).Around(ui::Center, {-140, 0});
  const auto icon = showcase.Image("offer_supplies").Size(290).Around(ui::Bottom, {205, 170});
  const auto seal = ValueSeal(showcase).Around(ui::TopRight, {-100, -110});

  const auto description = dialog.Label("", theme::LightBody).Named("Description");
  const auto rewards = dialog.Row({.gap = theme::Gap, .padding = {0, theme::SmallGap}}).Named("Rewards");
  const auto buy = StorePriceButton(dialog).Width(460);
  auto& timer = dialog.Label("", theme::SmallNumber.Colored(theme::Gold)).Named("Timer").Add<OfferCountdown>();

  // Title, Price and OfferBackground are looked up by name, so a name changed where the node is
  // made must change here too.
  auto& offer = dialog.Add<ShopOfferView>(ShopOfferView::Parts{.title = dialog.Find("Title"),
                                                               .profitability = seal,
                                                               .price = buy.Find("Price"),
                                                               .background = showcase.Find("OfferBackground"),
                                                               .icon = icon,
                                                               .rewardsParent = rewards,
                                                               .tileSize = 200,
                                                               .buy = buy});
  view.Bind({.offer = offer,
             .description = description,
             .refreshTimer = timer,
             .heroIllustration = hero,
             .dragonIllustration = dragon,
             .close = dialog.Find("Close")});
}

void BuildAdsFreeOfferWindow(AdsFreeOfferWindow& view, ui::Builder& ui) {
  const auto dialog = OfferDialog(ui);
  // Filled piece by piece, and handed over only at the end, when Add makes the view from it.
  AdsFreeOfferView::Parts parts{.title = dialog.Find("Title")};

  const auto showcase = Showcase(dialog);
  // The result is dereferenced at once, so the config must have a background for Blue.
  showcase.Find("OfferBackground").Tint(*OfferVisualConfig::GetBackground(Game::OfferColor::Blue));
  parts.icon = showcase.Image("offer_ads_free").Size(440);
  parts.description = dialog.Label("", theme::LightBody);
  parts.subDescription = dialog.Label("", theme::Outlined.Colored(theme::Gold));
  AddAdsFreeTerms(dialog, parts);

  view.Bind({.offer = dialog.Add<AdsFreeOfferView>(parts), .close = dialog.Find("Close")});
}

}  // namespace bw::UI
