/*
 * Runs the cards that turn over into one another and builds their faces and the table they lie on.
 * `BuildCardFace` gathers the nodes into a `Face`, which must be bound before `OnCreate`
 * subscribes to its button. A turn always involves two cards: the old one swings edge on, the new
 * one takes over at the halfway point, and both travel and scale together meanwhile.
 */
#include "run_ui/choices/turning_card.h"

#include "engine/rig/rig.h"
#include "engine/ui/tweens.h"
#include "ui/kit/kit.h"
#include "ui/sound/sound_manager_interface.h"
#include "ui/widgets/animated_click_button.h"

namespace bw::UI {
namespace {

constexpr float FadeTime = 0.2f;
constexpr float TurnSeconds = 0.25f, EdgeOn = 90;

}  // namespace

void TurningCard::OnCreate() {
  _face.button->Clicked.Subscribe(*this, [this] {
    using enum AudioClipType;
    _soundManager->PlayRandom({Sound_Card_01, Sound_Card_02, Sound_Card_03, Sound_Card_04});
    _soundManager->Play(Sound_Card_Reward_02);
    OnClick();
  });
}

void TurningCard::SetTexts(std::string header, std::string description) {
  _face.headerText->SetText(std::move(header));
  _face.descriptionText->SetText(std::move(description));
}

// Half a turn, 0.125 s: the card is gone at the moment the taken one stands edge on.
Tween TurningCard::Leave() { return tween::Fade(*_face.canvasGroup, 0, TurnSeconds / 2); }

// The fader is a dark sheet over the face, so 1 covers the card and 0 shows it clearly.
Tween TurningCard::FadeTo(float alpha) { return tween::Fade(*_face.fader, alpha, FadeTime); }

void TurningCard::SetInteractable(bool value) { _face.animatedClickButton->Interactable(value); }

// Only the alpha changes. The node stays active, and so keeps its place and can still be moved and
// scaled.
void TurningCard::SetVisible(bool visible) { _face.canvasGroup->Alpha = visible ? 1 : 0; }

Vec2 TurningCard::Place() const { return GetNode().Get<ui::RectTransform>().AnchoredPosition(); }

void TurningCard::SetPlace(Vec2 place) { GetNode().Get<ui::RectTransform>().SetAnchoredPosition(place); }

// Only a result gets the flourish; the way back to variants goes without it. The side sets the
// direction of the turn: a left card swings to +90 and its result comes in from -90.
Sequence TurningCard::TurnIntoResult(TurningCard& next, bool isLeft) {
  next.ActivateTurnAnimation();
  return TurnInto(next, isLeft ? EdgeOn : -EdgeOn, ResultScale);
}

Sequence TurningCard::TurnIntoVariant(TurningCard& next, bool isLeft) {
  return TurnInto(next, isLeft ? -EdgeOn : EdgeOn, 1);
}

Sequence TurningCard::TurnInto(TurningCard& next, float edgeOn, float scale) {
  constexpr float Half = TurnSeconds / 2;
  // The goal has to be read before the next line moves `next` onto this card, or neither card
  // would travel anywhere.
  const Vec2 target = next.Place();
  next.SetPlace(Place());
  next.SetVisible(false);
  // Both cards rise above their siblings, with `next` last and so the topmost of the two.
  GetNode().SetAsLastSibling();
  next.GetNode().SetAsLastSibling();

  Sequence turn(next);
  for (TurningCard* card : {this, &next}) {
    // Both cards get the same move and scale over the full 0.25 s, so the new one is already in
    // the right spot when it appears halfway.
    turn.Insert(0, tween::AnchoredMove(*card, target, TurnSeconds)).Insert(0, tween::Scale(*card, scale, TurnSeconds));
  }
  turn.Insert(0, tween::RotateY(*this, edgeOn, Half));
  // At 0.125 s the old card is edge on, so the swap doesn't show. It is held by a `Ref` and
  // checked, since it may be gone by then.
  turn.InsertCallback(Half, [self = Ref<TurningCard>(*this), &next] {
    if (self) SetActive(self, false);
    next.SetVisible(true);
  });
  // Starting from the opposite angle makes the two halves read as one turn: 0 to 90 on the old
  // card, then -90 to 0 on the new.
  return turn.Insert(Half, tween::RotateY(next, 0, Half).From(-edgeOn));
}

void TurningCard::ActivateTurnAnimation() { _face.turnAnim->Play("tap"); }

TurningCard::Face BuildCardFace(ui::Builder root, bool isResult) {
  TurningCard::Face parts;
  parts.canvasGroup = root.Size(470, 480).Around(ui::Center).Group();
  parts.turnAnim = root.Box("Flourish").Size(0).Around(ui::Center).Add<Rig>("card_flourish");
  // Light that plays as the card turns: nothing that it hides or that a tap aims at.
  parts.turnAnim->Decorative = true;

  // The press springs this inner node, which leaves the root free to be turned and scaled.
  const auto face = root.Box(isResult ? "Result" : "Choice");
  face.Background(kit::SpriteOf(isResult ? kit::Surface::GoldCard : kit::Surface::Card));
  const auto band = face.Image("kit_tag").Named("Band").Dock(ui::Top, 84, {20, 20, 20, 0}).Tint(theme::Teal);
  parts.headerBg = band;
  parts.headerText = band.Label("", theme::Number.Sized(44)).Named("Header").Fill({18, 4, 18, 10});
  // The picture's room runs from 112 to 324 below the top edge, between the band, which ends at
  // 104, and the text, which starts at 326.
  parts.middle = face.Box("Middle").Dock(ui::Top, 212, {22, 112, 22, 0});
  parts.descriptionText = face.Label("", theme::Body.Sized(34)).Named("Text").Dock(ui::Bottom, 124, {28, 0, 28, 30});
  // Added after the band, the middle and the text so that it covers them all; it starts fully
  // transparent.
  parts.fader = face.Image("kit_round").Named("Fader").Fill().Tint(theme::Night.WithAlpha(0));
  parts.animatedClickButton = kit::Animate(face);
  parts.button = face;
  return parts;
}

CardTable BuildCardTable(ui::Builder window) {
  constexpr float StageLevel = 0.6f, UnderTheFeet = 230, OverTheStats = 330, Apart = 256;
  // The centres lie 512 apart, which leaves 42 between two cards 470 wide.
  CardTable table{.left = {-Apart, 0}, .right = {Apart, 0}};

  const auto story = window.Box("Story").Size(1000, 330).At(ui::Top, {0, -150});
  table.story = story;
  const auto page = story.Image(kit::SpriteOf(kit::Surface::Card)).Named("Page").Fill({0, 64, 0, 0});
  table.descriptionText = page.Label("", theme::Body.Sized(40)).Named("Description").Fill({40, 62, 40, 30});
  table.headerText = kit::Ribbon(story, {}).Width(860).At(ui::Top, {0, 24}).Find("Title");

  // The table takes the lower 60% of the window less both margins: at a height of 1920 that is
  // 1152 - 560 = 592, enough for a card of 480.
  const auto room = window.Box("Table").Span({0, 0}, {1, StageLevel}, {0, UnderTheFeet, 0, OverTheStats});
  table.cards = room.Box("Cards").Size(0).Around(ui::Center, {0, 24});

  // The whole screen but the pause button's strip.
  const auto anywhere = window.Box("Continue").Fill({0, 160, 0, 0}).Tappable().Hidden();
  table.tapToContinueText =
      kit::Text(anywhere, "TapToContinue_text", theme::Subtitle.Sized(48)).Size(600, 64).At(ui::Bottom, {0, 276});
  table.tapToContinueButton = anywhere;
  return table;
}

}  // namespace bw::UI
