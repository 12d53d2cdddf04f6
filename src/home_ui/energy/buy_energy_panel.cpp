/*
 * Lays out two offers side by side, one for an ad and one for gems, and hands the controls to the
 * view, whose service Show starts and Hide ends. The cards leave their amounts blank, for the
 * service to write through the labels bound here.
 */
#include "home_ui/energy/buy_energy_panel.h"

#include "economy/energy/buy_energy_panel_service.h"
#include "ui/kit/kit.h"

namespace bw::UI {
namespace {

// A card with a heap of that many bolts and an "Amount".
ui::Builder EnergyCard(ui::Builder row, kit::Surface surface, int bolts) {
  const auto card = kit::Panel(row, surface).Grow().GrowAcross();
  const auto heap = card.Box("Heap").Height(240);
  kit::Glow(heap, 380, theme::Gold.WithAlpha(0.7f));
  // Bolts go in pairs around the middle one, the outermost first: 1 bolt gives side 0 and so no
  // pair, 3 bolts give one pair at 84 to the left and right.
  for (int side = bolts / 2; side > 0; --side) {
    for (float direction : {-1.f, 1.f}) {
      heap.Image("Energy").Size(150).Around(ui::Center, {direction * 84 * side, -24}).Rotate(-16 * direction);
    }
  }
  heap.Image("Energy").Size(210).Around(ui::Center);
  card.Label("", theme::Title).Named("Amount");
  return card;
}

}  // namespace

// The service fills the panel first, so that it never appears blank.
Task<> BuyEnergyPanel::Show() {
  _service->Init(*this);
  return BaseUIController::Show();
}

Task<> BuyEnergyPanel::Hide() {
  _service->Dispose();
  return BaseUIController::Hide();
}

void BuyEnergyPanel::SetLocked(bool locked) {
  SetActive(WatchAd, !locked);
  SetActive(LockedAd, locked);
}

void BuildBuyEnergyPanel(BuyEnergyPanel& view, ui::Builder& ui) {
  const auto dialog = kit::Dialog(ui, {.title = "buyEnergy_title", .close = true, .dim = true, .width = 1000});
  kit::Body(dialog, "buyEnergy_desc");
  const auto offers = dialog.Row({.gap = theme::Gap});

  const auto forAd = EnergyCard(offers, kit::Surface::Card, 1);
  view.AdEnergyValue = forAd.Find("Amount");
  view.AdCountLeft = kit::Caption(forAd).Height(48);
  view.WatchAd = kit::AdButton(forAd, "buyEnergy_free").Named("WatchAd");
  // Stands in the same card as the ad button and starts hidden, so that SetLocked swaps the two.
  // It is also not interactable, so a tap on the locked look does nothing.
  const auto locked = kit::Button(forAd, "buyEnergy_free", kit::Disabled).Named("LockedAd").Hidden();
  locked.Get<ui::Button>().SetInteractable(false);
  view.LockedAd = locked;

  const auto forGems = EnergyCard(offers, kit::Surface::GoldCard, 3);
  view.GemEnergyValue = forGems.Find("Amount");
  forGems.Space(48);
  const auto buy = kit::PriceButton(forGems, "Gems").Named("BuyWithGems");
  view.BuyWithGems = buy;
  view.GemEnergyPrice = buy.Find("Price");
  view.CloseButton = dialog.Find("Close");
}

}  // namespace bw::UI
