// The hero's cards as rows of small items under the fight. A tap on one opens a bubble that describes it, and the next
// tap anywhere closes that.
#pragma once

#include <span>
#include <vector>

#include "engine/tween/tween.h"
#include "run_ui/cards/card_emblem.h"
#include "ui/views/base_ui_controller.h"

namespace bw::Core {
class ISceneFlowManager;
}
namespace bw::Game {
class BaseCoreSceneBehaviour;
}
namespace bw::kit {
class TooltipView;
}
namespace bw::ui {
class EventSystem;
}

namespace bw::UI {

class ViewManager;

// One card of the rows. The mini-games show their prizes with it as well.
class CoreSkillItem final : public Component {
 public:
  static constexpr int NotClickable = -1;

  CoreSkillItem(Ref<CardEmblem> emblem, ui::Button& button);

  void InitCard(Ptr<Game::CardModel> card, int index = NotClickable);
  void Disable();
  // Null while the item is not in use.
  const Ptr<Game::CardModel>& Card() const { return _card; }

  Event<> OnClick;

 private:
  Ref<CardEmblem> _emblem;
  Ptr<Game::CardModel> _card;
  int _index = NotClickable;
};

// Converts to a `CoreSkillItem`.
ui::Builder SkillItem(ui::Builder parent, float size);

// It ignores `Show` and `Hide` while it moves, so the tap that opens it does not close it again.
class SkillSpeechBubble final : public Component {
 public:
  struct Parts {
    Ref<kit::TooltipView> tooltip;
    Ref<ui::CanvasGroup> canvasGroup;
    Ref<ui::Image> rarityImage;
    Ref<ui::Label> nameText, descText;
  };
  explicit SkillSpeechBubble(Parts parts) : _parts(std::move(parts)) {}

  // It hides none of the fighters, nor the other items.
  void Init(const CoreSkillItem& item, std::string nameText, std::string descText, std::span<const Rect> fighters);
  void Show();
  void Hide();
  // At once, however it moves.
  void Close();
  bool IsShow() const { return _isShow; }

 private:
  void Animate(bool show);

  Parts _parts;
  Tween _fade, _scale;
  bool _isShow = false;
  bool _isPlaying = false;
};

class SkillsPanel final : public Component {
 public:
  SkillsPanel(std::vector<Ref<CoreSkillItem>> items, std::vector<Ref<SkillSpeechBubble>> bubbles)
      : _items(std::move(items)), _bubbles(std::move(bubbles)) {}

 private:
  void OnCreate() override;
  // A card is shown once, however often it is taken, unless it is a placeholder.
  void TakeCard(const Ptr<Game::CardModel>& card);
  void RemoveCard(const Ptr<Game::CardModel>& card);
  // The item that shows a card of that id, or null.
  Ref<CoreSkillItem> ItemOf(const Game::CardModel& card) const;
  void SkillClick(const CoreSkillItem& item);
  void HideBubble();
  std::vector<Rect> Fighters() const;

  Inject<Core::ISceneFlowManager> _sceneFlowManager;
  Inject<ui::EventSystem> _eventSystem;
  Inject<ViewManager> _viewManager;
  Ref<Game::BaseCoreSceneBehaviour> _scene;
  std::vector<Ref<CoreSkillItem>> _items;
  std::vector<Ref<SkillSpeechBubble>> _bubbles;
  Ref<SkillSpeechBubble> _activeBubble;
  int _cardsCount = 0;
};

class CoreSkillsPanel final : public BaseUIController {};

void BuildSkillsPanel(CoreSkillsPanel& view, ui::Builder& ui);

}  // namespace bw::UI
