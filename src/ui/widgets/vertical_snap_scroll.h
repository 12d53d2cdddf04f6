// Makes the scroll view on its node come to rest on one item, and scales the items by their distance from that place.
// The items are of one height and run upwards from the first; `AddTo` builds such a list.
#pragma once

#include <vector>

#include "engine/async/task.h"
#include "engine/ui/builder.h"

namespace bw::UI {

class VerticalSnapScroll final : public Component, public ui::IDragHandler, public ui::IWheelHandler {
 public:
  // A list that fills `parent`. The bottom padding decides where the chosen item rests; the top one has to let the last
  // item come down that far.
  static VerticalSnapScroll& AddTo(ui::Builder parent, float spacing, float bottomPadding, float topPadding);

  VerticalSnapScroll();

  template <class T>
  T& CreateItem(const Prefab& view) {
    Node& item = view.Instantiate(Content().GetNode());
    Childs.emplace_back(item.GetOrAdd<ui::RectTransform>());
    return item.Get<T>();
  }
  // Measures the items, which must exist by now. Snaps take effect once it has ended.
  Task<> Init();

  // An index that is none is ignored.
  void SnapTo(int index, bool instant = false);
  void SnapToIndex(int index, bool instant = true, bool sendAction = false);
  void SnapToLowest() { SnapTo(0); }
  void SnapToHighest() { SnapTo(Count() - 1); }
  void CheckSnap() { SnapTo(GetClosestIndex()); }
  void ResetScroll() { _scrollStarted = false; }

  ui::ScrollView& ScrollRect() const { return _scrollRect; }
  ui::RectTransform& Content() const { return _scrollRect.Content(); }

  // For an instant snap, and for the first animated one after each drag.
  Event<int> ItemSelected;
  // An item's nearness to the focus, from 0 to 1.
  Event<int, float> ItemInterpolationChanged;
  Event<> StartDrag;

  std::vector<Ref<ui::RectTransform>> Childs;
  bool IsInteractive = false;
  // Shares of what is left, a second.
  float SnapSpeed = 15, ScaleSpeed = 10;
  float BelowSpeedToSnap = 500;
  float BottomSnapBias = 0.25f, TopSnapBias = 0.75f;
  float NormalScale = 0.8f, FocusScale = 1;
  // In the list's own units: this far from the focus an item has its normal scale.
  float MaxDistance = 400;
  // In screen pixels.
  float DistanceForStart = 50;

  void OnBeginDrag(const ui::PointerEvent& event) override;
  void OnDrag(const ui::PointerEvent& event) override;
  void OnEndDrag(const ui::PointerEvent& event) override;
  // A turn of the wheel counts as a drag to the next item.
  void OnWheel(float notches) override;

 private:
  struct SnapScrollItemData {
    // The scroll position beyond which the next item becomes the choice.
    float Distance = 0;
    // The last that listeners were told of.
    float Scale = 0.8f;
  };

  void OnUpdate() override;
  void OnLateUpdate() override;
  void OnScroll();
  void AdvanceSnap();
  void UpdateScales();
  int GetClosestIndex() const;
  float ScrollPosition() const;
  const ui::StackOptions& Layout() const;
  int Count() const { return static_cast<int>(Childs.size()); }

  ui::ScrollView& _scrollRect;
  std::vector<SnapScrollItemData> _snapItemDatas;
  Vec2 _focusPoint, _startScrollPos;
  float _previousY = 0;
  int _currentIndex = 0;
  bool _inited = false, _isSnapping = false, _isInstant = false, _selectedSend = false;
  bool _isDragStart = false, _isDragging = false, _scrollStarted = false, _scrollingDown = false;
};

}  // namespace bw::UI
