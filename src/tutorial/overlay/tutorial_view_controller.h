// Draws what a tutorial step shows over the game: the dimming and its holes, a hand, arrows, a bubble and "Tap to
// continue". It opens the input gate for the highlighted elements, and hears every tap. It decides nothing itself.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/inject.h"
#include "engine/core/ptr.h"
#include "engine/events/event.h"
#include "engine/scene/prefab.h"
#include "engine/tween/tween.h"
#include "shell/logging/logger.h"
#include "tutorial/overlay/holes.h"

namespace bw::ui {
class CanvasGroup;
class EventSystem;
}  // namespace bw::ui

namespace bw::UI {
class CustomInputObject;
class IInputController;
class ViewManager;
}  // namespace bw::UI

namespace bw::Core {
class ISceneFlowManager;
}

namespace bw::Game {

class ArrowPresenter;
class BlackScreen;
class BubblePresenterWithoutCharacter;
class HandPresenter;
class TutorialPointerHandler;
struct PointerConfig;
struct StepHighlight;

class TutorialViewController final : public Component {
 public:
  static constexpr float TUTORIAL_DEFAULT_ALPHA = 225.f / 255;
  // What the dimming usually takes to come or go.
  static constexpr float FadeSeconds = 0.3f;

  struct Parts {
    Ref<BlackScreen> blackScreen;
    Ref<Node> uiElementParent;
    // Stands in the world, at the scale of the canvas: a pointer stays on its place when the camera moves.
    Ref<Node> pointerParent;
    Ref<Node> instantiatedGOParent;
    Ref<ui::CanvasGroup> tapToContinue;
    Prefab handPrefab, arrowPrefab, bubbleWithoutCharacterPrefab;
  };
  void Bind(Parts parts);

  // Pointers and bubble leave at once, and all else but the dimming after `delay`.
  void Clear(float delay);

  // What a tap anywhere does.
  void SoftStepCallback(std::function<void()> callback) { _softCallback = std::move(callback); }

  void ShowBlackScreen(float duration, int delayMilliseconds);
  void HideBlackScreen(float duration);
  bool BlackScreenNotShown() const;

  // Both queue the highlight's pointers at once, and make its hole after its delay unless `step` has ended by then.
  Task<bool> ShowGuiHighlight(Scope& step, Ref<Node> target, Ptr<GuiHighlight> highlight);
  Task<> ShowGeometryHighlight(Scope& step, Ptr<GeometryHighlight> highlight, Vec2 position, float scale);

  // Shows what is queued. Two hands make one that drags from the later to the earlier, and the arrows of a group one
  // that travels.
  void ShowPointers(float delay);
  void AddArrow(Ptr<PointerConfig> pointer) { _arrowConfig.push_back(std::move(pointer)); }
  void HidePointers();
  const Ref<HandPresenter>& Hand() const { return _handPresenter; }

  // With `clearOfScreen`, a bubble that would hide something that the screen shows goes to the nearest place where it
  // hides nothing, as on a short screen, where a window's contents stand closer together; where there is none at its
  // size, it shrinks as far as its words stay legible.
  void ShowBubbleWithoutCharacter(Vec2 position, const std::string& localeId, bool useAnchors, bool bigBubble,
                                  bool clearOfScreen = false);
  // `afterWords`: a bubble of the step is still to come, and the prompt shows only once it stands beside it.
  void ShowTapToContinue(bool afterWords = false);
  Vec2 ToCanvas(Vec2 world) const;

  // Both last until the next clear.
  void ShowGameObjectInTutorial(const Prefab& prefab);
  void MoveToTutorialCanvas(Node& target);

  // A highlighted element that had to stay has gone.
  Event<> ImmediateStopTutorial;

 private:
  void OnCreate() override;
  void OnUpdate() override;

