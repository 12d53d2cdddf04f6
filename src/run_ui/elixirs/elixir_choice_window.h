// The alchemist's two brews. The one that is tapped turns over and takes effect; a tap anywhere then ends the visit and
// brings the board back.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/prefab.h"
#include "run/elixirs/elixir_models.h"
#include "run_ui/choices/turning_card.h"
#include "ui/views/base_ui_controller.h"

namespace bw::Game {
class IElixirsController;
class IGamePlayController;
class ModelsController;
}  // namespace bw::Game

namespace bw::UI {

class IViewManager;

class ElixirCardView final : public TurningCard {
 public:
  ElixirCardView(Ref<ui::Image> icon, Ref<ui::Label> turnsText) : _icon(icon), _turnsText(turnsText) {}

  void Setup(const Game::ElixirModel& elixir, const Game::ElixirSettingsModel& settings);
  void SetHeaderBgColor(Color color);
  const std::string& ElixirId() const { return _elixirId; }

 private:
  Ref<ui::Image> _icon;
  Ref<ui::Label> _turnsText;
  std::string _elixirId;
};

class ElixirChoiceWindow final : public BaseUIControllerOf<Ptr<Game::ElixirBundleModel>> {
 public:
  struct Parts {
    CardTable table;
    Prefab variantCard, resultCard;
    OrderedMap<Game::ElixirType, Color> elixirColorDictionary;
  };

  void Bind(Parts parts) { _parts = std::move(parts); }

  Task<> Show() override;
  Task<> Hide() override;

  // The two offers, then the result.
  const std::vector<Ref<ElixirCardView>>& CardViews() const { return _cardViews; }
  // Only the first call counts.
  void OnElixirSelected(ElixirCardView& chosenCard);
  void OnTapToContinue();

 private:
  void PrepareLinks() override;
  ElixirCardView& CreateElixirCard(const std::string& elixirId, const Prefab& cardTemplate, Vec2 place);
  void Drink(ElixirCardView& chosenCard);
  void FloatResult(ElixirCardView& result);
  void Finish();

  Inject<IViewManager> _viewManager;
  Inject<Game::IElixirsController> _elixirsController;
  Inject<Game::IGamePlayController> _gamePlayController;
  Inject<Game::ModelsController> _modelsController;
  Parts _parts;
  std::vector<Ref<ElixirCardView>> _cardViews;
  bool _hasChosen = false, _isAnimating = false, _isHiding = false;
};

void BuildElixirChoiceWindow(ElixirChoiceWindow& view, ui::Builder& ui);

}  // namespace bw::UI
