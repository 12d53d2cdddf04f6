/*
 * Books a finished run and plays out its result. HandleArguments does the work in one pass: it
 * counts the run, books a win, fills the half of the window that fits the outcome, looks for an ad
 * offer, starts the reveal, then pays the gold, updates the streaks and saves. The offer's state
 * and availability are kept in fields that the reveal and ShowAd read later. Continue works only
 * after the reveal has reached it, and leads to the meta scene. The builder makes both halves, and
 * ShowOutcome switches one on.
 */
#include "run_ui/result/core_completed_window.h"

#include "economy/rewards/reward_controller.h"
#include "engine/core/math.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/tweens.h"
#include "home_ui/hero/meta_hero_component.h"
#include "progression/equipment/equip_controller.h"
#include "progression/locations/location_controller.h"
#include "run/board/game_play_interface.h"
#include "run/elixirs/elixirs_interfaces.h"
#include "run/level/level_data.h"
#include "run_ui/result/run_tasks.h"
#include "services/ads/advertising_controller.h"
#include "services/bridges/external_controller.h"
#include "shell/device/vibration_controller.h"
#include "shell/scenes/scene_flow.h"
#include "shell/util/numbers.h"
#include "state/locale/localization.h"
#include "state/player/user_controller.h"
#include "ui/kit/kit.h"
#include "ui/sound/sound_manager_interface.h"
#include "ui/views/view_manager.h"

