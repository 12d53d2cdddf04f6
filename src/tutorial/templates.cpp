/*
 * Lays out the node trees of the tutorial's overlay, hand, arrow container, bubbles and portrait,
 * and registers the ones that are asked for by name. A build function creates the children under
 * the node it is given, and a view that works with those children gets them through Bind. The
 * overlay is three canvases in one sorting layer, ordered so that words lie over lifted elements
 * and pointers over words. Its hand, arrow and bubble are not registered but handed to it as
 * prefabs.
 */
#include "tutorial/templates.h"

#include "engine/render/camera.h"
#include "engine/rig/rig.h"
#include "engine/ui/canvas.h"
#include "tutorial/overlay/arrow_presenter.h"
#include "tutorial/overlay/black_screen.h"
#include "tutorial/overlay/bubbles.h"
#include "tutorial/overlay/hand_presenter.h"
#include "tutorial/overlay/tutorial_view_controller.h"
#include "ui/kit/kit.h"

namespace bw::Game {
namespace {

// TutorialController asks for "Tutorial" in the resource group of the same name, so the two must
// change together.
constexpr const char* Group = "core";
// It is nearly opaque, and so lighter than the dimming behind a dialog.
constexpr Color Veil = Color::Hex(0x0a3050);

// The orders within the tutorial's sorting layer. A lifted element lies between the first two.
constexpr int DimmingOrder = 0, WordsOrder = TutorialGuiHole::LiftedOrder + 1, PointersOrder = WordsOrder + 1;

// The extra arguments go straight to the canvas: a camera for the dimming and the words, nothing
// for a canvas that stands in the world. The node comes back as a builder, so that children can be
// added to it at once.
template <class... Args>
ui::Builder AsLayer(Node& node, int order, Args&... args) {
  node.SetLayer(Layer::UI);
  auto& canvas = node.Add<ui::Canvas>(args...);
  canvas.SortingLayer = SortingLayer::Tutorial;
  canvas.SortingOrder = order;
  return node;
}

void BuildHand(HandPresenter& view, ui::Builder& ui) {
  const auto line = ui.Image("tutorial_line", Group).Named("Line").Hidden();
  // It has no size of its own, so its position is a single point.
  const auto container = ui.Box("HandContainer").Size(0).Around(ui::Center);
  // It turns about the tip of its finger.
  const auto hand = container.Image("tutorial_hand", Group).Named("Hand").Pivot({0.3f, 0.95f});
  view.Bind({.line = line.Add<PointLine>(), .handContainer = container, .hand = hand});
}

// Both bubble sizes start hidden and without words, and the label takes the width that the candle
// leaves. The caller names the box, as two of them share a parent.
ui::Builder SpeechBox(ui::Builder parent, float width, float textSize) {
  const auto box = parent.Row({.gap = theme::Gap, .padding = {44, 40, 52, 52}}).Width(width).Around(ui::Center);
  box.Background("tutorial_bubble").Group().Hidden();
  box.Image("tutorial_candle", Group).Named("Candle");
  box.Label("", theme::Body.Sized(textSize).Aligned(ui::Left)).Named("Text").Grow();
  return box;
}

// The big bubble is wider but its letters are smaller: 980 / 46 is about 21 letter heights across,
// against 760 / 50, about 15, so that more words fit on a line.
void BuildBubble(BubblePresenterWithoutCharacter& view, ui::Builder& ui) {
  const auto small = SpeechBox(ui, 760, 50).Named("SmallBubble"), big = SpeechBox(ui, 980, 46).Named("BigBubble");
  view.Bind({.smallBubble = {small, small, small.Find("Candle")}, .bigBubble = {big, big, big.Find("Candle")}});
}

void BuildBubbleWithCharacter(BubblePresenter& view, ui::Builder& ui) {
  const auto parent = ui.Box("Sides").Size(980, 300).Around(ui::Center);

  const auto speech = parent.Box("Speech").Fill({200, 20, 0, 20}).Group();
  const auto box = speech.Box("Box").Background("tutorial_bubble").Group();
  // The insets keep the words off the portrait. The speech starts 200 from the left and the words
  // 110 further in, at 310, while the rim, 296 wide about 140, ends at 288.
  const auto name = box.Label("", theme::Heading.Sized(44)).Named("Name").Dock(ui::Top, 56, {110, 30, 50, 0});
  const auto text = box.Label("", theme::Body).Named("Text").Fill({110, 90, 50, 44});

  const auto speaker = parent.Box("Speaker").Size(280).Around(ui::Left, {140, 0}).Group();
  speaker.Image("kit_circle").Fill().Tint(theme::Teal);
  const auto portrait = speaker.Box("Portrait");
  const auto rim =
      parent.Image("kit_ring").Named("Rim").Size(296).Around(ui::Left, {140, 0}).Tint(theme::Brass).Group();

  view.Bind({.personageName = name,
             .text = text,
             .parent = parent,
             .personage = portrait,
             .border = rim,
             .roundBorder = rim,
             .characterParent = speaker,
             .bubbleParent = speech,
             .bubble = box});
}

void BuildKnightPortrait(TutorialBubbleCharacter& portrait, ui::Builder& ui) {
  portrait.FillAmount = 1;
  ui.Box("Knight").Around(ui::Center, {0, -115}).Scale(0.7f).Add<Rig>("hero");
}

void BuildOverlay(Node& root) {
  root.SetLayer(Layer::UI);
  // A main camera must exist by the time the overlay is built.
  Camera& camera = *Camera::Main();

  // Only a bubble may stop a touch, while the input is open; what else may be touched is for the input gate to say.
  const auto dimming = AsLayer(root.AddChild("Dimming"), DimmingOrder, camera);
  const auto words = AsLayer(root.AddChild("Words"), WordsOrder, camera);
  // No camera here: this canvas stands in the world, so that a pointer stays on its place when the
  // camera moves.
  const auto pointers = AsLayer(root.AddChild("Pointers"), PointersOrder);

  const auto exhibits = words.Box("Exhibits").Group();
  const auto bubbles = words.Box("Bubbles");
  const auto prompt = words.Row({.padding = {56, 22}}).Named("TapToContinue").At(ui::Bottom, {0, 290});
  prompt.Background("kit_round", theme::DeepNight.WithAlpha(0.9f)).Group(0).Hidden();
  kit::Text(prompt, "TapToContinue_text", theme::Number);

  root.Add<TutorialViewController>().Bind({
      .blackScreen = dimming.Box("BlackScreen").Add<BlackScreen>(Veil),
      .uiElementParent = bubbles,
      .pointerParent = pointers,
      .instantiatedGOParent = exhibits,
      .tapToContinue = prompt,
      .handPrefab = ui::Template("TutorialHand", BuildHand),
      .arrowPrefab = ui::Template("TutorialArrow", BuildArrow),
      .bubbleWithoutCharacterPrefab = ui::Template("TutorialBubble", BuildBubble),
  });
}

// The overlay's own arrows hang under its pointers canvas. This one lives without the overlay, so
// it needs a canvas itself, at the same order.
void BuildArrowContainer(ArrowPresenter& view, ui::Builder& ui) {
  AsLayer(ui.GetNode(), PointersOrder);
  BuildArrow(view, ui);
}

}  // namespace

void RegisterTutorialTemplates(TemplateRegistry& registry) {
  registry.Add("Tutorial", Group, BuildOverlay);
  registry.Add(ui::Template("ArrowContainer", BuildArrowContainer, Group));
  registry.Add(ui::Template("BubbleWithCharacter", BuildBubbleWithCharacter, Group));
  registry.Add(ui::Template("KnightPortrait", BuildKnightPortrait, Group));
}

}  // namespace bw::Game
