/*
 * Runs one visit from offer to board. Show makes a card for each of two offers, and a tap goes
 * through OnElixirSelected to Drink, which activates the elixir and turns the chosen card into a
 * result card. Finish then brings up the button that OnTapToContinue answers by hiding the window
 * and starting ReturnToBoard. Three flags keep the order: _hasChosen lets one choice through,
 * _isAnimating holds back the tap until Finish, and _isHiding lets the window be left once.
 */
#include "run_ui/elixirs/elixir_choice_window.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/scene/stage.h"
#include "run/board/game_play_interface.h"
#include "run/cells/cell_effects.h"
#include "run/elixirs/elixirs_interfaces.h"
#include "run/level/models_controller.h"
#include "run_ui/current_run.h"
#include "run_ui/elixirs/elixirs_panel.h"
#include "run_ui/overlays/health_bar.h"
#include "state/locale/localization.h"
#include "ui/kit/floating.h"
#include "ui/kit/kit.h"
#include "ui/views/view_manager.h"

namespace bw::UI {
namespace {

// The scene's work, since it outlasts the window.
Task<> ReturnToBoard(Game::BaseCoreSceneBehaviour& scene) {
  // Awaited first, so that the core panel comes back only when the event has been finished.
  co_await Game::CellPropertyProcessorUtils::FinishTopEventAsync(scene);
  scene.ShowCorePanel(false, true);
}

// Gives a recipe, not a card: Build runs later, at Instantiate, which is why isResult is captured
// by value. The sprite and the empty label stand in until Setup fills them.
Prefab ElixirCard(bool isResult) {
  return {.Name = "ElixirCard", .Build = [isResult](Node& root) {
            const TurningCard::Face face = BuildCardFace(root, isResult);
            const ui::Builder middle = *face.middle;
            const auto icon = middle.Image("elixir_gold").Size(170).At(ui::Top, {0, 2});
            const auto turns = middle.Label("", theme::Heading.Sized(38)).Named("Moves").Dock(ui::Bottom, 44);
            root.Add<ElixirCardView>(icon, turns).Bind(face);
          }};
}

}  // namespace

// Has to run before ElixirId() is read, since the id is empty until then.
void ElixirCardView::Setup(const Game::ElixirModel& elixir, const Game::ElixirSettingsModel& settings) {
  _elixirId = elixir.Id;
  GetNode().SetName(elixir.Id);
  SetTexts(Localize(settings.TitleKey), Localize(settings.DescriptionKey));
  _icon->SetSprite(settings.IconPath);
  _turnsText->SetText(Localize("Moves_Count", elixir.Duration));
}

void ElixirCardView::SetHeaderBgColor(Color color) { _face.headerBg->Tint = color; }

void ElixirChoiceWindow::PrepareLinks() {
  BaseUIController::PrepareLinks();
  _parts.table.tapToContinueButton->Clicked.Subscribe(*this, &ElixirChoiceWindow::OnTapToContinue);
}

Task<> ElixirChoiceWindow::Show() {
  const CardTable& table = _parts.table;
  table.headerText->SetText(Localize("Alchemist_title"));
  table.descriptionText->SetText(Localize("Alchemist_New_desc"));

  // With no argument, or with too few ids, no card is made and Finish is called at once, so that
  // the window can still be left with a tap.
  if (Argument && Argument->List.size() >= Game::ElixirBundleModel::Offers) {
    // The first id goes to the left and the second to the right; further ids in the list are
    // ignored.
    for (const auto& [id, place] : {std::pair(Argument->List[0], table.left), {Argument->List[1], table.right}}) {
      ElixirCardView& card = CreateElixirCard(id, _parts.variantCard, place);
      // The captured address stays good as _cardViews grows, because the vector stores references
      // and not the cards themselves.
      card.OnClick.Subscribe(*this, [this, &card] { OnElixirSelected(card); });
    }
  } else {
    Finish();
  }
  return BaseUIController::Show();
}

Task<> ElixirChoiceWindow::Hide() {
  // The button goes first, so that it takes no more taps while the window closes.
  SetActive(_parts.table.tapToContinueButton, false);
  return BaseUIController::Hide();
}

// The id has to name an elixir that the models controller knows, and its type needs both a
// settings entry and a colour in the dictionary.
ElixirCardView& ElixirChoiceWindow::CreateElixirCard(const std::string& elixirId, const Prefab& cardTemplate,
                                                     Vec2 place) {
  const Game::ElixirModel& elixir = *_modelsController->GetElixirModel(elixirId);
  auto& card = cardTemplate.Instantiate<ElixirCardView>(*_parts.table.cards);
  card.Setup(elixir, *_modelsController->GetElixirSettings(elixir.Type));
  card.SetHeaderBgColor(_parts.elixirColorDictionary.at(elixir.Type));
  card.SetPlace(place);
  // The order counts: the offers are pushed before the result, so front() remains the left offer,
  // which Drink relies on.
  _cardViews.push_back(card);
  return card;
}

void ElixirChoiceWindow::OnElixirSelected(ElixirCardView& chosenCard) {
  // exchange hands back the old value: false at the first tap, which goes on, and true at any
  // later one, which stops here.
  if (std::exchange(_hasChosen, true)) return;
  _isAnimating = true;
  // A failure while drinking is logged and still leads to Finish. Otherwise _isAnimating would
  // stay set and OnTapToContinue would refuse every tap.
  try {
    Drink(chosenCard);
  } catch (const std::exception& failure) {
    Log::Error(failure.what());
    Finish();
  }
}

void ElixirChoiceWindow::Drink(ElixirCardView& chosenCard) {
  // Both offers stop taking taps, and the one that was not chosen leaves. The result card does not
  // exist yet, so the loop cannot touch it.
  for (const auto& card : _cardViews) {
    card->SetInteractable(false);
    if (card.Get() != &chosenCard) card->Leave();
  }
  const std::string& id = chosenCard.ElixirId();
  // First into its slot, which the result speaks of.
  _elixirsController->ActivateElixir(id, _gamePlayController->CurrentCellID());
  ElixirCardView& result = CreateElixirCard(id, _parts.resultCard, _parts.table.center);
  result.SetInteractable(false);
  FloatResult(result);
  // The flag is true when the left offer was chosen: front() is still that offer, though the
  // result has been pushed by now. Finish waits for the turn to complete.
  chosenCard.TurnIntoResult(result, _cardViews.front().Get() == &chosenCard).OnComplete([this] { Finish(); });

  // Sends both offers and then the choice: with "a" and "b" on offer and "b" taken, the last two
  // fields are "a,b" and "b".
  _gamePlayController->SendCustomStata({"elixir", "choose", Argument->Id, Join(Argument->List, ","), id});
}

// The result card is read over the run's HUD, at the size it turns to, by the slot that now holds the elixir: the
// offers make way for it, and it hides nothing else.
void ElixirChoiceWindow::FloatResult(ElixirCardView& result) {
  // The card was created a moment ago, so the layout is brought up to date before its area is
  // measured.
  ui::RectTransform::RebuildLayouts();
  const auto drawn = kit::DrawnArea(result.GetNode());
  if (!drawn) return;
  const Vec2 pivot = result.GetNode().Position();
  // Scales the corners about the pivot to get the area after the turn. With a scale of 1.5, a
  // pivot at 100 and a left edge at 60, the edge comes to 100 - 40 * 1.5 = 40.
  const Rect turned = Rect::FromCorners(pivot + (drawn->Min() - pivot) * TurningCard::ResultScale,
                                        pivot + (drawn->Max() - pivot) * TurningCard::ResultScale);
  // Stays empty when no active panel holds the elixir; otherwise the first panel that does
  // decides.
  std::optional<Rect> slot;
  const Game::ElixirModel& elixir = *_modelsController->GetElixirModel(result.ElixirId());
  for (const ElixirsPanel* panel : Stage::Root().FindAllInChildren<ElixirsPanel>(Node::Search::ActiveOnly))
    if (!slot) slot = panel->SlotArea(elixir.Type);
  // All of a fighter's bar, the dark strip under its health as well, which is no picture of its own.
  std::vector<Rect> bars;
  for (const EnemyHealthBar* bar : Stage::Root().FindAllInChildren<EnemyHealthBar>(Node::Search::ActiveOnly))
    if (const auto drawn = kit::DrawnArea(bar->GetNode())) bars.push_back(*drawn);
  // It goes with the window, at the tap that the window takes once the card has turned.
  kit::Float(result.GetNode(),
             {.Besides = _parts.table.cards.Get(), .Area = turned, .Target = slot, .Keep = bars, .GoesByItself = true});
}

// Reached when the turn completes, when drinking fails, or straight from Show when there is
// nothing to offer.
void ElixirChoiceWindow::Finish() {
  _isAnimating = false;
  SetActive(_parts.table.tapToContinueButton, true);
  // The prompt hides nothing of the run's HUD, which stays in sight about the result: its stats, its slots and the
  // fighters' bars.
  std::vector<Rect> hud;
  // Without a stats panel only the fighters' bars are kept clear.
  if (const Ref<BaseUIController> stats = Resolve<ViewManager>().Get(UiPanel::CoreStatsPanel)) {
    if (const Node* card = stats->GetNode().Find("Card"))
      if (const auto drawn = kit::DrawnArea(*card)) hud.push_back(*drawn);
    for (const ElixirsPanel* slots : stats->GetNode().FindAllInChildren<ElixirsPanel>(Node::Search::ActiveOnly))
      if (const auto drawn = kit::DrawnArea(slots->GetNode())) hud.push_back(*drawn);
  }
  for (const EnemyHealthBar* bar : Stage::Root().FindAllInChildren<EnemyHealthBar>(Node::Search::ActiveOnly))
    if (const auto drawn = kit::DrawnArea(bar->GetNode())) hud.push_back(*drawn);
  kit::Float(*_parts.table.tapToContinueText, {.Keep = hud});
}

void ElixirChoiceWindow::OnTapToContinue() {
  // The order of the two tests matters: a tap during the animation returns before _isHiding is
  // set, so it does not use up the one tap that closes the window.
  if (_isAnimating || std::exchange(_isHiding, true)) return;
  _viewManager->Hide(Window::ElixirChoiceWindow);
  // Started but not awaited here, so this handler returns while the board is still being brought
  // back.
  ReturnToBoard(*CurrentRun());
}

void BuildElixirChoiceWindow(ElixirChoiceWindow& view, ui::Builder& ui) {
  using enum Game::ElixirType;
  kit::PopIn(ui);
  // An elixir type that can be offered needs its entry in this dictionary, because
  // CreateElixirCard looks the colour up with at().
  view.Bind({.table = BuildCardTable(ui),
             .variantCard = ElixirCard(false),
             .resultCard = ElixirCard(true),
             .elixirColorDictionary = {{IncreaseGold, Color::Hex(0xe0a020)},
                                       {IncreaseExp, Color::Hex(0x3f9be0)},
                                       {IncreaseHp, theme::Red},
                                       {SkillsUpdate, Color::Hex(0x9a5fe0)},
                                       {SkillsDouble, Color::Hex(0xe8689f)},
                                       {SkillsCount, theme::Green}}});
}

}  // namespace bw::UI
