// The card of one variant or result of an event, with one to three pictures of what it brings.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/prefab.h"
#include "run/choices/choice_models.h"
#include "run_ui/choices/turning_card.h"

namespace bw::UI {

struct ChoiceEventCardIconView {
  // An empty description leaves the picture alone.
  void Setup(const std::string& icon, const std::string& description) const;

  Ref<ui::Image> iconImage;
  Ref<ui::Label> descriptionText;
};

class ChoiceEventCardView final : public TurningCard {
 public:
  static constexpr int MostRows = 3;

  explicit ChoiceEventCardView(std::vector<ChoiceEventCardIconView> icons) : _icons(std::move(icons)) {}

  // `stats` are the signed amounts of the variant's change, which fill the "{0}" of its rows in order.
  void Setup(Ptr<Game::EventBehaviourVariantModel> variant, const std::vector<std::string>& stats);

  const Game::EventBehaviourVariantModel& Variant() const { return *_variant; }
  const std::string& VariantId() const { return _variant->VariantId; }

 private:
  std::vector<ChoiceEventCardIconView> _icons;
  Ptr<Game::EventBehaviourVariantModel> _variant;
};

// A template for each number of rows, from one up.
std::vector<Prefab> ChoiceCardTemplates(bool isResult);

}  // namespace bw::UI
