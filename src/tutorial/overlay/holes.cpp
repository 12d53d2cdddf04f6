#include "tutorial/overlay/holes.h"

#include "engine/render/draw_list.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "tutorial/model/step_highlight.h"
#include "tutorial/overlay/outline.h"
#include "ui/kit/floating.h"
#include "ui/kit/theme.h"

namespace bw::Game {
namespace {

// A sharp opening has rounded corners and a golden line.
constexpr float CornerRadius = 20, LineWidth = 7;

struct SoftRim {
  // For holes whose width and height add up to less than this.
  float Below;
  float Width, Radius;
};
constexpr SoftRim SoftRims[TutorialSoftMask::Sizes] = {{500, 24, 56}, {1000, 44, 110}, {INFINITY, 90, 400}};

Outline Shrunk(Vec2 halfSize, float radius, float by) {
  by = std::min({by, halfSize.x, halfSize.y});
  return RoundedOutline(halfSize - Vec2{by, by}, std::min({radius, halfSize.x, halfSize.y}) - by);
}

void DrawSharpEdge(DrawList& list, Vec2 halfSize, Color dimming) {
  const Outline edge = RoundedOutline(halfSize, CornerRadius);
  const Color line = theme::Gold.WithAlpha(dimming.a);
  FillCorners(list, edge, halfSize, dimming);
  FillBand(list, edge, line, Shrunk(halfSize, CornerRadius, LineWidth), line);
}

// Hands a card that came to float while a highlight held it back to `Float` once the highlight's canvas has gone, as
// it stands: `Float` lifts it over the interface, and lowers it under a view that comes up over it, as any other.
class FloatsAgain final : public Component {
  void OnUpdate() override {
    if (GetNode().TryGet<ui::Canvas>()) return;
    kit::Float(GetNode(), {.Anywhere = false});
    Remove();
  }
};

}  // namespace

int TutorialSoftMask::IndexFor(int softMaskIndex, Vec2 size) {
  if (softMaskIndex != StepHighlight::SoftMaskByHoleSize) return std::clamp(softMaskIndex, 0, Sizes - 1);
  return static_cast<int>(
      std::ranges::count_if(SoftRims, [&](const SoftRim& rim) { return size.x + size.y >= rim.Below; }));
}

float TutorialSoftMask::Darker(float dimmingAlpha) {
  constexpr float Most = 0.25f, LiftsFrom = 0.65f, GoneAt = 0.85f;
  return Most * (1 - InverseLerp(LiftsFrom, GoneAt, dimmingAlpha));
}

void TutorialSoftMask::Draw(DrawList& list, Vec2 halfSize, Color dimming) const {
  const SoftRim& rim = SoftRims[Index];
  const Outline outer = RoundedOutline(halfSize, rim.Radius), inner = Shrunk(halfSize, rim.Radius, rim.Width);
  const Color veil = dimming.WithAlpha(dimming.a * Clamp01(AdditionalAlpha + Darker(dimming.a)));

  FillCorners(list, outer, halfSize, dimming);
  FillBand(list, outer, dimming, inner, veil);
  if (veil.a > 0) FillInside(list, inner, veil);
}

std::optional<Rect> TutorialBaseHole::Opening() {
  if (!_size) return std::nullopt;
  Follow();
  return _place.Bounds(Rect::FromCorners(-*_size / 2, *_size / 2));
}

void TutorialBaseHole::Draw(DrawList& list, Color dimming) const {
  if (!_size) return;
  const auto saved = list.Save();
  list.Current.Transform = list.Current.Transform * _place;
  _softMask ? _softMask->Draw(list, *_size / 2, dimming) : DrawSharpEdge(list, *_size / 2, dimming);
}

void TutorialBaseHole::SetAlpha(float alpha) {
  if (_softMask) _softMask->AdditionalAlpha = alpha;
}

void TutorialBaseHole::DoAlpha(float alpha, float duration, float delay) {
  if (!_softMask) return;
  tween::Number(*this, _softMask->AdditionalAlpha, alpha, duration, [this](float now) {
    SetAlpha(now);
  }).SetDelay(delay);
}

void TutorialBaseHole::BuildSoftOpening(Vec2 size, int maskIndex) {
  BuildOpening(size);
  _softMask = TutorialSoftMask{maskIndex};
}

TutorialGuiHole::TutorialGuiHole(Node& target, const GuiHighlight& highlight, const Node& mainCanvas)
    : _target(target), _mainCanvas(mainCanvas), _customOffset(highlight.offset) {
  // Whole units, so that a rounded opening has whole half sizes; the soft rim is still chosen by the exact measure,
  // so that a hole on the edge between two rims keeps the rim that it had.
  const Vec2 given{static_cast<float>(highlight.width), static_cast<float>(highlight.height)};
  const Vec2 measured = given == Vec2{} ? GetBounds(target) + Vec2{1, 1} * static_cast<float>(highlight.expand) : given;
  const Vec2 whole{std::trunc(measured.x), std::trunc(measured.y)};

  switch (highlight.shape) {
    case HighlightShape::none: Lift(); break;
    case HighlightShape::rect: BuildOpening(2 * Vec2{std::trunc(whole.x / 2), std::trunc(whole.y / 2)}); break;
    case HighlightShape::soft:
      BuildSoftOpening(whole, TutorialSoftMask::IndexFor(highlight.softMaskIndex, measured));
      break;
  }
  Follow();
}

Vec2 TutorialGuiHole::GetBounds(const Node& node) {
  ui::RectTransform::RebuildLayouts();
  Vec2 bounds;
  for (const auto* rect : node.FindAllInChildren<ui::RectTransform>(Node::Search::ActiveOnly)) {
    bounds = {std::max(bounds.x, rect->Size().x), std::max(bounds.y, rect->Size().y)};
  }
  return bounds;
}

// An element with a canvas of its own, as a card that floats over the screen, has it back as it was when the hole goes;
// one that the hole gave a canvas loses it again, and floats again where it came to float meanwhile.
void TutorialGuiHole::Lift() {
  if (const auto* own = _target->TryGet<ui::Canvas>())
    _asFound = {own->Enabled(), own->SortingLayer, own->SortingOrder};
  _canvasComponent = _target->GetOrAdd<ui::Canvas>();
  _canvasComponent->SetEnabled(true);
  _canvasComponent->SortingLayer = SortingLayer::Tutorial;
  _canvasComponent->SortingOrder = LiftedOrder;
}

void TutorialGuiHole::Follow() {
  if (!_target) return;
  const Affine& world = _target->WorldTransform();
  const Vec2 scale{world.xAxis.Length(), world.yAxis.Length()};
  const Vec2 canvas = _mainCanvas ? _mainCanvas->LocalScale() : Vec2{1, 1};
  const Vec2 offset{_customOffset.x * scale.x / canvas.x, _customOffset.y * scale.y / canvas.y};
  _place = Affine::From(MiddleOf(*_target) + offset, 0, scale);
}

void TutorialGuiHole::OnDestroy() {
  if (!_canvasComponent) return;
  if (!_asFound) {
    _canvasComponent->SetEnabled(false);
    _canvasComponent->Remove();
    if (_target && _target->TryGet<kit::Floating>()) _target->GetOrAdd<FloatsAgain>();
    return;
  }
  _canvasComponent->SortingLayer = _asFound->Layer;
  _canvasComponent->SortingOrder = _asFound->Order;
  _canvasComponent->SetEnabled(_asFound->Enabled);
}

TutorialGeometryHole::TutorialGeometryHole(const GeometryHighlight& highlight, Vec2 position, float scale,
                                           float canvasScale) {
  const auto scaled = [scale](int length) { return std::trunc(static_cast<float>(length) * scale); };
  const Vec2 size{scaled(highlight.width), scaled(highlight.height)};
  BuildSoftOpening(size, TutorialSoftMask::IndexFor(highlight.softMaskIndex, size));
  _place = Affine::From(position + highlight.offset, 0, {canvasScale, canvasScale});
}

Vec2 MiddleOf(const Node& node) {
  const auto* rect = node.TryGet<ui::RectTransform>();
  return rect ? node.ToWorld(rect->Bounds().Center()) : node.Position();
}

}  // namespace bw::Game
