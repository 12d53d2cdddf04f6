/*
 * Runs three card reels that are paid for with tickets. A click on a reel reports its price and
 * the card in its tenth cell, spins, and reports again at the stop. The window answers the first
 * event by taking the tickets and locking the roll buttons, and the second by offering the card
 * and unlocking the reels that can still be paid for. The stopped reel then has its other nine
 * cells refilled below the one in view, ready for the next roll.
 */
#include "run_ui/minigames/lucky_merchant.h"

#include "run/cards/card_names.h"
#include "run/cards/cards_controller.h"
#include "run_ui/cards/skills_panel.h"
#include "shell/util/random_choice.h"
#include "ui/kit/kit.h"
#include "ui/sound/sound_manager_interface.h"

namespace bw::UI {
namespace {

using Core::ListExtensions::Shuffle;
using Game::CardRarity;

constexpr int NumOfCells = 10;
// 1.35 / 1.5 makes a roll last 0.9 seconds.
constexpr float SpinSpeedMultiplier = 1.5f, SpinSeconds = 1.35f / SpinSpeedMultiplier;

// The list must not be empty, as the copy starts at its second item.
template <class List>
void ShuffleExceptFirst(List& list) {
  List rest(list.begin() + 1, list.end());
  Shuffle(rest);
  std::ranges::move(rest, list.begin() + 1);
}

void Fill(CoreSkillItem& cell, const Ptr<Game::CardModel>& card) { card ? cell.InitCard(card) : cell.Disable(); }

}  // namespace

// Chance and deck have to be stored before SpawnVariants, which draws with them. Call it once for
// a reel: another call would append ten more entries.
void SlotView::InitSlot(int price, float chance, Game::CardsController& deck) {
  _price = price;
  _chance = chance;
  _deck = &deck;
  SpawnVariants();
  _parts.rollSlot->Clicked.Subscribe(*this, &SlotView::OnRollClick);
  _parts.percent->SetText(Format("{0:F0}%", chance * 100));
  _parts.xPrice->SetText(Format("x{0}", price));
}

SlotView::Cards SlotView::DrawCards(size_t cells) const {
  // Only the reel's own rarity is asked for. A chance of 0.25 gives 2.5, cut to 2 cards.
  const auto count = [this](CardRarity rarity) { return rarity == _rarity ? TruncateToInt(_chance * NumOfCells) : 0; };
  Cards cards =
      _deck->SelectMultipleCardsSafe(count(CardRarity::Common), count(CardRarity::Epic), count(CardRarity::Legendary));
  // This only pads and never shortens. At a chance of 1 up to ten cards can come back for nine
  // cells, and ReinitEntries leaves the tenth unused.
  if (cards.size() < cells) cards.resize(cells);
  return cards;
}

void SlotView::SpawnVariants() {
  // The first stays in front, to show what the reel has to give.
  Cards cards = DrawCards(NumOfCells);
  ShuffleExceptFirst(cards);
  for (int place = 0; place < NumOfCells; ++place) {
    _entries.push_back(_parts.reel->AddCell(_parts.cell, place).FindInChildren<CoreSkillItem>());
    Fill(*_entries.back(), cards.at(place));
  }
}

void SlotView::OnRollClick() {
  if (!_parts.rollSlot->Interactable()) return;
  // The result already lies in the last cell, so it is known before the reel moves. Raising the
  // event first takes the tickets and locks the buttons before the spin starts.
  RollStarted({_price, _entries.back()->Card()});
  _parts.reel->Spin(NumOfCells - 1, SpinSeconds).OnComplete([this] { OnRollEnd(); });
}

void SlotView::OnRollEnd() {
  // The cell now in the window goes from last to first: 0 to 9 become 9, 0, 1 and so on to 8.
  // ReinitEntries spares the first entry, so this must come before it.
  std::ranges::rotate(_entries, _entries.end() - 1);
  ReinitEntries();
  RollEnded({_price, _entries.front()->Card()});
}

void SlotView::ReinitEntries() {
  Cards cards = DrawCards(NumOfCells - 1);
  Shuffle(cards);
  for (int index = 1; index < NumOfCells; ++index) {
    // The item's parent is the cell itself. With place 9 in view, the other nine go to places 10
    // to 18.
    _parts.reel->MoveCell(*_entries[index]->GetNode().Parent(), _parts.reel->Shown() + index);
    Fill(*_entries[index], cards.at(index - 1));
  }
}

Task<> LuckyMerchant::Show() {
  const std::array chances{Settings().CommonChance, Settings().EpicChance, Settings().LegendaryChance};
  _parts.back->Clicked.Subscribe(*this, [this] { End(); });
  for (size_t index = 0; index < _parts.slots.size(); ++index) {
    SlotView& slot = *_parts.slots[index];
    slot.InitSlot(Settings().SpinPrices.at(index), chances.at(index), Deck());
    slot.RollStarted.Subscribe(*this, &LuckyMerchant::OnRollStarted);
    slot.RollEnded.Subscribe(*this, &LuckyMerchant::OnRollEnded);
  }
  SetTries(Settings().TicketsCount);
  UpdateSlotsButtons(true);
  return BaseUIController::Show();
}

void LuckyMerchant::MakeShowAnimation(Sequence& sequence) {
  constexpr float ReelsAt = 0.7f, Stagger = 0.15f;
  MiniGameWindow::MakeShowAnimation(sequence);
  PopIn(sequence, 0, _parts.coinsParent);
  float at = ReelsAt;
  for (const auto& slot : _parts.slots) PopIn(sequence, std::exchange(at, at + Stagger), slot);
  PopIn(sequence, at, _parts.back);
}

void LuckyMerchant::OnRollStarted(const RollData& data) {
  constexpr float ClipStart = 1.5f;
  _soundManager->Play(AudioClipType::Sound_SlotsSpin_Loop_Stop, {.startTime = ClipStart});
  // A card that was still on offer is forfeited.
  _frame.popup->HidePopup();
  // Kept for GrantPrize, which runs only when the player takes the card.
  _rollData = data;
  SetTries(_tries - data.Price);
  UpdateSlotsButtons(false);
}

// When the last ticket wins a card, the end is left to GrantPrize; here only a blank ends the
// game.
void LuckyMerchant::OnRollEnded(const RollData& data) {
  if (data.Model) OfferCard(data.Model);
  UpdateSlotsButtons(true);
  if (_tries <= 0 && !data.Model) End();
}

void LuckyMerchant::GrantPrize() {
  Deck().TakeCard(*_rollData.Model);
  if (_tries <= 0) End();
}

void LuckyMerchant::SetTries(int tries) {
  _tries = tries;
  _parts.ticketsCountText->SetText(ToText(tries));
}

// With 2 tickets left, a reel priced at 3 stays locked between rolls too. OnRollClick checks the
// same button, so a roll can't take the tickets below zero.
void LuckyMerchant::UpdateSlotsButtons(bool interactable) {
  for (const auto& slot : _parts.slots)
    slot->GetRollButton().SetInteractable(interactable && _tries >= slot->GetPrice());
}

std::vector<Ref<SlotView>> LuckyMerchant::ReadySlots() const {
  std::vector<Ref<SlotView>> ready = _parts.slots;
  std::erase_if(ready, [](const auto& slot) { return !slot->GetRollButton().Interactable(); });
  return ready;
}

// Goes the way of a real click, so the roll costs its tickets.
void LuckyMerchant::CheatRollRandom() {
  if (const Ref<SlotView> slot = Core::EnumerableExtensions::GetRandom(ReadySlots())) slot->OnRollClick();
}

namespace {

// A card covers the blank.
void BuildCell(Node& root) {
  const auto cell = ui::Builder(root).Size(220);
  cell.Image("reel_blank").Size(150);
  SkillItem(cell, 220);
}

Ref<SlotView> Stall(ui::Builder row, CardRarity rarity) {
  const auto stall = row.Box(EnumName(rarity)).Size(324, 720).Background(kit::SpriteOf(kit::Surface::Plate));
  const Color tint = CardRarityLook::Of(rarity).Tint;
  stall.Image("merchant_awning").Size(336, 150).At(ui::Top, {0, 30}).Tint(tint);
  stall.Label(Game::CardRarityExtensions::Localize(rarity), theme::Number).Size(280, 64).At(ui::Top, {0, 4});
  const auto roll = kit::PriceButton(stall, "merchant_ticket", {}, kit::Go).Named("Spin").Width(270);
  const SlotView::Parts parts{
      .reel = ReelWindow(stall).At(ui::Top, {0, -130}),
      .cell = {.Name = "Cell", .Build = BuildCell},
      .rollSlot = roll.At(ui::Bottom, {0, 30}),
      .percent = stall.Label("", theme::Subtitle.Colored(tint)).Size(280, 70).At(ui::Top, {0, -478}),
      .xPrice = roll.Find("Price")};
  return stall.Add<SlotView>(parts, rarity);
}

}  // namespace

void BuildLuckyMerchant(LuckyMerchant& view, ui::Builder& ui) {
  const auto board = BuildMiniGameFrame(view, ui, "LuckyMerchant", kit::RibbonColor::Purple);
  const auto tickets = kit::Pill(board.Box("Purse").Height(130), "merchant_ticket").Named("Tickets").At(ui::Top);
  LuckyMerchant::Parts parts{.coinsParent = tickets, .ticketsCountText = tickets.Find("Amount")};
  const auto stalls = board.Row({.gap = 14});
  // Show matches slots to chances and prices by position, so this order has to stay.
  for (const CardRarity rarity : {CardRarity::Common, CardRarity::Epic, CardRarity::Legendary}) {
    parts.slots.push_back(Stall(stalls, rarity));
  }
  parts.back = kit::Button(board, "MiniGame_leave", kit::Quiet).Named("Leave");
  view.Bind(std::move(parts));
}

}  // namespace bw::UI
