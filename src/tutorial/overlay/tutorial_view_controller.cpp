#include "tutorial/overlay/tutorial_view_controller.h"

#include <algorithm>
#include <unordered_map>

#include "engine/async/wait.h"
#include "engine/core/ordered_map.h"
#include "engine/render/camera.h"
#include "engine/rig/rig.h"
#include "engine/scene/stage.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/tweens.h"
#include "shell/scenes/scene_flow.h"
#include "tutorial/model/step_highlight.h"
#include "tutorial/overlay/arrow_presenter.h"
#include "tutorial/overlay/black_screen.h"
#include "tutorial/overlay/bubbles.h"
#include "tutorial/overlay/hand_presenter.h"
#include "tutorial/overlay/pointer_forwarding.h"
#include "tutorial/tutorial_contracts.h"
#include "ui/input/custom_input_module.h"
#include "ui/input/input_controller.h"
#include "ui/kit/displays.h"
#include "ui/kit/floating.h"
#include "ui/kit/theme.h"
#include "ui/popups/popup.h"
#include "ui/views/view_manager.h"

namespace bw::Game {
namespace {

// Levels of dimming that differ by less count as the same.
constexpr float AlphaTolerance = 0.05f;
constexpr float VeilLiftDelay = 0.25f, TapToContinueSeconds = 1.5f;
constexpr float HandScale = 1.8f, ArrowScale = 1.5f;
// What stands clear of something stands at least this far from it, in canvas units.
constexpr float ClearGap = theme::SmallGap / 2;
// How much smaller a bubble gets at each try, where the screen has no room for it.
constexpr float ShrinkStep = 0.02f;

// The sorting layer and order that a node is drawn at: those of the nearest canvas on or above it.
std::pair<SortingLayer, int> DrawOrderOf(const Node& node) {
  for (const Node* above = &node; above; above = above->Parent()) {
    if (const auto* canvas = above->TryGet<ui::Canvas>(); canvas && canvas->Enabled())
      return {canvas->SortingLayer, canvas->SortingOrder};
  }
  return {SortingLayer::Default, 0};
}

// Moves a node of the overlay up or down by `shift`, in the world.
void ShiftBy(ui::RectTransform& rect, float shift) {
  const Node& parent = *rect.GetNode().Parent();
  const float by = parent.ToLocal({0, shift}).y - parent.ToLocal({0, 0}).y;
  rect.SetAnchoredPosition(rect.AnchoredPosition() + Vec2{0, by});
}

// Where each figure that the screen shows, as `ShownOnScreen` finds it, reaches while it plays on, in the world, by the
// node that draws it: words placed clear of the one pose that it stands in now would lie over its plume as that
// flickers up. Each figure is reached once, however often it is asked for.
class Reaches {
 public:
  Rect Of(const kit::Shown& figure) {
    if (!figure.Of) return figure.Area;
    if (const auto known = _reach.find(figure.Of); known != _reach.end()) return known->second;
    Rect reach = figure.Area;
    if (Rig* rig = figure.Kind == kit::Shown::Figure ? figure.Of->TryGet<Rig>() : nullptr) {
      if (const auto laps = ui::VisibleFigureReach(rig->GetNode()))
        reach = Camera::Main()->View().Inverse().Bounds(*laps).Union(figure.Area);
    }
    return _reach.emplace(figure.Of, reach).first->second;
  }

