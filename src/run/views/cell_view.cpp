/*
 * Switches a cell between its fresh and passed looks and lights it while a move is shown. OnCreate
 * calls InitDefault, which goes through the virtual SetPassed, so each kind of cell sets its own
 * pictures. In cells with several icons UpdateView chooses one from the view type and keeps it in
 * _iconView, and later calls of SetPassed act on that one. The state itself lives in the nodes'
 * active flags.
 */
#include "run/views/cell_view.h"

#include "engine/async/wait.h"
#include "engine/render/sprite_renderer.h"
#include "engine/rig/rig.h"
#include "engine/tween/tween.h"

namespace bw::Game {
namespace {

constexpr float EnableHighlightAnimDuration = 0.03f;
constexpr float DisableHighlightAnimDuration = 0.02f;
constexpr float EnableFinalHighlightAnimDuration = 0.1f;
constexpr float DisableFinalHighlightAnimDuration = 0.5f;

// The member of exactly that name, else the first.
template <NamedEnum Type>
Type TypeNamed(const std::string& name) {
  // The name is compared again after parsing, so that any looser match ParseEnum may accept does
  // not count. "Book" gives Book, while "book" or an unknown word gives Chest, the first.
  const std::optional<Type> type = ParseEnum<Type>(name);
  return type && EnumName(*type) == name ? *type : Type{};
}

template <class Icons>
void HideAll(const Icons& icons) {
  for (const auto& [type, icon] : icons) icon.Hide();
}

template <class Icons>
CellIconView SetIconState(const Icons& icons, typename Icons::key_type type) {
  // Hides the others first, or the icon of an earlier view type would stay beside the new one. The
  // result is a copy whose Refs point to the same nodes.
  HideAll(icons);
  icons.at(type).SetPassed(false);
  return icons.at(type);
}

}  // namespace

void CellView::InitDefault() {
  SetPassed(false);
  SetActive(_parts.stepHighlight, false);
  SetActive(_parts.finalPointHighlight, false);
}

Rect CellView::TileArea() const { return _parts.view->GetNode().WorldTransform().Bounds(_parts.view->Bounds()); }

// Reads the passed picture and not the first one, because start and enemy cells keep their first
// picture on in both states.
bool CellView::IsPassed() const { return _parts.viewPassed->GetNode().ActiveSelf(); }

void CellView::SetPassed(bool passed) {
  SetActive(_parts.view, !passed);
  SetActive(_parts.viewPassed, passed);
}

void CellView::UpdateSortingOrder(int sortingOrder) {
  if (auto* group = GetNode().TryGet<SortingGroup>()) group->SortingOrder = sortingOrder;
}

Task<> CellView::PlayEnableHighlightAnimAsync(bool isFinalStep) {
  if (isFinalStep) {
    SetActive(_parts.finalPointHighlight, true);
    // The wait that follows is a fixed time and does not depend on the clip's length.
    _parts.finalPointHighlight->Play("idle", true);
    co_await Delay(EnableFinalHighlightAnimDuration);
  } else {
    // Made transparent before it is switched on, or it could show for a moment at the alpha left
    // from before.
    _parts.stepHighlight->Tint.a = 0;
    SetActive(_parts.stepHighlight, true);
    co_await FadeStepHighlight(1, EnableHighlightAnimDuration);
  }
}

// Looks at which highlights are lit, so the caller need not say which kind it started. If both are
// on they go out one after the other, and if neither is, nothing is awaited.
Task<> CellView::PlayDisableHighlightAnimAsync() {
  if (_parts.finalPointHighlight->GetNode().ActiveSelf()) {
    _parts.finalPointHighlight->Play("hit");
    co_await Delay(DisableFinalHighlightAnimDuration);
    SetActive(_parts.finalPointHighlight, false);
  }
  if (_parts.stepHighlight->GetNode().ActiveSelf()) {
    co_await FadeStepHighlight(0, DisableHighlightAnimDuration);
    SetActive(_parts.stepHighlight, false);
  }
}

Task<> CellView::FadeStepHighlight(float alpha, float seconds) {
  Color& tint = _parts.stepHighlight->Tint;
  // Starts from the present alpha, so a highlight caught halfway fades on from there without a
  // jump.
  return tween::Number(*_parts.stepHighlight, tint.a, alpha, seconds, [&tint](float value) { tint.a = value; })
      .GetTask();
}

void CellIconView::SetPassed(bool isPassed) const {
  if (icon) icon->SetActive(!isPassed);
  if (iconPassed) iconPassed->SetActive(isPassed);
}

void CellIconView::Hide() const {
  if (icon) icon->SetActive(false);
  if (iconPassed) iconPassed->SetActive(false);
}

void StartCellView::InitDefault() {
  CellView::InitDefault();
  // The base has just called SetPassed(false) through the override below, so this has to come
  // after it.
  SetPassed(true);
}

void StartCellView::SetPassed(bool passed) { SetActive(_parts.viewPassed, passed); }

void IconCellView::SetPassed(bool passed) {
  CellView::SetPassed(passed);
  _icon.SetPassed(passed);
}

void ChangeStatsCellView::InitDefault() {
  CellView::InitDefault();
  // No icon is chosen yet, so the base's SetPassed(false) acted on an empty _iconView. This hides
  // the whole set until UpdateView picks one.
  HideAll(_icons);
}

void ChangeStatsCellView::UpdateView(const std::string& viewType) {
  const auto type = TypeNamed<ChangeStatType>(viewType);
  _iconView = SetIconState(_icons, type);
  // Experience and gold have cell types of their own; the other six changes share ChangeStats.
  _parts.cellType = type == ChangeStatType::AddExp    ? CellType::Exp
                    : type == ChangeStatType::AddGold ? CellType::Gold
                                                      : CellType::ChangeStats;
}

void ChangeStatsCellView::SetPassed(bool passed) {
  CellView::SetPassed(passed);
  _iconView.SetPassed(passed);
}

MiniGameCellView::MiniGameCellView(Parts parts, const Sprite* bookTile, MiniGameIconsDictionary icons)
    : CellView(std::move(parts)), _chestTile(_parts.view->Sprite), _bookTile(bookTile), _icons(std::move(icons)) {}

void MiniGameCellView::InitDefault() {
  CellView::InitDefault();
  HideAll(_icons);
}

void MiniGameCellView::UpdateView(const std::string& viewType) {
  const auto type = TypeNamed<MiniGameIconType>(viewType);
  const bool isBook = type == MiniGameIconType::Book;
  _parts.view->Sprite = isBook ? _bookTile : _chestTile;
  _parts.cellType = isBook ? CellType::SkillsMiniGame : CellType::MiniGame;
  _iconView = SetIconState(_icons, type);
  // Calls the base version because SetIconState has already made the icon fresh; only the tile is
  // left to reset.
  CellView::SetPassed(false);
}

void MiniGameCellView::SetPassed(bool passed) {
  CellView::SetPassed(passed);
  _iconView.SetPassed(passed);
}

void EnemyCellView::SetPassed(bool passed) {
  // The base is not called, since it would switch the first picture off; here the passed one is
  // only laid over it.
  SetActive(_parts.viewPassed, passed);
  _icon.SetPassed(passed);
}

}  // namespace bw::Game