namespace bw::UI {
namespace {

using Game::RewardSource;

// When each line of the result appears.
constexpr float TitleTime = 0, ChapterTime = 0.2f, HeadingTime = 0.55f, GoldTime = 0.7f, ExtraTime = 0.8f;
constexpr float ContinueTime = 0.9f;
constexpr float PopSeconds = 0.15f, CaptionScale = 0.8f;

// Seconds from the start of the reveal. Several fall where an element lands: 0.15 is the title (0
// + 0.15), 0.35 the chapter (0.2 + 0.15), 0.85 the gold (0.7 + 0.15) and 1.05 the continue button
// (0.9 + 0.15).
const std::vector<float> WinVibrations{0.15f, 0.35f, 0.55f, 0.7f, 0.85f, 1.05f};
// The repeated 0.15 makes two calls at the same moment.
const std::vector<float> LoseVibrations{0.15f, 0.15f, 0.35f, 0.55f, 0.7f, 0.75f, 0.85f, 1.05f};

// Fades in while it falls from twice its size. It is unseen from now until then.
void Pop(Sequence& sequence, float at, const Ref<ui::CanvasGroup>& element, float endScale = 1) {
  sequence.Insert(at, tween::Fade(*element, 1, PopSeconds).From(0));
  sequence.Insert(at, tween::Scale(element, endScale, PopSeconds).From({2, 2}));
}

// Takes 0.26 s and sets no starting scale, so it goes on from where the element stands: a title
// that Pop left at 0.8 grows to 1.2 and settles at 1.
void Bounce(Sequence& sequence, float at, const Ref<ui::CanvasGroup>& element) {
  constexpr float Peak = 1.2f, UpSeconds = 0.16f, DownSeconds = 0.1f;
  sequence.Insert(at, tween::Scale(element, Peak, UpSeconds));
  sequence.Insert(at + UpSeconds, tween::Scale(element, 1, DownSeconds));
}

}  // namespace

void CoreCompletedWindow::PrepareLinks() {
  BaseUIController::PrepareLinks();
  _parts.continueButton->Clicked.Subscribe(*this, &CoreCompletedWindow::ContinueClick);
  _parts.additionalRewardButton->Clicked.Subscribe(*this, &CoreCompletedWindow::ShowAd);
}

void CoreCompletedWindow::OnDestroy() { _rewardController->ReleaseReward(RewardSource::REWARD_WINDOW); }

void CoreCompletedWindow::HandleArguments(std::pair<bool, bool> result) {
  _isWin = result.first;
  const int tiles = _gamePlayController->TileIndex.Value();
  const int cells = static_cast<int>(_gamePlayController->Cells().size());
  // Taken before BookWin, which moves on to the next location; the window must still name the one
  // just played.
  const int locationIndex = _locationController->CurrentLocation().Index;
  const int money = _userController->User().LevelData->LevelState.Money();

  CountRunForTasks(*_dailyQuestsController, *_achievementsController, tiles);
  _logger.Log("Completed {0} tiles during the game.", tiles);
  _gamePlayController->SendStata(_isWin ? "win" : "lose", 0);
  if (_isWin) BookWin(cells, locationIndex);

  _parts.rewardValue->SetText(Core::DigitExtensions::FormatNumber(money));
  // A win counts as the whole board, so it reads 100% whatever TileIndex says.
  ShowOutcome(_isWin ? cells : tiles, cells, locationIndex);
  OfferExtraReward();
  // Has to follow OfferExtraReward, whose answer decides whether the extra row joins the reveal.
  ShowAnimation();

  GrantGold(money);
  UpdateWinLoseInRow();
  // Comes last, so that the save takes in the progress, the gold and the streaks.
  _userController->SaveUserData(true, true);
}

void CoreCompletedWindow::BookWin(int cells, int locationIndex) {
  Core::UserGameData& progress = *_userController->User().GameData;
  // A replay leaves the stored records alone, but still feeds the achievement and takes the steps
  // below.
  if (!progress.IsReplay()) {
    progress.MaxTilesPassed = cells;
    progress.MaxPercentPassed = 100;
  }
  _achievementsController->Feed(Game::TaskType::TotalPassWaves, 1);
  _externalController->SendLevel(locationIndex);
  if (locationIndex == 1) _externalController->SendSecondLocCompleted();
  _locationController->SetNextLocation();
}

void CoreCompletedWindow::ShowOutcome(int tiles, int cells, int locationIndex) {
  SetActive(_parts.win.state, _isWin);
  SetActive(_parts.lose.state, !_isWin);
  const Outcome& outcome = ShownOutcome();
  // There must be at least one cell to divide by. The text rounds down: 199 of 200 tiles give
  // 0.995 and read 99%, not 100%.
  const float share = static_cast<float>(tiles) / static_cast<float>(cells);
  outcome.maxTilesPassedValue->SetText(Format("{0}%", FloorToInt(share * 100)));
  outcome.path->SetValue(share);
  outcome.chapterText->SetText(Format("{0} {1}", Localize("Location_text"), locationIndex + 1));
  outcome.hero->SetSkin(_equipController->GetCurrentSkin());
  outcome.hero->SetAnimation(_isWin ? "victory" : "death", _isWin);
}

void CoreCompletedWindow::OfferExtraReward() {
  if (_isWin) {
    _placementState = _advertisingController->GetPlacementState<Core::WinExtraRewardAdState>();
  } else {
    _placementState = _advertisingController->GetPlacementState<Core::LoseExtraRewardAdState>();
  }
  // Kept for later: when this is false, ShowAnimation skips the row and ShowAd does nothing.
  _adAvailable = _advertisingController->AdPlacementAvailable(_placementState);
  SetActive(_parts.additionalReward, _adAvailable);
  if (!_adAvailable) return;

  _parts.placementNotif->SetText(std::to_string(_placementState->DayWatchedLeftCount()));
  const Ptr<Game::RewardModel> reward = _placementState->Reward();
  if (!reward || reward->rewards.empty()) return;
  // The button has room for one prize, so it shows the first; AdditionalRewardGet later lays out
  // all of them.
  _parts.extraRewardValueText->SetText(std::to_string(reward->rewards.front()->Value));
  _parts.extraRewardIcon->Picture = _rewardController->GetSpriteForReward(*reward->rewards.front());
}

void CoreCompletedWindow::GrantGold(int money) {
  // The controller is injected lazily and may be absent, in which case the money is paid unscaled.
  const int gold = _elixirsController ? _elixirsController->ScaleGold(money) : money;
  _rewardController->ApplyReward(Game::RewardModel(Make<Game::GoldReward>(gold)), RewardSource::REWARD_WINDOW);
}

// One streak ends whenever the other grows: three wins and then a loss leave 0 wins and 1 loss.
// Adding saturates, so a full counter stays at its top value instead of wrapping round.
void CoreCompletedWindow::UpdateWinLoseInRow() {
  Core::UserGameData& progress = *_userController->User().GameData;
  progress.WinsInRow = _isWin ? AddSaturated<int64_t>(progress.WinsInRow, 1) : 0;
  progress.LoseInRow = _isWin ? 0 : AddSaturated<int64_t>(progress.LoseInRow, 1);
}

void CoreCompletedWindow::ShowAnimation() {
  _soundManager->StopSoundsByType(AudioMixerType::Music);
  _soundManager->Play(_isWin ? AudioClipType::Jingle_Win_1 : AudioClipType::Jingle_Lose_1);

  Sequence reveal(*this);
  // Unscaled time keeps the reveal running whatever the game's time scale is.
  reveal.SetUnscaled();
  Pop(reveal, TitleTime, ShownOutcome().title, CaptionScale);
  Bounce(reveal, TitleTime + PopSeconds, ShownOutcome().title);
  Pop(reveal, ChapterTime, ShownOutcome().chapterObject, CaptionScale);
  Bounce(reveal, ChapterTime + PopSeconds, ShownOutcome().chapterObject);
  Pop(reveal, HeadingTime, _parts.rewardTextObject);
  Pop(reveal, GoldTime, _parts.rewardObject);
  Bounce(reveal, GoldTime, _parts.rewardObject);
  if (_adAvailable) {
    Pop(reveal, ExtraTime, _parts.additionalReward);
    Bounce(reveal, ExtraTime, _parts.additionalReward);
  }
  Pop(reveal, ContinueTime, _parts.continueCanvasGroup);
  // The button is there from the start, though unseen, so this flag turns away taps before 0.9 s.
  reveal.InsertCallback(ContinueTime, [this] { _canContinue = true; });
  for (const float time : _isWin ? WinVibrations : LoseVibrations) {
    reveal.InsertCallback(time,
                          [this] { _vibrationController->VibrateEffect(Core::VibrationEffect::SHORT_VIBRATION); });
  }
}

void CoreCompletedWindow::ContinueClick() {
  // Reading the flag also clears it, so a second tap cannot ask for the scene switch again.
  if (!std::exchange(_canContinue, false)) return;
  _viewManager->CloseAllWindows();
  _sceneFlowManager->SwitchSceneAsync(Core::Scene::Meta);
}

Task<> CoreCompletedWindow::ShowAd() {
  if (!_adAvailable) co_return;
  Core::BaseAdResult result;
  try {
    result = co_await _advertisingController->Watch(_placementState);
  } catch (const std::exception&) {
    // Execution goes on from here with the result as default-constructed, and the checks below
    // decide on it.
    Log::Error("Can't show ad");
  }
  // Hidden once an ad was shown, whether or not it earned the reward.
  if (result.Shown) SetActive(_parts.additionalRewardButton, false);
  const Ptr<Game::RewardModel> reward = _placementState->Reward();
  if (!result.IsRewarded() || !reward) co_return;
  AdditionalRewardGet(*reward);
  _rewardController->ApplyRewardWithWindow(*reward, RewardSource::AD_PLACEMENT);
}

void CoreCompletedWindow::AdditionalRewardGet(const Game::RewardModel& reward) {
  for (const auto& item : reward.rewards) {
    const Prefab& visual = RewardVisualFinder.FindVisual(*item, *_rewardController);
    visual.Instantiate<RewardWindowObject>(*_parts.additionalRewardContent).Init(item);
  }
}

namespace {

CoreCompletedWindow::Outcome BuildOutcome(ui::Builder parent, bool isWin) {
  const auto state = parent.Box(isWin ? "Won" : "Lost").Height(900);
  // A box without size serves as a fixed point: rays, pedestal and hero are placed from it, so
  // moving the stage moves them together.
  const auto stage = state.Box("Stage").Size(0).Around(ui::Top, {0, -430});
  if (isWin) {
    kit::Rays(stage, 1200, theme::Gold.WithAlpha(0.75f));
  } else {
    kit::Glow(stage, 1000, theme::Sky.WithAlpha(0.35f));
  }
  stage.Image("result_pedestal").Around(ui::Center, {0, -225});
  const auto hero = HeroFigure(stage, 1.1f).Around(ui::Center, {0, -218});
  if (isWin) stage.Box("Confetti").Add<ParticleSystem>("confetti", true);

  // Group gives the node the canvas group that Pop fades, so ribbon and text appear as one.
  const auto title = state.Box("Title").Size(780, 152).Around(ui::Top, {0, -90}).Group();
  const auto ribbon = kit::Ribbon(title, {}, isWin ? kit::RibbonColor::Gold : kit::RibbonColor::Grey).Width(720);
  kit::Text(ribbon.Scale(1.35f), isWin ? "Victory_title" : "Defeat_title", theme::Title.Sized(84))
      .Fill({90, 4, 90, 40});

  const auto chapter = state.Column({.gap = 4}).Named("Chapter").Width(700).Around(ui::Bottom, {0, 80}).Group();
  const auto caption = chapter.Label("", theme::Title).Named("Location");
  const auto path = kit::Bar(chapter, isWin ? theme::Gold : theme::Sky, 68).Named("Path");
  path.Image("emblem_boss").Size(130).Around(ui::Right, {0, 8});
  return {.state = state,
          .title = title,
          .chapterObject = chapter,
          .chapterText = caption,
          .maxTilesPassedValue = path.Find("Value"),
          .path = path,
          .hero = hero};
}

}  // namespace

void BuildCoreCompletedWindow(CoreCompletedWindow& view, ui::Builder& ui) {
  const auto page = ui.Column({.gap = 30}).Width(860);
  CoreCompletedWindow::Parts parts{.win = BuildOutcome(page, true), .lose = BuildOutcome(page, false)};
  parts.rewardTextObject = kit::Divider(page, "RunReward_title").Group();

  const auto gold = page.Row({.padding = {48, 18, 56, 26}}).Background(kit::SpriteOf(kit::Surface::Plate));
  parts.rewardObject = gold.Named("Reward").FitWidth().MinSize(420, 0).Group();
  parts.rewardValue = kit::Amount(gold, "Gold", theme::Banner.Sized(92)).Find("Amount");

  const auto extra = page.Box("Extra").Height(200).Group();
  parts.additionalReward = extra;
  // Shares the box with the ad button, so the prizes stay in view when ShowAd hides the button.
  parts.additionalRewardContent = extra.Row({.gap = theme::Gap}).Named("ExtraRewards");
  const auto watch = kit::AdButton(extra, "ExtraReward_button").Named("ExtraReward");
  parts.additionalRewardButton = watch;
  parts.extraRewardIcon = watch.Image("").Size(72);
  parts.extraRewardValueText = watch.Label("", theme::Subtitle);
  parts.placementNotif = kit::Badge(watch).Find("Count");

  const auto onward = kit::Button(page, "Continue_button").Named("Continue").Size(560, 160).Group();
  parts.continueButton = onward;
  // One node plays both parts: the button takes the tap, the group takes the fade.
  parts.continueCanvasGroup = onward;
  // Has to be set before an extra reward is earned: AdditionalRewardGet asks this finder for the
  // tile of each item.
  view.RewardVisualFinder.UniqueVisual = ui::Template<RewardWindowObject>(
      "Prize", [](RewardWindowObject& tile, ui::Builder& root) { BuildRewardTile(tile, root, {.size = 180}); });
  view.Bind(std::move(parts));
}

}  // namespace bw::UI
