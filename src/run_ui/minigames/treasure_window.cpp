/*
 * Deals shuffled prizes behind hatches and pays gold for the first size to fill its strip. A tap
 * goes from a slot's Open through OnClick to the strip of that size, which lights one lamp and
 * raises OnComplete at its last. That closes the game, swells the strip and offers the gold;
 * GrantPrize pays it later from the size kept in _wonReward. BuildTreasureWindow has to bind the
 * parts before Show reads them.
 */
#include "run_ui/minigames/treasure_window.h"

#include "shell/util/numbers.h"
#include "shell/util/random_choice.h"
#include "ui/kit/kit.h"
#include "ui/sound/sound_manager_interface.h"

namespace bw::UI {
namespace {

struct PrizeSize {
  TreasureRewardType Type;
  const char* Picture;
  int Game::MiniGameRewards::* Amount;
};

// Every TreasureRewardType needs a row, because SizeOf takes its search to succeed. The order of
// the rows is also that of the strips in the window.
constexpr PrizeSize PrizeSizes[] = {
    {TreasureRewardType::Small, "prize_small", &Game::MiniGameRewards::SmallAmount},
    {TreasureRewardType::Normal, "prize_medium", &Game::MiniGameRewards::MediumAmount},
    {TreasureRewardType::Large, "prize_large", &Game::MiniGameRewards::BigAmount},
};

constexpr float RevealSeconds = 0.25f;

const PrizeSize& SizeOf(TreasureRewardType type) { return *std::ranges::find(PrizeSizes, type, &PrizeSize::Type); }

}  // namespace

TreasureSlotView::TreasureSlotView(Parts parts) : _parts(std::move(parts)) {
  _parts.hidePanel->Clicked.Subscribe(*this, &TreasureSlotView::Open);
}

void TreasureSlotView::Construct(TreasureRewardType type) {
  _rewardType = type;
  Enable(true);
}

void TreasureSlotView::Enable(bool value) {
  _isEnabled = value;
  _parts.hidePanel->SetInteractable(value);
}

// Marks the slot opened before anything else, so one hatch can light only one lamp. OnClick comes
// last, as its handler may end the game and disable every slot, this one included.
void TreasureSlotView::Open() {
  if (_isOpened || !_isEnabled) return;
  _isOpened = true;
  _soundManager->Play(AudioClipType::Sound_Button_02);
  SetActive(_parts.hidePanel, false);
  const Ref<Node>& prize = _parts.prizeViews.at(_rewardType);
  prize->SetActive(true);
  tween::Scale(prize, 1.f, RevealSeconds).From({}).SetEase(Ease::OutBack);
  OnClick();
}

void TreasureRewardPanelView::SetAmount(int gold) { _amountText->SetText(Core::DigitExtensions::FormatNumber(gold)); }

// The third call lights index 2, moves _iconIndex to 3 and raises OnComplete at once, while the
// lamp is still shrinking into place. A fourth would run past the icons; OnSlotClick prevents it
// by passing nothing on after the game is over.
void TreasureRewardPanelView::SetNextRewardIconActive() {
  const Ref<Node>& icon = _rewardIcons.at(_iconIndex++);
  icon->SetActive(true);
  tween::Scale(icon, 1.f, RevealSeconds).From({2, 2});
  if (_iconIndex == _rewardIcons.size()) OnComplete();
}

Task<> TreasureWindow::Show() {
  for (const auto& [type, strip] : _parts.rewardPanelViews) {
    strip->SetAmount(GetRewardAmount(type));
    strip->OnComplete.Subscribe(*this, [this, type] { OnRewardComplete(type); });
  }
  // The slots have to be in _slotViews before MakeShowAnimation runs, which pops in whatever it
  // finds there.
  for (const TreasureRewardType type : GenerateRandomRewards()) {
    auto& slot = _parts.slot.Instantiate<TreasureSlotView>(*_parts.grid);
    slot.Construct(type);
    slot.OnClick.Subscribe(*this, [this, &slot] { OnSlotClick(slot); });
    _slotViews.push_back(slot);
  }
  return BaseUIController::Show();
}

void TreasureWindow::MakeShowAnimation(Sequence& sequence) {
  constexpr float Stagger = 0.05f;
  MiniGameWindow::MakeShowAnimation(sequence);
  // std::exchange hands over the old time and stores the next, so the slots start at 0, 0.05, 0.1
  // seconds and so on, the twelfth at 0.55.
  for (float at = 0; const auto& slot : _slotViews) PopIn(sequence, std::exchange(at, at + Stagger), slot);
}

// There are as many of each size whatever the record's weights say, so each is as likely to win.
std::vector<TreasureRewardType> TreasureWindow::GenerateRandomRewards() {
  std::vector<TreasureRewardType> rewards;
  for (const PrizeSize& size : PrizeSizes) rewards.insert(rewards.end(), MaxOfEachType, size.Type);
  Core::ListExtensions::Shuffle(rewards);
  return rewards;
}

// Six hatches can be opened without a winner, two of each size; the seventh must fill a strip.
void TreasureWindow::OnSlotClick(const TreasureSlotView& slot) {
  if (!_isGameOver) _parts.rewardPanelViews.at(slot.RewardType())->SetNextRewardIconActive();
}

void TreasureWindow::OnRewardComplete(TreasureRewardType type) {
  _isGameOver = true;
  for (const auto& slot : _slotViews) slot->Enable(false);
  ShowReward(type);
}

Task<> TreasureWindow::ShowReward(TreasureRewardType type) {
  constexpr float Swell = 1.2f, SwellSeconds = 0.3f;
  const Ref<TreasureRewardPanelView> strip = _parts.rewardPanelViews.at(type);
  co_await tween::Scale(strip, Swell, SwellSeconds).SetEase(Ease::OutCirc);
  co_await tween::Scale(strip, 1.f, SwellSeconds).SetEase(Ease::InCirc);
  // Set before the offer, since GrantPrize looks up the amount by it.
  _wonReward = type;
  OfferGold(GetRewardAmount(type), SizeOf(type).Picture);
}

int TreasureWindow::GetRewardAmount(TreasureRewardType type) const { return Rewards().*SizeOf(type).Amount; }

void TreasureWindow::GrantPrize() {
  PayGold(GetRewardAmount(_wonReward));
  End();
}

namespace {

void BuildSlot(Node& root) {
  const auto slot = ui::Builder(root).Background(kit::SpriteOf(kit::Surface::DarkInset));
  TreasureSlotView::Parts parts;
  for (const PrizeSize& size : PrizeSizes) parts.prizeViews.Add(size.Type, slot.Image(size.Picture).Size(170).Hidden());
  parts.hidePanel = slot.Image("treasure_hatch").Named("Hatch").Fill().Tappable();
  slot.Add<TreasureSlotView>(std::move(parts));
}

Ref<TreasureRewardPanelView> Strip(ui::Builder row, const PrizeSize& size) {
  const auto strip = row.Box("Strip").Size(316, 200).Background(kit::SpriteOf(kit::Surface::Plate));
  const auto lamps = strip.Row().At(ui::Top, {0, -22});
  std::vector<Ref<Node>> icons;
  for (int index = 0; index < TreasureRewardPanelView::Icons; ++index) {
    // The dark copy stays visible as the empty lamp; only its hidden child, laid over it, is
    // handed to the strip to be lit.
    const auto unlit = lamps.Image(size.Picture).Size(88).Tint(Color::Hex(0x62808c));
    icons.push_back(unlit.Image(size.Picture).Named("Lit").Fill().Hidden());
  }
  return strip.Add<TreasureRewardPanelView>(std::move(icons), kit::Amount(strip, "Gold").At(ui::Bottom, {0, 24}));
}

}  // namespace

void BuildTreasureWindow(TreasureWindow& view, ui::Builder& ui) {
  const auto board = BuildMiniGameFrame(view, ui, "Treasure", kit::RibbonColor::Gold);
  TreasureWindow::Parts parts{.slot = {.Name = "Slot", .Build = BuildSlot}};
  const auto strips = board.Row({.gap = theme::Gap});
  for (const PrizeSize& size : PrizeSizes) parts.rewardPanelViews.Add(size.Type, Strip(strips, size));
  // Twelve slots in four columns make three rows, 918 by 684 with the gaps.
  parts.grid = kit::Panel(board, kit::Surface::Plate).Grid({.cell = {216, 216}, .gap = {18, 18}, .columns = 4});
  view.Bind(std::move(parts));
}

}  // namespace bw::UI
