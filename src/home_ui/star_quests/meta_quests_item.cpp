/*
 * Builds and fills one island's card in the star challenge list. `BuildMetaQuestsItem` lays out
 * the nodes and binds them; `Show` then sets the island, picks the locked or the open look and
 * draws the challenges from the quests controller. `Show` does not write the energy price, so the
 * owner must also call `UpdateEnoughEnergy`. A click on the start button leaves the card as an
 * event that carries the location index.
 */
#include "home_ui/star_quests/meta_quests_item.h"

#include <algorithm>

#include "economy/energy/energy_records.h"
#include "engine/core/enum.h"
#include "engine/core/format.h"
#include "progression/star_quests/quest_records.h"
#include "progression/star_quests/quests_controller.h"
#include "state/config/conf_content.h"
#include "state/config/configs_controller.h"
#include "state/config/system_model.h"
#include "state/locale/localization.h"
#include "ui/kit/kit.h"

namespace bw::UI {
namespace {

using Game::QuestType;

constexpr int MostQuests = 3;

// Gives the number put into the challenge's text. Level progress counts locations from 1, so index
// 4 gives 5, and it returns before the parameters are read. Other types find their threshold under
// their own enum name; `HpComplete` turns a fraction into a percentage, so 0.75 becomes 75,
// rounded to drop float error.
float ArgumentOf(const Game::QuestData& quest) {
  if (quest.Type == QuestType::LevelProgress) return static_cast<float>(quest.LocationIndex + 1);
  const float threshold = quest.Parameters.at(EnumName(quest.Type));
  return quest.Type == QuestType::HpComplete ? std::round(threshold * 100) : threshold;
}

}  // namespace

void MetaQuestsItem::OnCreate() {
  // The index is read at the click, so this one subscription reports whichever location `Show` set
  // last.
  _parts.startButton->Clicked.Subscribe(*this, [this] { OnLocationSelected(_locationIndex); });
}

void MetaQuestsItem::Show(const Core::ConfLocation& location, const Sprite* island, bool isClosed) {
  _locationIndex = location.Index;
  GetNode().SetName(Format("Island{0}", location.Index + 1));
  _parts.locationImage->Picture = island;
  _parts.locationImage->Grey = isClosed;
  _parts.locationText->SetText(Localize(location.NameKey));
  SetActive(_parts.closeState, isClosed);
  SetActive(_parts.contentCard, !isClosed);
  ShowQuests();
}

// The stars fill from the left; a tick stands by the very challenge that was met.
void MetaQuestsItem::ShowQuests() {
  const auto quests = _questsController->GetQuestsByLocationIndex(_locationIndex);
  const auto completed = std::ranges::count_if(quests, [](const auto& quest) { return quest->IsCompleted; });
  // With three challenges, of which the second and third are met, `completed` is 2: stars 0 and 1
  // light up, but ticks 1 and 2. A slot without a quest loses its tick and its text.
  for (int index = 0; index < std::ssize(_parts.fullStars); ++index) {
    const Ptr<Game::QuestData> quest = index < std::ssize(quests) ? quests[index] : nullptr;
    SetActive(_parts.fullStars[index], index < completed);
    SetActive(_parts.checkmarks.at(index), quest && quest->IsCompleted);
    _parts.conditionTexts.at(index)->SetText(quest ? GetQuestDescription(*quest) : "");
  }
}

std::string MetaQuestsItem::GetQuestDescription(const Game::QuestData& quest) const {
  const auto& models = _questsController->QuestSettingsModel().QuestModels;
  const auto model = std::ranges::find(models, quest.Type, &Game::QuestModel::Type);
  // A type that has no model in the settings gets an empty line.
  return model == models.end() ? "" : Localize(model->DescriptionKey, ArgumentOf(quest));
}

void MetaQuestsItem::UpdateEnoughEnergy(bool enough) {
  const int price = _configsController->SystemModel().EnergyModel->StartGameEnergyPrice;
  _parts.energyText->SetText(enough ? Format("x{0}", price) : Format("<color=#FF4265>x{0}</color>", price));
}

void BuildMetaQuestsItem(MetaQuestsItem& view, ui::Builder& ui) {
  MetaQuestsItem::Parts parts;
  ui.AsRow({.gap = theme::Gap, .padding = {26, 24, 34, 36}}).Background(kit::SpriteOf(kit::Surface::Card));
  ui.Height(450).GrowAcross();

  const auto picture = ui.Box("Picture").Width(310).GrowAcross().Background(kit::SpriteOf(kit::Surface::DarkInset));
  parts.locationImage = picture.Image("icon_home").Fill({8, 8, 8, 60});
  const auto stars = picture.Row().Dock(ui::Bottom, 110);
  const auto details = ui.Column({.gap = 4}).Grow().GrowAcross();
  parts.locationText = details.Label("", theme::Heading.Aligned(ui::Left).Wrapped(false)).Height(68);

  const auto closed = details.Column({.gap = theme::SmallGap}).Named("Closed").Grow();
  closed.Image("icon_lock").Size(120);
  kit::Caption(closed, "starChallenge_locked");
  parts.closeState = closed;

  const auto open = details.Column({.gap = 2}).Named("Challenges").Grow();
  for (int quest = 0; quest < MostQuests; ++quest) {
    // Each pass adds one entry to all three lists, which keeps them the same length, as
    // `ShowQuests` needs to walk them with one index. The empty star and the ring stay in view
    // when the full star and the tick are hidden.
    parts.fullStars.push_back(stars.Image("icon_star_empty").Size(92).Image("Stars").Fill());
    const auto line = open.Row({.gap = theme::SmallGap}).Height(56);
    const auto box = line.Image("kit_ring").Size(40).Tint(theme::Faded);
    parts.checkmarks.push_back(box.Image("icon_tick").Named("Met").Size(56));
    parts.conditionTexts.push_back(line.Label("", theme::Body.Sized(34).Aligned(ui::Left).Wrapped(false)).Grow());
  }
  open.Space();
  const auto start = kit::Button(open.Row({.align = ui::Right}), "Start_Button").Named("Start");
  parts.energyText = kit::Amount(start, "Energy");
  parts.startButton = start;
  parts.contentCard = open;
  view.Bind(std::move(parts));
}

}  // namespace bw::UI