 private:
  std::unordered_map<const Node*, Rect> _reach;
};

}  // namespace

void TutorialViewController::Bind(Parts parts) {
  _parts = std::move(parts);
  _tapToContinuePlace = _parts.tapToContinue->GetNode().Get<ui::RectTransform>().AnchoredPosition();
}

void TutorialViewController::OnCreate() {
  _eventSystem->Tapped.Subscribe(*this, [this] {
    LookForCards();
    // A copy, since the callback replaces itself.
    if (const auto callback = _softCallback; callback && IsActiveAndEnabled()) callback();
  });
  _viewManager->WindowShown.Subscribe(*this, [this](UI::Window) {
    LookForCards();
    KeepClearOfWhatCame();
  });
  _viewManager->WindowFullHidden.Subscribe(*this, [this](UI::Window) { KeepClearOfWhatCame(); });
  _viewManager->PanelShown.Subscribe(*this, [this](UI::UiPanel) {
    LookForCards();
    KeepClearOfWhatCame();
  });
  _viewManager->PanelHidden.Subscribe(*this, [this](UI::UiPanel) { KeepClearOfWhatCame(); });
  _sceneFlow->OnAfterShow.Subscribe(*this, [this](Core::Scene) { LookForCards(); });
}

// A window or a panel that comes or goes under a lone bubble, as the intro of a fight that leaves the row of skills in
// view, changes what the bubble and its prompt must keep clear of, and where they may stand.
void TutorialViewController::KeepClearOfWhatCame() {
  if (!_bubbleKeepsClear || !_bubbleWithoutCharacter) return;
  KeepBubbleClear();
  if (!_isTapToContinuePlaced || !_parts.tapToContinue->GetNode().ActiveSelf()) return;
  _parts.tapToContinue->GetNode().Get<ui::RectTransform>().SetAnchoredPosition(_tapToContinuePlace);
  PlaceTapToContinue();
}

void TutorialViewController::OnUpdate() {
  _parts.pointerParent->SetLocalScale(MainCanvas().LocalScale());
  LetBubbleStopTouches();
  PlaceTapToContinueOnceBubbleIsUp();
  MakeWayForBubbleOnceUp();
  HandBackCards();
  PutAwayCards();

  const auto isThere = [](const Ref<Node>& element) { return element && element->ActiveInHierarchy(); };
  if (std::ranges::all_of(_activeGameObjects, isThere)) return;
  _logger.Log("Immediate stop tutorial");
  _activeGameObjects.clear();
  ImmediateStopTutorial();
}

void TutorialViewController::Clear(float delay) {
  HideArrow();
  HideHand();
  HideBubble();
  _handConfig.clear();
  _arrowConfig.clear();
  _activeGameObjects.clear();

  _pendingClear.Cancel();
  if (delay <= 0) return ClearTheRest();
  _pendingClear = After(*this, delay, [this] { ClearTheRest(); });
}

void TutorialViewController::ClearTheRest() {
  _parts.blackScreen->GetNode().DestroyChildren();
  _softCallback = {};

  for (const auto& marker : std::exchange(_guiTargets, {})) {
    if (marker) marker->Remove();
  }
  for (const auto& handler : std::exchange(_tutorialPointerHandlers, {})) {
    if (handler) handler->EnableResetable(false);
  }

  tween::KillOf(_parts.tapToContinue->GetNode());
  _parts.tapToContinue->Alpha = 0;
  SetActive(_parts.tapToContinue, false);
  _isTapToContinuePlaced = true;
  _tapToContinueWaits = false;

  for (const auto& lifted : std::exchange(_objectsFromUiCanvas, {})) {
    if (lifted) lifted->SetParent(MainCanvas());
  }
  _parts.instantiatedGOParent->DestroyChildren();
}

void TutorialViewController::ShowBlackScreen(float duration, int delayMilliseconds) {
  FadeBlackScreen(TUTORIAL_DEFAULT_ALPHA, duration, static_cast<float>(delayMilliseconds) / 1000);
}

void TutorialViewController::HideBlackScreen(float duration) { FadeBlackScreen(0, duration, 0); }

bool TutorialViewController::BlackScreenNotShown() const {
  return _parts.blackScreen->Tint.a < TUTORIAL_DEFAULT_ALPHA - AlphaTolerance;
}

// A card or a tooltip speaks of something of the game, as a cell that the tap going on from the last step touched or
// the gain of the tile that the knight stopped on, and a step that dims the screen speaks of something else: it would
// lie under the dimming, over what that dims and under the lesson's pointers, so the lesson keeps it away for as long
// as the dimming is up. A notice is no card: it stands over the dimming, and makes way for the lesson's words.
// The whole tree is walked only when something may have brought a card; in between, only the cards then out of sight
// are watched, so a frame under the dimming costs next to nothing.
void TutorialViewController::PutAwayCards() {
  if (_blackScreenTargetAlpha < AlphaTolerance) {
    _cardsOutOfSight.clear();
    _lookForCards = true;
    return;
  }
  if (std::exchange(_lookForCards, false)) {
    _cardsOutOfSight.clear();
    for (kit::TooltipView* card : Stage::Root().FindAllInChildren<kit::TooltipView>(Node::Search::All))
      _cardsOutOfSight.push_back(card->GetNode());
  }
  // A card floats once shown, and one that has not been placed yet is shown by none.
  std::erase_if(_cardsOutOfSight, [this](const Ref<Node>& card) {
    if (!card) return true;
    if (!card->ActiveInHierarchy() || !card->TryGet<kit::Floating>()) return false;
    PutAway(*card);
    return true;
  });
}

void TutorialViewController::PutAway(Node& card) {
  if (DrawOrderOf(card) >= DrawOrderOf(_parts.blackScreen->GetNode())) return;
  card.SetActive(false);
  _putAway.push_back(card);
}

// One that its owner shows by showing what holds it, as the gain over the pin, is ready again once its owner has put
// that away in turn, though not for a whole screen that goes; one that its owner shows itself is its owner's again
// once shown.
void TutorialViewController::HandBackCards() {
  std::erase_if(_putAway, [this](const Ref<Node>& card) {
    if (!card || card->ActiveSelf()) return true;
    const Node& holder = *card->Parent();
    if (holder.ActiveSelf() || !holder.Parent() || !holder.Parent()->ActiveInHierarchy()) return false;
    card->SetActive(true);
    // Its owner may show it again while the dimming is still up.
    _cardsOutOfSight.push_back(card);
    return true;
  });
}

void TutorialViewController::FadeBlackScreen(float alpha, float duration, float delay) {
  if (std::abs(_blackScreenTargetAlpha - alpha) < AlphaTolerance) return;
  _blackScreenTargetAlpha = alpha;
  _blackScreenFade.Kill();
  if (duration <= 0) return;
  _blackScreenFade = tween::Fade(*_parts.blackScreen, alpha, duration).SetEase(Ease::Linear).SetDelay(delay);
}

Task<bool> TutorialViewController::ShowGuiHighlight(Scope&, Ref<Node> target, Ptr<GuiHighlight> highlight) {
  if (!target) {
    _logger.LogError("GUI tutorial highlight target is null");
    co_return false;
  }
  ConfigHighlight(*highlight, target, target->Position());
  if (highlight->disableBlackScreen) co_return true;

  if (auto* handler = target->TryGet<TutorialPointerHandler>(); handler && highlight->enableResetPos) {
    handler->EnableResetable(true);
    _tutorialPointerHandlers.push_back(handler);
  }
  if (highlight->interactable) LetTouchesReach(*target);
  if (highlight->checkTargetAlive) _activeGameObjects.push_back(target);

  if (highlight->delay > 0) co_await Delay(highlight->delay);
  if (!target) co_return false;
  if (!highlight->disableVisualHighlight) {
    Reveal(NewHoleNode().Add<TutorialGuiHole>(*target, *highlight, MainCanvas()), *highlight);
    KeepClearOfWhatCame();
  }
  co_return true;
}

Task<> TutorialViewController::ShowGeometryHighlight(Scope&, Ptr<GeometryHighlight> highlight, Vec2 position,
                                                     float scale) {
  ConfigHighlight(*highlight, nullptr, highlight->position);
  co_await Delay(highlight->delay);
  if (highlight->disableBlackScreen) co_return;

  // There is only ever one.
  if (_geometryHole) _geometryHole->GetNode().Destroy();
  _geometryHole = NewHoleNode().Add<TutorialGeometryHole>(*highlight, position, scale, MainCanvas().LocalScale().x);
  Reveal(*_geometryHole, *highlight);
  KeepClearOfWhatCame();
}

Node& TutorialViewController::NewHoleNode() const { return _parts.blackScreen->GetNode().AddChild("Hole"); }

void TutorialViewController::Reveal(TutorialBaseHole& hole, const StepHighlight& highlight) const {
  BlackScreenNotShown() ? hole.DoAlpha(0, highlight.duration, VeilLiftDelay) : hole.SetAlpha(0);
}

void TutorialViewController::LetTouchesReach(Node& target) {
  _guiTargets.push_back(target.Add<UI::CustomInputObject>());
}

void TutorialViewController::ConfigHighlight(const StepHighlight& highlight, Ref<Node> targetObject,
                                             Vec2 targetPosition) {
  const auto queue = [&](const Ptr<PointerConfig>& pointer, std::vector<Ptr<PointerConfig>>& pointers) {
    if (!pointer) return;
    pointer->targetGO = targetObject;
    pointer->targetPosition = targetPosition;
    pointers.insert(pointers.begin(), pointer);
  };
  queue(highlight.hand, _handConfig);
  queue(highlight.arrow, _arrowConfig);
}

void TutorialViewController::ShowPointers(float delay) {
  for (const auto& pointer : _handConfig) delay = std::max(delay, pointer->delay);
  for (const auto& pointer : _arrowConfig) delay = std::max(delay, pointer->delay);

  _pendingPointers.Cancel();
  _pendingPointers = After(*this, delay, [this] {
    ShowHand();
    ShowArrows();
  });
}

void TutorialViewController::ShowHand() {
  const auto pointers = std::exchange(_handConfig, {});
  if (pointers.empty()) return;

  HideHand();
  _handPresenter = _parts.handPrefab.Instantiate<HandPresenter>(*_parts.pointerParent);
  const float scale = HandScale * pointers[0]->scale;
  pointers.size() == 1 ? _handPresenter->ShowHand(*pointers[0], scale)
                       : _handPresenter->ShowHand(*pointers[0], *pointers[1], scale);
}

void TutorialViewController::ShowArrows() {
  OrderedMap<int, std::vector<Ptr<PointerConfig>>> groups;
  for (const auto& pointer : std::exchange(_arrowConfig, {})) groups[pointer->group].push_back(pointer);

  for (const auto& [group, pointers] : groups) {
    _arrowPresenters.push_back(_parts.arrowPrefab.Instantiate<ArrowPresenter>(*_parts.pointerParent));
    _arrowPresenters.back()->ShowArrow(pointers, ArrowScale);
  }
}

void TutorialViewController::HidePointers() {
  _pendingPointers.Cancel();
  HideArrow();
  HideHand();
  _arrowConfig.clear();
}

void TutorialViewController::HideHand() {
  if (const auto hand = std::exchange(_handPresenter, nullptr)) DestroyAfter(hand->GetNode(), hand->HideHand());
}

void TutorialViewController::HideArrow() {
  for (const auto& arrow : std::exchange(_arrowPresenters, {})) DestroyAfter(arrow->GetNode(), arrow->HideArrow());
}

void TutorialViewController::HideBubble() {
  if (const auto bubble = std::exchange(_bubbleWithoutCharacter, nullptr)) {
    DestroyAfter(bubble->GetNode(), bubble->HideBubble());
  }
}

void TutorialViewController::ShowBubbleWithoutCharacter(Vec2 position, const std::string& localeId, bool useAnchors,
                                                        bool bigBubble, bool clearOfScreen) {
  HideBubble();
  _bubbleWithoutCharacter =
      _parts.bubbleWithoutCharacterPrefab.Instantiate<BubblePresenterWithoutCharacter>(*_parts.uiElementParent);
  _bubbleWithoutCharacter->ShowBubble(position, localeId, useAnchors, bigBubble);
  _bubblePlace = _bubbleWithoutCharacter->GetNode().Get<ui::RectTransform>().AnchoredPosition();
  _bubbleClearOfScreen = clearOfScreen && useAnchors;
  _bubbleKeepsClear = useAnchors;
  if (_bubbleKeepsClear) KeepBubbleClear();
  _madeWayForBubble = false;
  LetBubbleStopTouches();
}

// A passing notice is drawn over the dimming, and one that came before the lesson moves off the lesson's words once
// they are up.
void TutorialViewController::MakeWayForBubbleOnceUp() {
  if (_madeWayForBubble || !_bubbleWithoutCharacter || !_bubbleWithoutCharacter->BubbleShown()) return;
  _madeWayForBubble = true;
  const Rect bubble = _bubbleWithoutCharacter->OpenArea();
  const float gap = ClearGap * MainCanvas().WorldTransform().yAxis.Length();
  const Rect apart{bubble.x - gap, bubble.y - gap, bubble.width + 2 * gap, bubble.height + 2 * gap};
  const auto dimming = DrawOrderOf(_parts.blackScreen->GetNode());
  for (const kit::Floating* thing : Stage::Root().FindAllInChildren<kit::Floating>(Node::Search::ActiveOnly)) {
    Node& notice = thing->GetNode();
    // As it stands grown, also where it has only begun to grow in.
    const Vec2 scale = notice.LocalScale();
    if (const auto* popup = notice.TryGet<UI::Popup>()) notice.SetLocalScale(popup->FullScale());
    const auto area = kit::DrawnArea(notice);
    if (area && DrawOrderOf(notice) > dimming && !area->Intersection(apart).Empty())
      kit::Float(notice, {.Target = bubble, .GoesByItself = thing->GoesByItself()});
    notice.SetLocalScale(scale);
  }
}

std::vector<Rect> TutorialViewController::ScreenContent(bool withFrames) const {
  if (_blackScreenTargetAlpha >= AlphaTolerance) return {};
  const Node* overlay = &GetNode();
  return kit::ScreenContent({&overlay, 1}, withFrames);
}

// Under the dimming the openings are in sight, and whole, the words and controls of which an opening shows a part, as
// the price beside a highlighted button: a control there may be taken for the one to tap. A frame or a picture of which
// an opening shows a part shows no more than that part, which the opening holds, as the glow about a figure; and one
// that holds a whole opening is the ground that it shows, as a window's card.
std::vector<Rect> TutorialViewController::InSight(Keeping keeping) const {
  std::vector<Rect> controls = ControlAreas();
  if (_blackScreenTargetAlpha < AlphaTolerance) {
    if (!_bubbleClearOfScreen) return controls;
    std::vector<Rect> shown;
    const Node* overlay = &GetNode();
    Reaches reaches;
    for (const kit::Shown& one : kit::ShownOnScreen({&overlay, 1}, nullptr)) {
      if (one.Kind == kit::Shown::Figure && keeping != Keeping::Everything) continue;
      if (one.Kind == kit::Shown::Frame && keeping == Keeping::WordsAndPictures) continue;
      shown.push_back(one.Kind == kit::Shown::Figure ? reaches.Of(one) : one.Area);
    }
    shown.insert(shown.end(), controls.begin(), controls.end());
    return shown;
  }
  std::vector<Rect> openings;
  for (TutorialBaseHole* hole : _parts.blackScreen->GetNode().FindAllInChildren<TutorialBaseHole>()) {
    if (const auto opening = hole->Opening()) openings.push_back(*opening);
  }
  // The dimming fades in over a rim around each opening, so what touches one shows too.
  const float rim = ClearGap * MainCanvas().WorldTransform().yAxis.Length();
  const auto showsPartOf = [&](Rect area) {
    return std::ranges::any_of(openings, [&](Rect opening) {
      const Rect shown = Rect{opening.x - rim, opening.y - rim, opening.width + 2 * rim, opening.height + 2 * rim};
      return !shown.Intersection(area).Empty() && opening.Intersection(area) != opening;
    });
  };
  std::vector<Rect> inSight = openings;
  const Node* overlay = &GetNode();
  for (const kit::Shown& shown : kit::ShownOnScreen({&overlay, 1}, nullptr)) {
    if ((shown.Kind == kit::Shown::Words || shown.OfControl) && showsPartOf(shown.Area)) inSight.push_back(shown.Area);
  }
  std::erase_if(controls, [&](Rect control) { return !showsPartOf(control); });
  inSight.insert(inSight.end(), controls.begin(), controls.end());
  return inSight;
}

bool TutorialViewController::StandsClear(Rect area, std::span<const Rect> keepClear) const {
  const float gap = ClearGap * MainCanvas().WorldTransform().yAxis.Length();
  const Rect apart{area.x - gap, area.y - gap, area.width + 2 * gap, area.height + 2 * gap};
  return std::ranges::none_of(keepClear, [&](Rect other) { return !other.Intersection(apart).Empty(); });
}

// Nearest first, down before up, a step at a time, and no further than the screen.
std::optional<float> TutorialViewController::NearestClearShift(Rect area, std::span<const Rect> keepClear) const {
  const Rect screen = MainCanvas().Get<ui::RectTransform>().WorldBounds();
  const auto hidesNothing = [&](float shift) {
    const Rect place{area.x, area.y + shift, area.width, area.height};
    if (place.y < screen.y || place.Max().y > screen.Max().y) return false;
    return StandsClear(place, keepClear);
  };
  if (hidesNothing(0)) return 0.f;
  const float step = theme::SmallGap * MainCanvas().WorldTransform().yAxis.Length();
  for (float shift = step; shift < screen.height; shift += step) {
    for (const float towards : {-shift, shift}) {
      if (hidesNothing(towards)) return towards;
    }
  }
  return std::nullopt;
}

// The bubble keeps to the middle of the screen's width and fills most of it, so anything anywhere across the screen
// counts. Where no place at its size hides nothing, as in a mini-game on a short screen, a smaller bubble is better
// than a hidden border; where no place hides nothing even so, as between a choice's story and its cards on a short
// screen, where the figures stand, the bubble does without its candle, and is no taller than its words. Failing that,
// it may lie over a figure rather than over the story's words; failing that, it goes where it hides no words and no
// pictures, and where there is no such place either, as over a fight's intro, it stays where the step puts it.
void TutorialViewController::KeepBubbleClear() {
  Node& node = _bubbleWithoutCharacter->GetNode();
  _bubbleWithoutCharacter->Compact(false);
  node.SetLocalScale(1);
  node.Get<ui::RectTransform>().SetAnchoredPosition(_bubblePlace);
  const std::vector<Rect> content = InSight();
  if (content.empty()) return;
  const Rect screen = MainCanvas().Get<ui::RectTransform>().WorldBounds();
  const auto moveClearOf = [&](std::span<const Rect> keepClear) {
    const Rect bubble = _bubbleWithoutCharacter->Area();
    const auto shift = NearestClearShift({screen.x, bubble.y, screen.width, bubble.height}, keepClear);
    if (shift && *shift != 0) ShiftBy(node.Get<ui::RectTransform>(), *shift);
    return shift.has_value();
  };
  const auto shrinkClearOf = [&](std::span<const Rect> keepClear) {
    for (float scale = 1; scale >= _bubbleWithoutCharacter->SmallestScale(); scale -= ShrinkStep) {
      node.SetLocalScale(scale);
      if (moveClearOf(keepClear)) return true;
    }
    node.SetLocalScale(1);
    return false;
  };
  for (const bool compact : {false, true}) {
    _bubbleWithoutCharacter->Compact(compact);
    if (shrinkClearOf(content)) return;
  }
  _bubbleWithoutCharacter->Compact(false);
  if (shrinkClearOf(InSight(Keeping::AllButFigures))) return;
  moveClearOf(InSight(Keeping::WordsAndPictures));
}

// While the input is open the game goes on under the bubble, and a window may come up there: a tap on the bubble is
// meant for the lesson, and must not pick what it hides. While the gate is shut, it alone says what may be touched,
// also of an element that the bubble overlaps.
void TutorialViewController::LetBubbleStopTouches() {
  if (_bubbleWithoutCharacter) _bubbleWithoutCharacter->StopTouches(_inputController->GetInputEnabled());
}

void TutorialViewController::ShowTapToContinue(bool afterWords) {
  SetActive(_parts.tapToContinue, true);
  _parts.tapToContinue->GetNode().Get<ui::RectTransform>().SetAnchoredPosition(_tapToContinuePlace);
  _isTapToContinuePlaced = false;
  tween::KillOf(_parts.tapToContinue->GetNode());
  _tapToContinueWaits = afterWords;
  if (afterWords) {
    _parts.tapToContinue->Alpha = 0;
  } else {
    tween::Fade(*_parts.tapToContinue, 1, TapToContinueSeconds);
  }
  PlaceTapToContinueOnceBubbleIsUp();
}

// The bubble of a step may come after its prompt, and the prompt's place depends on it: one that waits for it is not
// seen anywhere else first.
void TutorialViewController::PlaceTapToContinueOnceBubbleIsUp() {
  if (_isTapToContinuePlaced || !_bubbleWithoutCharacter || !_bubbleWithoutCharacter->BubbleShown()) return;
  _isTapToContinuePlaced = true;
  PlaceTapToContinue();
  if (std::exchange(_tapToContinueWaits, false)) tween::Fade(*_parts.tapToContinue, 1, TapToContinueSeconds);
}

// "Tap to continue" must not hide the bubble, nor what the screen shows under a lone bubble, nor, where the game is in
// full view, what the player may tap in it. It then goes under the bubble, which the player reads first anyway, or else
// to the nearest place from there that hides nothing, frames and all, or at least no words and no pictures.
void TutorialViewController::PlaceTapToContinue() {
  auto& prompt = _parts.tapToContinue->GetNode().Get<ui::RectTransform>();
  const Rect bubble = _bubbleWithoutCharacter->Area();
  std::vector<Rect> mustSee = _blackScreenTargetAlpha < AlphaTolerance ? ControlAreas() : std::vector<Rect>{};
  mustSee.push_back(bubble);
  const auto keptClear = [&](bool withFrames) {
    std::vector<Rect> keepClear = _bubbleClearOfScreen ? ScreenContent(withFrames) : std::vector<Rect>{};
    keepClear.insert(keepClear.end(), mustSee.begin(), mustSee.end());
    return keepClear;
  };
  const std::vector<Rect> everything = keptClear(true);
  ui::RectTransform::RebuildLayouts();
  if (StandsClear(prompt.WorldBounds(), everything)) return;

  const Node& parent = *prompt.GetNode().Parent();
  const float promptTop = parent.ToLocal(prompt.WorldBounds().Max()).y;
  const float bubbleBottom = parent.ToLocal(bubble.Min()).y;
  prompt.SetAnchoredPosition(prompt.AnchoredPosition() + Vec2{0, bubbleBottom - theme::SmallGap - promptTop});
  ui::RectTransform::RebuildLayouts();
  if (StandsClear(prompt.WorldBounds(), everything)) return;
  const auto shift = NearestClearShift(prompt.WorldBounds(), everything);
  if (const auto place = shift ? shift : NearestClearShift(prompt.WorldBounds(), keptClear(false)))
    ShiftBy(prompt, *place);
}

// Of each only the part that can be seen, as one in a list may be scrolled partly out of sight.
std::vector<Rect> TutorialViewController::ControlAreas() const {
  std::vector<Rect> areas;
  const Camera* camera = Camera::Main();
  if (!camera) return areas;
  const Affine toWorld = camera->View().Inverse();
  const Rect screen = camera->VisibleWorld();
  for (const auto* button : Stage::Root().FindAllInChildren<ui::Button>(Node::Search::ActiveOnly)) {
    if (!button->IsInteractable() || button->GetNode().IsWithin(GetNode())) continue;
    const auto place = ui::VisibleScreenRect(button->GetNode());
    if (!place) continue;
    // One across the whole screen, as a panel's catch of a tap anywhere, is the ground that all else stands on.
    if (const Rect area = toWorld.Bounds(*place); area.Intersection(screen) != screen) areas.push_back(area);
  }
  return areas;
}

Vec2 TutorialViewController::ToCanvas(Vec2 world) const { return MainCanvas().ToLocal(world); }

void TutorialViewController::ShowGameObjectInTutorial(const Prefab& prefab) {
  prefab.Instantiate(*_parts.instantiatedGOParent);
}

void TutorialViewController::MoveToTutorialCanvas(Node& target) {
  target.SetParent(*_parts.instantiatedGOParent);
  _objectsFromUiCanvas.push_back(target);

  auto* offer = target.TryGet<ITutorialWindowTarget>();
  if (Node* element = offer ? offer->GetTutorialElement("") : nullptr) LetTouchesReach(*element);
}

Node& TutorialViewController::MainCanvas() const { return _viewManager->Canvas().GetNode(); }

Task<> DestroyAfter(Node& node, Task<> farewell) {
  co_await farewell;
  node.Destroy();
}

}  // namespace bw::Game
