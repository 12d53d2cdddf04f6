/*
 * Settles a scrolling list on one item by sliding the content to a multiple of the item step. A
 * drag breaks off a running snap; once the finger is up and the content is slow, the update picks
 * the closest item, and the late update slides towards it and then scales the items by where they
 * stand. Snapping and scaling wait until the measuring coroutine has ended, so a snap asked for
 * earlier stays pending until then.
 */
#include "ui/widgets/vertical_snap_scroll.h"

#include "engine/async/wait.h"

namespace bw::UI {
namespace {

constexpr int SettlingFrames = 5;
constexpr float ArrivalDistance = 0.5f;
// The smallest change of scale that listeners hear of.
constexpr float ChangeThreshold = 0.01f;

}  // namespace

VerticalSnapScroll& VerticalSnapScroll::AddTo(ui::Builder parent, float spacing, float bottomPadding,
                                              float topPadding) {
  const ui::Builder list =
      parent.Scroll({.gap = spacing, .padding = {0, topPadding, 0, bottomPadding}, .reverse = true});
  list.Content().Dock(ui::Bottom);
  return list.Add<VerticalSnapScroll>();
}

VerticalSnapScroll::VerticalSnapScroll() : _scrollRect(GetNode().Get<ui::ScrollView>()) {
  _scrollRect.Scrolled.Subscribe(*this, &VerticalSnapScroll::OnScroll);
}

const ui::StackOptions& VerticalSnapScroll::Layout() const {
  return Content().GetNode().Get<ui::StackLayout>().Options();
}

Task<> VerticalSnapScroll::Init() {
  Content().GetNode().SetActive(true);
  // The item's size is read right below, so the layout has to be up to date by then.
  ui::RectTransform::RebuildLayouts();
  const float itemHeight = Childs.at(0)->Size().y;
  const float first = itemHeight - Layout().gap / 2 + Layout().padding.Bottom;
  _snapItemDatas.clear();
  // With a height of 100, a gap of 20 and a bottom padding of 50 the limits are 140, 260, 380,
  // while the items rest at scroll positions 50, 170, 290.
  for (int i = 0; i < Count(); ++i)
    _snapItemDatas.push_back({first + static_cast<float>(i) * (itemHeight + Layout().gap)});

  co_await Frames(SettlingFrames);
  // Taking out the content's offset gives the first item's place with the content at 0, however
  // far the list is scrolled now.
  _focusPoint = GetNode().ToLocal(Childs.at(0)->GetNode().Position()) - Content().AnchoredPosition();
  _inited = true;
}

float VerticalSnapScroll::ScrollPosition() const { return Layout().padding.Bottom - Content().AnchoredPosition().y; }

void VerticalSnapScroll::OnScroll() {
  _scrollingDown = ScrollPosition() < _previousY;
  _previousY = ScrollPosition();
}

int VerticalSnapScroll::GetClosestIndex() const {
  const float position = ScrollPosition() + (_scrollingDown ? BottomSnapBias : -TopSnapBias);
  const auto passed = std::ranges::count_if(_snapItemDatas, [&](const auto& item) { return item.Distance < position; });
  // The last item's limit can be passed too, hence the cap. With no items the result is -1, which
  // SnapTo ignores.
  return std::min(static_cast<int>(passed), Count() - 1);
}

void VerticalSnapScroll::SnapTo(int index, bool instant) {
  if (index < 0 || index >= Count()) return;
  _currentIndex = index;
  _isSnapping = true;
  _isInstant = instant;
  // Inertia would go on moving the content against the snap; AdvanceSnap turns it back on at
  // arrival.
  _scrollRect.Inertia = false;
  _scrollRect.Velocity = {};
}

void VerticalSnapScroll::SnapToIndex(int index, bool instant, bool sendAction) {
  SnapTo(index, instant);
  if (sendAction) ItemSelected(index);
}

void VerticalSnapScroll::OnWheel(float notches) {
  if (!IsInteractive || !_inited || _isDragging) return;
  _selectedSend = false;
  StartDrag();
  SnapTo(std::clamp(_currentIndex + (notches > 0 ? 1 : -1), 0, Count() - 1));
}

void VerticalSnapScroll::OnUpdate() {
  const bool isSlow = std::abs(_scrollRect.Velocity.y) < BelowSpeedToSnap;
  if (_inited && _isDragStart && isSlow && !_isSnapping && !_isDragging) CheckSnap();
}

void VerticalSnapScroll::OnLateUpdate() {
  if (!_inited) return;
  if (_isSnapping) AdvanceSnap();
  UpdateScales();
  // Cleared last, because UpdateScales has to jump in the same frame as an instant snap.
  _isInstant = false;
}

void VerticalSnapScroll::AdvanceSnap() {
  if (!_isInstant && !std::exchange(_selectedSend, true)) ItemSelected(_currentIndex);
  const float targetY = -static_cast<float>(_currentIndex) * (Childs.at(0)->Size().y + Layout().gap);
  const float y = Lerp(Content().AnchoredPosition().y, targetY, SnapSpeed * Time::Delta());
  const bool arrived = _isInstant || std::abs(y - targetY) < ArrivalDistance;
  Content().SetAnchoredPosition({0, arrived ? targetY : y});
  if (!arrived) return;

  // Reset before ItemSelected is raised below, or a snap that a listener asks for there would be
  // lost.
  _isSnapping = _isDragStart = false;
  _scrollRect.Inertia = true;
  if (_isInstant) ItemSelected(_currentIndex);
}

void VerticalSnapScroll::UpdateScales() {
  for (int i = 0; i < std::ssize(_snapItemDatas); ++i) {
    Node& item = Childs.at(i)->GetNode();
    const Vec2 away = Content().GetNode().LocalPosition() + item.LocalPosition() - _focusPoint;
    // Falls with the square of the distance: at 200 of 400 the nearness is still 0.75, which gives
    // a scale of 0.95 between 0.8 and 1.
    const float nearness = MaxDistance == 0 ? 0 : Clamp01(1 - Dot(away, away) / (MaxDistance * MaxDistance));
    const float target = Lerp(NormalScale, FocusScale, nearness);
    if (std::abs(_snapItemDatas[i].Scale - target) > ChangeThreshold) {
      _snapItemDatas[i].Scale = target;
      ItemInterpolationChanged(i, nearness);
    }
    item.SetLocalScale(_isInstant ? target : Lerp(item.LocalScale().x, target, ScaleSpeed * Time::Delta()));
    if (_isInstant) ItemInterpolationChanged(i, Approximately(target, FocusScale) ? 1 : 0);
  }
}

void VerticalSnapScroll::OnBeginDrag(const ui::PointerEvent& event) {
  if (!IsInteractive) return;
  _isDragging = _isDragStart = true;
  _isSnapping = false;
  _startScrollPos = event.Position;
}

void VerticalSnapScroll::OnDrag(const ui::PointerEvent& event) {
  // A drag shorter than DistanceForStart leaves _selectedSend alone, so it does not by itself
  // cause another ItemSelected when the list snaps back.
  if (!IsInteractive || _scrollStarted || Distance(event.Position, _startScrollPos) <= DistanceForStart) return;
  _selectedSend = false;
  _scrollStarted = true;
  StartDrag();
}

void VerticalSnapScroll::OnEndDrag(const ui::PointerEvent&) {
  _isDragging = false;
  ResetScroll();
}

}  // namespace bw::UI
