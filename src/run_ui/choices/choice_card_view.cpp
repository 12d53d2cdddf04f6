/*
 * Builds the event cards and fills them with a variant's texts, pictures and amounts. Each
 * template is made for a fixed number of rows, and the setup expects a variant with just as many
 * items.
 */
#include "run_ui/choices/choice_card_view.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "state/locale/localization.h"
#include "ui/kit/kit.h"

namespace bw::UI {
namespace {

constexpr std::string_view Blank = "{0}";

// An empty term means no text and is not looked up.
std::string TextOf(const std::string& term) { return term.empty() ? "" : Localize(term); }

void BuildChoiceCard(ui::Builder root, int rows, bool isResult) {
  // Indexed by rows less one, so rows must be from 1 to 3. The columns share 420: three rows get
  // 140 each, with icons of 92.
  constexpr float IconSizes[] = {150, 112, 92};
  const TurningCard::Face face = BuildCardFace(root, isResult);
  const auto row = ui::Builder(*face.middle).AsRow({.gap = 4});

  std::vector<ChoiceEventCardIconView> icons;
  for (int index = 0; index < rows; ++index) {
    const auto item = row.Column().Named("Item").Width(420.f / static_cast<float>(rows));
    icons.push_back({item.Image("icon_help").Size(IconSizes[rows - 1]),
                     item.Label("", theme::Heading.Sized(rows == 1 ? 44 : 36)).Height(rows == 1 ? 56 : 88)});
  }
  root.Add<ChoiceEventCardView>(std::move(icons)).Bind(face);
}

}  // namespace

void ChoiceEventCardIconView::Setup(const std::string& icon, const std::string& description) const {
  iconImage->SetSprite(icon);
  descriptionText->SetText(description);
  SetActive(descriptionText, !description.empty());
}

void ChoiceEventCardView::Setup(Ptr<Game::EventBehaviourVariantModel> variant, const std::vector<std::string>& stats) {
  _variant = std::move(variant);
  GetNode().SetName(_variant->VariantId);
  const std::string description = TextOf(_variant->DescriptionText);
  SetTexts(TextOf(_variant->TileText), stats.empty() ? description : ReplaceAll(description, Blank, stats.front()));

  // On a mismatch the name and texts are already set, but the pictures stay as they were built.
  if (_variant->Items.size() != _icons.size()) return Log::Error("Icons data count mismatch");
  for (size_t row = 0; row < _icons.size(); ++row) {
    const Game::EventBehaviourItemModel& item = _variant->Items[row];
    const std::string text = TextOf(item.Text);
    // A row shows text only if it has both a blank and an amount for it: "+5" turns "{0} HP" into
    // "+5 HP". Otherwise the empty text hides the label.
    const bool hasAmount = row < stats.size() && Contains(text, Blank);
    _icons[row].Setup(item.IconName, hasAmount ? ReplaceAll(text, Blank, stats[row]) : "");
  }
}

std::vector<Prefab> ChoiceCardTemplates(bool isResult) {
  std::vector<Prefab> templates;
  // The template for n rows lands at index n - 1, which is how the choice window looks it up.
  for (int rows = 1; rows <= ChoiceEventCardView::MostRows; ++rows) {
    templates.push_back({.Name = "ChoiceCard", .Build = [=](Node& root) { BuildChoiceCard(root, rows, isResult); }});
  }
  return templates;
}

}  // namespace bw::UI