  void FadeBlackScreen(float alpha, float duration, float delay);
  void Reveal(TutorialBaseHole& hole, const StepHighlight& highlight) const;
  Node& NewHoleNode() const;
  void LetTouchesReach(Node& target);
  void ConfigHighlight(const StepHighlight& highlight, Ref<Node> targetObject, Vec2 targetPosition);
  void ShowHand();
  void ShowArrows();
  void HideHand();
  void HideArrow();
  void HideBubble();
  // What a lesson's lone bubble and its "Tap to continue" leave in sight, in the world. Where the game is in full view,
  // all that the screen shows of it: the words and pictures of windows, panels and the fighters' bars, and,
  // `withFrames`, the frames, cards, plates and bars that hold them; not those of a view on its way out. Under the
  // dimming, nothing.
  std::vector<Rect> ScreenContent(bool withFrames = true) const;
  // What a bubble keeps clear of, in the world: where the game is in full view, every control, and for a lone bubble
  // all that the screen shows too; under the dimming, all of that which shows through its openings.
  // Where no place keeps clear of everything, less may do: all but the figures, then only the words and pictures (and,
  // every time, the controls).
  enum class Keeping { Everything, AllButFigures, WordsAndPictures };
  std::vector<Rect> InSight(Keeping keeping = Keeping::Everything) const;
  // Every card and tooltip that is drawn under the dimming goes: those in sight, once the dimming comes up and each
  // time that what may hold one changes (a scene, a window or a panel, a tap), and those of them out of sight then, as
  // the gain over the pin, as soon as they show.
  void PutAwayCards();
  void PutAway(Node& card);
  void LookForCards() { _lookForCards = true; }
  void HandBackCards();
  void KeepBubbleClear();
  void MakeWayForBubbleOnceUp();
  void KeepClearOfWhatCame();
  // Whether `area` stands a little apart from every one of `keepClear`, neither over it nor touching it.
  bool StandsClear(Rect area, std::span<const Rect> keepClear) const;
  // The nearest shift up or down that keeps `area` on the screen and clear of every one of `keepClear`, if any.
  std::optional<float> NearestClearShift(Rect area, std::span<const Rect> keepClear) const;
  void PlaceTapToContinueOnceBubbleIsUp();
  void PlaceTapToContinue();
  void LetBubbleStopTouches();
  // Those of the game that may be tapped, in the world.
  std::vector<Rect> ControlAreas() const;
  void ClearTheRest();
  Node& MainCanvas() const;

  Inject<UI::ViewManager> _viewManager;
  Inject<ui::EventSystem> _eventSystem;
  Inject<UI::IInputController> _inputController;
  Inject<Core::ISceneFlowManager> _sceneFlow;
  Core::TypedLogger<TutorialViewController> _logger;
  Parts _parts;

  Tween _blackScreenFade;
  float _blackScreenTargetAlpha = 0;
  bool _madeWayForBubble = true;
  Vec2 _tapToContinuePlace;
  bool _isTapToContinuePlaced = true;
  // It waits, unseen, for the bubble that it goes with.
  bool _tapToContinueWaits = false;
  // The bubble speaks of what the screen shows, and it and the prompt hide nothing of it.
  bool _bubbleClearOfScreen = false;
  // The bubble stands on the canvas, and moves off what is in sight.
  bool _bubbleKeepsClear = false;
  // Where the step put the bubble, before it kept clear.
  Vec2 _bubblePlace;
  Task<> _pendingPointers, _pendingClear;
  std::function<void()> _softCallback;

  std::vector<Ptr<PointerConfig>> _handConfig, _arrowConfig;
  Ref<HandPresenter> _handPresenter;
  std::vector<Ref<ArrowPresenter>> _arrowPresenters;
  Ref<BubblePresenterWithoutCharacter> _bubbleWithoutCharacter;
  Ref<TutorialGeometryHole> _geometryHole;

  // What has been done to the game's own nodes, and must be undone.
  std::vector<Ref<UI::CustomInputObject>> _guiTargets;
  std::vector<Ref<TutorialPointerHandler>> _tutorialPointerHandlers;
  std::vector<Ref<Node>> _objectsFromUiCanvas;
  // Those that must stay alive and active.
  std::vector<Ref<Node>> _activeGameObjects;
  // What the lesson put out of sight, until its owner may show it again.
  std::vector<Ref<Node>> _putAway;
  // Cards that the dimming would cover once they show, and whether to look again for all of them.
  std::vector<Ref<Node>> _cardsOutOfSight;
  bool _lookForCards = true;
};

// Destroys a node when its farewell has played.
Task<> DestroyAfter(Node& node, Task<> farewell);

}  // namespace bw::Game
