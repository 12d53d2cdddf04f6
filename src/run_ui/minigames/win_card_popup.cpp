/*
 * Shows a prize as either gold or a card and reports when the player takes it. Both ShowPopup
 * overloads fill their own half of the popup and then call Show, which hides the other half,
 * reveals the popup and plays its entrance. The button and the card both raise Taken, and hiding
 * the popup again is left to whoever listens. PrizePopup builds the tree, hidden at first.
 */
#include "run_ui/minigames/win_card_popup.h"

#include "engine/particles/particle_system.h"
#include "engine/tween/tween.h"
#include "run_ui/cards/card_view.h"
#include "run_ui/stats/stat_view.h"
#include "shell/util/numbers.h"
#include "state/locale/localization.h"
#include "ui/kit/kit.h"
#include "ui/sound/sound_manager_interface.h"

namespace bw::UI {
namespace {

std::string GoldLine(int amount) { return Localize("Gold_text") + " +" + Core::DigitExtensions::FormatNumber(amount); }

}  // namespace

WinCardPopup::WinCardPopup(Parts parts) : _parts(std::move(parts)) {
  _parts.getButton->Clicked.Subscribe(*this, [this] { Taken(); });
}

// The bonus gets a line of its own, and only when it is above zero.
void WinCardPopup::ShowPopup(int goldAmount, int goldElixirBonus, std::string_view picture) {
  _parts.goldPicture->SetSprite(picture);
  _parts.statView->Init(GoldLine(goldAmount));
  if (goldElixirBonus > 0) _parts.statView->SetElixirBonus(GoldLine(goldElixirBonus));
  Show(true);
}

void WinCardPopup::ShowPopup(Ptr<Game::CardModel> cardModel, const Game::CardsController& cardsController) {
  _parts.card->Setup(CardFace::Of(std::move(cardModel), cardsController), [this](CardView&) { Taken(); });
  Show(false);
}

void WinCardPopup::Show(bool isGold) {
  constexpr float PopSeconds = 0.3f;
  _parts.gold->SetActive(isGold);
  SetActive(_parts.card, !isGold);
  GetNode().SetActive(true);
  // Only the body is scaled, so the dimming and the rays behind it stand at full size from the
  // start.
  tween::Scale(_parts.body, 1.f, PopSeconds).From({0.6f, 0.6f}).SetEase(Ease::OutBack);
  _soundManager->Play(AudioClipType::Sound_Reward_01);
}

ui::Builder PrizePopup(ui::Builder window) {
  const auto popup = window.Box("Prize").Hidden();
  // The dimming, rays and burst are added before the body, so that they lie behind the prize.
  kit::Dim(popup);
  kit::Rays(popup, 1300, theme::Gold.WithAlpha(0.45f));
  popup.Box("Burst").Size(0).Around(ui::Center).Add<ParticleSystem>("reward_burst", true);

  const auto body = popup.Column({.gap = theme::LargeGap}).Named("Body").Width(990).Around(ui::Center);
  kit::Ribbon(body, "MiniGame_won", kit::RibbonColor::Gold);
  const auto gold = body.Box("GoldPrize").Size(600, 460).Background(kit::SpriteOf(kit::Surface::GoldCard));
  // A starting picture only; ShowPopup replaces it with that of the prize won.
  const auto picture = gold.Image("prize_large").Named("Picture").Size(260).At(ui::Top, {0, -28});
  popup.Add<WinCardPopup>(WinCardPopup::Parts{.body = body,
                                              .gold = gold,
                                              .goldPicture = picture,
                                              .statView = StatLine(gold, "Gold").Around(ui::Bottom, {0, 104}),
                                              .card = Card(body),
                                              .getButton = kit::Button(body, "MiniGame_take").Named("Take")});
  return popup;
}

}  // namespace bw::UI
