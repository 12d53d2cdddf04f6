#include "home_ui/collection/collection_views.h"

#include "engine/assets/assets.h"
#include "engine/core/format.h"
#include "progression/collection/collection_window_service.h"
#include "run/cards/card_model.h"
#include "run/cards/card_names.h"
#include "shell/util/numbers.h"
#include "ui/kit/displays.h"
#include "ui/kit/room.h"

namespace bw::UI {

void CollectionSkillTabButton::SetLocked(bool locked) {
  SetActive(Locked, locked);
  SetActive(Icon, !locked);
}

void CollectionSkillTabButton::SetProgress(int collected, int total) {
  const Core::DigitExtensions::OfMaximum progress(static_cast<float>(collected), static_cast<float>(total));
  ProgressText->SetText(progress.Text("/"));
  Progress->SetValue(progress.Share());
  SetActive(FullProgress, collected >= total);
}

void CollectionCardFace::Show(const Game::CardModel& card) {
  Tile->SetRarity(card.Rarity == Game::CardRarity::Legendary ? Game::Rarity::Legend
                  : card.Rarity == Game::CardRarity::Epic    ? Game::Rarity::Epic
                                                             : Game::Rarity::Common);
  Tile->Icon->SetSprite(card.IconKey, "skills_icons");
  for (int star = 0; star < std::ssize(Stars); ++star) SetActive(Stars[star], star < card.Level - 1);
}

void CollectionSkillCard::SetRewardWaiting(bool waiting) {
  SetActive(RewardLayout, waiting);
  SetActive(Face->Tile->Icon, !waiting);
}

CollectionSkillCard& CollectionSkillPopup::InstantiateCombiningElement() const {
  return CombiningCard.Instantiate<CollectionSkillCard>(*CombiningParent);
}

void CollectionTooltip::ShowAt(Node& card) {
  // How far a tooltip's tail holds it off what it points at, and a little more.
  constexpr float TailReach = 48;
  GetNode().SetActive(true);
  const auto room = kit::MakeRoomAbove(GetNode(), card, TailReach);
  // Its tail points at the top of the card's row, where a badge may stand proud of the card.
  Rect area = card.Get<ui::RectTransform>().WorldBounds();
  if (room) area.height = std::max(area.height, room->y - area.y);
  GetNode().Get<kit::TooltipView>().PointAt(area);
}

CollectionSkillCard& CollectionTabPanel::InstantiateCard() const {
  return Card.Instantiate<CollectionSkillCard>(*CardsParent);
}

void CollectionTabPanel::SetVisualsByType(Game::CardTreeType tree) {
  const Visuals& visuals = VisualsByType.at(tree);
  TabTitle->SetText(Format("<sprite={0}> {1}", visuals.IconAtlasId, Game::CardTreeTypeExts::Localize(tree)));
  Bg->Shading->From = visuals.BgColor;
}

// The service fills the window first, so that it never appears blank.
Task<> CollectionWindow::Show() {
  _service->Init(*this);
  return BaseUIController::Show();
}

Task<> CollectionWindow::Hide() {
  _service->Dispose();
  return BaseUIController::Hide();
}

}  // namespace bw::UI
