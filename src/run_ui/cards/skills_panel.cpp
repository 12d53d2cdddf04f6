/*
 * Keeps a fixed grid of items in step with the cards the hero holds, and explains a tapped one in
 * a bubble. The hero's events fill and free the items, and an item without a card counts as free.
 * A click on an item closes the open bubble, then fills and opens one that does not count as
 * shown. The bubbles keep their own state of shown and moving, on which that choice rests.
 */
#include "run_ui/cards/skills_panel.h"

#include "abilities/characters/character_controller.h"
#include "abilities/characters/character_view.h"
#include "battle/machine/battle_state_machine.h"
#include "engine/rig/rig.h"
#include "engine/ui/event_system.h"
#include "engine/ui/tweens.h"
#include "run/cards/card_model.h"
#include "run/cards/cards_controller.h"
#include "run/scene/base_core_scene_behaviour.h"
#include "shell/scenes/scene_flow.h"
#include "state/locale/localization.h"
#include "ui/kit/kit.h"
#include "ui/views/view_manager.h"

namespace bw::UI {

using Game::CardModel;

// An item set up without an index stays silent when tapped, since its index is still NotClickable.
CoreSkillItem::CoreSkillItem(Ref<CardEmblem> emblem, ui::Button& button) : _emblem(std::move(emblem)) {
  button.Clicked.Subscribe(*this, [this] {
    if (_index != NotClickable) OnClick();
  });
}

// The emblem reads the card before the move into the field, as the parameter cannot be relied on
// afterwards.
void CoreSkillItem::InitCard(Ptr<CardModel> card, int index) {
  _emblem->Show(IconOf(*card), card->Rarity, card.get());
  _card = std::move(card);
  _index = index;
  GetNode().SetActive(true);
}

void CoreSkillItem::Disable() {
  // The null card is what marks the item as free for the next TakeCard. The old index may stay, as
  // InitCard overwrites it.
  _card = nullptr;
  GetNode().SetActive(false);
}

// The item must hold a card, as its rarity is read here. The bubble is switched on and laid out
// with its new texts before it is pointed at the item, so that its place is worked out from its
// present size.
void SkillSpeechBubble::Init(const CoreSkillItem& item, std::string nameText, std::string descText,
                             std::span<const Rect> fighters) {
  _parts.nameText->SetText(std::move(nameText));
  _parts.descText->SetText(std::move(descText));
  _parts.rarityImage->Tint = CardRarityLook::Of(item.Card()->Rarity).Tint;
  GetNode().SetActive(true);
  ui::RectTransform::RebuildLayouts();
  _parts.tooltip->PointAt(item.GetNode().Get<ui::RectTransform>(), fighters);
}

void SkillSpeechBubble::Show() {
  if (!_isPlaying) Animate(true);
}

void SkillSpeechBubble::Hide() {
  if (!_isPlaying && _isShow) Animate(false);
}

// Sets the end state by hand, because a normal hide reaches it only in the completion callback of
// Animate.
void SkillSpeechBubble::Close() {
  _fade.Kill();
  _scale.Kill();
  _isPlaying = _isShow = false;
  GetNode().SetActive(false);
}

// Showing runs from 0 to 1 and hiding from 1 to 0. The shown flag changes only at the end, so a
// bubble that is still closing counts as shown and is not picked for the next card.
void SkillSpeechBubble::Animate(bool show) {
  constexpr float Seconds = 0.15f;
  const float to = show ? 1 : 0, from = 1 - to;
  _isPlaying = true;
  _fade = tween::Fade(*_parts.canvasGroup, to, Seconds).From(from);
  _scale = tween::Scale(*this, to, Seconds).From({from, from}).OnComplete([=, this] {
    _isPlaying = false;
    _isShow = show;
    GetNode().SetActive(show);
  });
}

void SkillsPanel::OnCreate() {
  // Comes first, because TakeCard below already needs the scene.
  _scene = _sceneFlowManager->GetSceneController<Game::BaseCoreSceneBehaviour>();
  Game::ICharacterData& hero = _scene->LevelData().LevelState.Character->Data();
  hero.TakeCard.Subscribe(*this, &SkillsPanel::TakeCard);
  hero.RemoveCard.Subscribe(*this, &SkillsPanel::RemoveCard);
  _eventSystem->Tapped.Subscribe(*this, [this] { HideBubble(); });
  // A window that comes up over the fight, as the level-up after it, takes the bubble with it at once.
  _viewManager->WindowShowing.Subscribe(*this, [this](Window) {
    for (const auto& bubble : _bubbles) bubble->Close();
  });
  for (const auto& item : _items) item->OnClick.Subscribe(*this, [this, item] { SkillClick(*item); });
  // Cards taken before the panel existed raised no event that it could hear, so they go through
  // the same path here.
  for (const auto& card : hero.HoldCards) TakeCard(card);
}

// Takes the first free item, so a new card fills the gap that a removed one left. The count only
// grows and is never negative, which makes each of these items clickable. With no item free, the
// card is neither shown nor reported to the cards controller.
void SkillsPanel::TakeCard(const Ptr<CardModel>& card) {
  if (!card->IsPlaceholder && ItemOf(*card)) return;
  const auto free = std::ranges::find_if(_items, [](const auto& item) { return !item->Card(); });
  if (free == _items.end()) return Log::Warning("Нет свободных айтемов для карты!");
  (*free)->InitCard(card, _cardsCount++);
  _scene->CardsController().OnCardChoose(card->Id);
}

// By id: the hero announces the deck's card when it takes one, but its own copy when it gives one back.
void SkillsPanel::RemoveCard(const Ptr<CardModel>& card) {
  if (const auto item = ItemOf(*card)) item->Disable();
}

Ref<CoreSkillItem> SkillsPanel::ItemOf(const CardModel& card) const {
  // Free items hold no card, so that is checked before the id. Among placeholders with the same
  // id, the first is found.
  const auto found =
      std::ranges::find_if(_items, [&](const auto& item) { return item->Card() && item->Card()->Id == card.Id; });
  return found == _items.end() ? Ref<CoreSkillItem>() : *found;
}

void SkillsPanel::SkillClick(const CoreSkillItem& item) {
  HideBubble();
  // The bubble just told to hide still counts as shown, so the other one is found. If both count
  // as shown, the tap opens nothing.
  const auto free = std::ranges::find_if(_bubbles, [](const auto& bubble) { return !bubble->IsShow(); });
  if (free == _bubbles.end()) return;
  const CardModel& card = *item.Card();
  _activeBubble = *free;
  _activeBubble->Init(item, Localize(card.NameLocale), _scene->CardsController().GetDescriptionLocale(card),
                      Fighters());
  _activeBubble->Show();
  _scene->RequireSystem<Game::BaseBattleSystem>().SendStata("read_skill", card.Id);
}

// Where the hero and his foes stand, in the world, as they stand now: a bubble hides the numbers that fly about them
// before it hides them.
std::vector<Rect> SkillsPanel::Fighters() const {
  std::vector<Rect> areas;
  const auto add = [&](const Game::IBaseCharacterController& fighter) {
    const Ref<Game::BaseCharacter>& view = fighter.View();
    // A fighter without a view, an active figure or a visible area adds nothing for the bubble to
    // avoid.
    if (Rig* figure = view ? view->SkeletonAnimation.Get() : nullptr; figure && figure->GetNode().ActiveInHierarchy()) {
      if (const Rect area = figure->Area(); !area.Empty()) areas.push_back(area);
    }
  };
  const Game::LevelData& run = _scene->LevelData();
  if (run.LevelState.Character) add(*run.LevelState.Character);
  for (const auto& enemy : run.EnemiesManager.Enemies) add(*enemy);
  return areas;
}

void SkillsPanel::HideBubble() {
  // The reference stays set after hiding. A repeated call does no harm, as a hidden or moving
  // bubble ignores it.
  if (_activeBubble) _activeBubble->Hide();
}

ui::Builder SkillItem(ui::Builder parent, float size) {
  const auto item = parent.Box("Skill").Size(size).Tappable();
  item.Add<CoreSkillItem>(Emblem(item, size - theme::SmallGap), item.Get<ui::Button>());
  return item;
}

namespace {

Ref<SkillSpeechBubble> Bubble(ui::Builder parent) {
  const auto bubble = kit::Tooltip(parent, 720).Named("Bubble").Group();
  const auto banner = bubble.Box("Banner").Height(72).GrowAcross().Background("kit_tag");
  const SkillSpeechBubble::Parts parts{.tooltip = bubble,
                                       .canvasGroup = bubble,
                                       .rarityImage = banner,
                                       .nameText = banner.Label("", theme::Number).Named("Name").Fill({16, 0, 16, 6}),
                                       .descText = bubble.Label("", theme::Body.Sized(38)).Named("Description")};
  return bubble.Hidden().Add<SkillSpeechBubble>(parts);
}

}  // namespace

void BuildSkillsPanel(CoreSkillsPanel&, ui::Builder& ui) {
  // These give 32 items in a grid 992 wide. No more are made later, so this is also the most cards
  // the panel can show.
  constexpr int Columns = 8, Rows = 4;
  constexpr float ItemSize = 124;
  // The stage hangs from this point of the screen, and the rows start under its health bars.
  constexpr Vec2 StageOrigin{0.5f, 0.6f};
  const auto grid = ui.Grid({.cell = {ItemSize, ItemSize}, .columns = Columns}).Named("Skills");
  grid.At(StageOrigin, {0, -440}).Pivot(ui::Top).Width(Columns * ItemSize);

  std::vector<Ref<CoreSkillItem>> items;
  for (int slot = 0; slot < Columns * Rows; ++slot) items.push_back(SkillItem(grid, ItemSize).Hidden());
  // One can open while the other still closes.
  ui.Add<SkillsPanel>(std::move(items), std::vector{Bubble(ui), Bubble(ui)});
}

}  // namespace bw::UI
