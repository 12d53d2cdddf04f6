/*
 * Shows status words over fighters and keeps them from covering each other. A panel's queue hands
 * a task to Present, which fills a free word, reports it to the canvas and starts its animation.
 * Late in each frame the canvas measures the words that are up, youngest first, has LiftClear work
 * out how far each must rise, and lifts them. A word's height is the sum of its own rise and those
 * lifts, so the animation and the canvas can both move it.
 */
#include "run_ui/overlays/status_panel.h"

#include <algorithm>
#include <functional>

#include "engine/core/log.h"
#include "engine/core/ordered_map.h"
#include "engine/ui/builder.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/tweens.h"
#include "run_ui/overlays/damage_panel.h"
#include "shell/util/numbers.h"
#include "state/locale/localization.h"

namespace bw::UI {
namespace {

using Game::ViewStatusType;

struct Look {
  Color Tint;
  bool HasArrow = false, HasPlus = false;
};

// The table is built once, on the first call, and the references handed out stay good. Each type
// that is shown needs an entry here, since there is no default look.
const Look& LookOf(ViewStatusType type) {
  using enum ViewStatusType;
  constexpr Color Green = Color::Hex(0x8be36b), Red = Color::Hex(0xff6a52), Yellow = Color::Hex(0xffd24a),
                  Blue = Color::Hex(0x8fdcff), Purple = Color::Hex(0xd39bff), Grey = Color::Hex(0xd9d2c4);
  static const OrderedMap<ViewStatusType, Look> looks{
      {Heal, {Green, false, true}},
      {MaxHealth, {Green, true, true}},
      {Defense, {Blue, true, true}},
      {Attack, {Yellow, true, true}},
      {Dodge, {Blue}},
      {Counter, {Purple}},
      {Crit, {Red}},
      {Combo, {Yellow}},
      {Miss, {Grey}},
      {Exp, {Blue, false, true}},
      {Gold, {Yellow, false, true}},
      {LevelUp, {Yellow, true}},
      {Sacrifice, {Purple}},
      {Damage, {Red}},
      {Rage, {Red}},
      {Ultimate, {Yellow}},
      {InstantKill, {Red}},
      {InstantKillFail, {Grey}},
  };
  return looks.at(type);
}

std::string TextOf(const Game::StatusTask& task) {
  const std::string label = Localize("Status_" + EnumName(task.ViewStatusType));
  // A value of 0 means there is no number to show, so the label stands alone.
  if (task.Value == 0) return label;
  // Types without HasPlus get no sign of their own. For the others a positive value gets a plus
  // and a negative one only a space.
  const std::string_view sign = !LookOf(task.ViewStatusType).HasPlus ? "" : task.Value > 0 ? " + " : " ";
  return Format("{0} {1}{2}", label, sign, Core::DigitExtensions::FormatNumber(task.Value));
}

// A word is busy for less than two intervals, so two would do; the third is for a stalled frame.
void BuildStatusPanel(StatusPanel& view, ui::Builder& ui) {
  constexpr ui::TextStyle Word{.Font = "title", .Size = 58, .Material = "outline", .Wrap = false};
  std::vector<Ref<StatusItem>> items;
  const auto words = ui.Box("Words").Around(ui::Center, {0, 70}).Size(0);
  for (int i = 0; i < 3; ++i) {
    const auto item = words.Row({.gap = 8}).Named("Status").Group(0);
    // Both arrows use one picture, turned over for the downward one by a vertical scale of -1.
    // Init shows one of them at most.
    items.push_back(item.Add<StatusItem>(StatusItem::Parts{.text = item.Label("", Word),
                                                           .group = item,
                                                           .arrowUp = item.Image("status_arrow"),
                                                           .arrowDown = item.Image("status_arrow").Scale(1, -1)}));
  }
  view.Bind(items);
}

}  // namespace

// The least room between two words that are up at once.
constexpr float WordGap = 8;

void StatusItem::Init(std::string text, Color color, bool showArrow, float value) {
  IsActive = true;
  // Words are reused, so without this a new one would start at the height its last use was lifted
  // to.
  _risen = _lift = 0;
  _shownAt = Time::Now();
  _parts.group->Alpha = 0;
  _parts.text->SetText(std::move(text));
  _parts.text->Tint = _parts.arrowUp->Tint = _parts.arrowDown->Tint = color;
  // A value of 0 counts as a rise here.
  SetActive(_parts.arrowUp, showArrow && value >= 0);
  SetActive(_parts.arrowDown, showArrow && value < 0);
  // Puts the newest word last among its siblings, so it is drawn over the older ones of its panel.
  GetNode().SetAsLastSibling();
}

Task<> StatusItem::PlayAppearAnimation() {
  constexpr float Rise = 50;
  Sequence animation(*this);
  // The tween writes only _risen and leaves the position to Place; setting the position directly
  // would wipe out every lift on the next step.
  const auto rise = [this](float risen) {
    _risen = risen;
    Place();
  };
  // Moves a reused word back to its start before the first step of the animation.
  Place();
  // It rises until 0.75, starts to fade at 1.2, is gone at 1.4 and stays busy until 1.6. With
  // texts a second apart, a word shown at 0 is free again for the one due at 2.
  co_await animation.Insert(0, tween::Fade(*_parts.group, 1, 0.2f))
      .Insert(0, tween::Number(*this, 0, Rise, 0.75f, rise))
      .Insert(1.2f, tween::Fade(*_parts.group, 0, 0.2f))
      .AppendInterval(0.2f);
  Hide();
}

void StatusItem::Hide() {
  _parts.group->Alpha = 0;
  IsActive = false;
}

std::optional<Rect> StatusItem::AreaIn(const Node& space) {
  const auto letters = _parts.text->Ink();
  if (!letters) return std::nullopt;
  const Affine toSpace = space.WorldTransform().Inverse();
  Rect area = (toSpace * _parts.text->GetNode().WorldTransform()).Bounds(*letters);
  for (const auto& arrow : {_parts.arrowUp, _parts.arrowDown}) {
    const Node& node = arrow->GetNode();
    // A hidden arrow takes no room, so only one that is switched on widens the area.
    if (node.ActiveSelf()) area = area.Union(toSpace.Bounds(node.Get<ui::RectTransform>().WorldBounds()));
  }
  return area;
}

void StatusItem::Lift(float by, const Node& space) {
  // Turns a distance in the given space into the parent's units through the world lengths of their
  // y axes. With lengths of 1 and 0.5, a lift of 10 becomes 20. Lifts add up until the next Init.
  _lift += by * space.WorldTransform().yAxis.Length() / GetNode().Parent()->WorldTransform().yAxis.Length();
  Place();
}

void StatusItem::Place() {
  auto& rect = GetNode().Get<ui::RectTransform>();
  rect.SetAnchoredPosition({rect.AnchoredPosition().x, _risen + _lift});
}

void StatusPanel::Present(const Game::StatusTask& task) {
  const auto item = std::ranges::find(_statusItems, false, &StatusItem::IsActive);
  // The queue has already let go of the task, so a text that finds no free word is dropped, not
  // shown later.
  if (item == _statusItems.end()) return Log::Warning("No free StatusItem available!");
  // A loss is always shown in the colour of a critical hit.
  const Color tint = LookOf(task.Value < 0 ? ViewStatusType::Crit : task.ViewStatusType).Tint;
  (*item)->Init(TextOf(task), tint, LookOf(task.ViewStatusType).HasArrow, task.Value);
  // A panel made by StatusesCanvas is its direct child. Under any other parent the word still
  // plays, but nothing keeps it clear of others.
  if (const Node* canvas = GetNode().Parent()) {
    if (auto* words = canvas->TryGet<StatusesCanvas>()) words->Showing(**item, *this);
  }
  (*item)->PlayAppearAnimation();
}

// Order decides who gives way: with a gap of 8, a first box from 0 to 40 stays, and a second from
// 20 to 60 in the same column goes up to 48, a lift of 28. The result refers to a member and is
// overwritten by the next call.
const std::vector<float>& LiftClear::Lifts(std::span<const Rect> rising, std::span<const Rect> fixed, float gap) {
  _lifts.assign(rising.size(), 0);
  if (rising.empty()) return _lifts;
  // Only the obstacle grows, never the box that is tested against it, so two boxes end up one gap
  // apart and not two.
  const auto roomOf = [gap](Rect box) {
    return Rect{box.x - gap, box.y - gap, box.width + 2 * gap, box.height + 2 * gap};
  };
  _rooms.clear();
  for (const Rect box : fixed) _rooms.push_back(roomOf(box));

  // Columns about as wide as a rising box with its gap, over all of them, so that each spans two or three.
  float left = rising.front().x, right = rising.front().Max().x, widths = 0;
  // A lift changes only y, so these bounds also hold for the rooms that are added further down.
  for (const Rect box : rising) {
    left = std::min(left, box.x - gap), right = std::max(right, box.Max().x + gap);
    widths += box.width + 2 * gap;
  }
  for (const Rect room : _rooms) left = std::min(left, room.x), right = std::max(right, room.Max().x);
  const float span = right - left, width = widths / static_cast<float>(rising.size());
  const size_t most = 4 * (rising.size() + fixed.size());
  // A span of 600 with a mean width of 116 gives 5 columns of 120. The upper limit keeps one box
  // far away from calling for a huge number of columns.
  const size_t count = span > 0 && width > 0 ? std::clamp<size_t>(static_cast<size_t>(span / width), 1, most) : 1;
  const float columnWidth = span > 0 ? span / static_cast<float>(count) : 1;
  const auto columnOf = [&](float x) {
    // The right edge of the span would fall one past the last column, so it is drawn back into it.
    return std::min(static_cast<size_t>(std::max((x - left) / columnWidth, 0.f)), count - 1);
  };
  _columns.resize(count);
  for (auto& column : _columns) column.clear();
  const auto file = [&](uint32_t room) {
    for (size_t c = columnOf(_rooms[room].x); c <= columnOf(_rooms[room].Max().x); ++c) _columns[c].push_back(room);
  };
  for (uint32_t room = 0; room < _rooms.size(); ++room) file(room);
  // Has space for the rooms still to be added. Stamps start at 1, so 0 means not looked at yet.
  _lookedAt.assign(_rooms.size() + rising.size(), 0);

  for (size_t i = 0; i < rising.size(); ++i) {
    Rect box = rising[i];
    const auto stamp = static_cast<uint32_t>(i + 1);
    // Those it could meet at some height: across, they overlap it.
    _near.clear();
    for (size_t c = columnOf(box.x); c <= columnOf(box.Max().x); ++c) {
      for (const uint32_t room : _columns[c]) {
        if (std::exchange(_lookedAt[room], stamp) == stamp) continue;
        if (std::min(box.Max().x, _rooms[room].Max().x) > std::max(box.x, _rooms[room].x)) _near.push_back(room);
      }
    }
    // From the lowest up: once one starts above its top, so does every one after it.
    std::ranges::sort(_near, {}, [&](uint32_t room) { return _rooms[room].y; });
    // One pass is enough: the box only goes up, so a room it has passed stays below it. A box 40
    // high at 0, with rooms from 10 to 60 and from 80 to 130, goes to 60, now reaches 100, meets
    // the second and ends at 130.
    for (const uint32_t room : _near) {
      if (_rooms[room].y >= box.Max().y) break;
      if (!box.Intersection(_rooms[room]).Empty()) box.y = _rooms[room].Max().y;
    }
    _lifts[i] = box.y - rising[i].y;
    // Recorded where it ended up, not where it began, so that later boxes avoid its final place.
    _rooms.push_back(roomOf(box));
    file(static_cast<uint32_t>(_rooms.size() - 1));
  }
  return _lifts;
}

StatusesCanvas::StatusesCanvas()
    : OverlayCanvas(ui::Template("StatusPanel", BuildStatusPanel), OverlayOrder::Statuses) {}

void StatusesCanvas::Showing(StatusItem& word, const StatusPanel& panel) {
  // Asks for a pass and a new sort even if the entry exists, since a word shown again has a new
  // time.
  _changed = _unsorted = true;
  // One that faded and is shown again in the same frame keeps its entry.
  auto shown = std::ranges::find(_shown, &word, [](const Shown& entry) { return entry.word.Get(); });
  if (shown == _shown.end()) shown = _shown.insert(_shown.end(), {word});
  // Among those shown in one frame, in the order of their panels on the canvas.
  shown->order = {word.ShownAt(), -panel.GetNode().SiblingIndex()};
}

// A word is only ever lifted, never lowered, so that none of them hops back and forth.
void StatusesCanvas::OnLateUpdate() {
  const size_t before = _shown.size();
  std::erase_if(_shown, [](const Shown& shown) { return !shown.word || !shown.word->IsActive; });
  // A word that is gone leaves no area to compare, so its going has to be noted here.
  if (_shown.size() != before) _changed = true;
  if (_shown.empty()) return;
  const Node& space = GetNode();
  _numbersNow.clear();
  if (_numbers) {
    for (const EnemyDamage* number : _numbers->GetNode().FindAllInChildren<EnemyDamage>()) {
      if (const auto area = number->AreaIn(space)) _numbersNow.push_back(*area);
    }
  }
  if (_shown.size() < 2 && _numbersNow.empty()) {
    // Nothing to keep it clear of: the next pass looks at it afresh.
    _changed = true;
    return;
  }

  // A word shown in this frame has yet to be laid out beside its arrow.
  ui::RectTransform::RebuildLayouts();
  bool moved = std::exchange(_changed, false);
  if (std::exchange(_unsorted, false)) std::ranges::stable_sort(_shown, std::greater{}, &Shown::order);
  moved |= _numbersNow != _numbersSeen;
  _areas.clear();
  _placed.clear();
  for (size_t i = 0; i < _shown.size(); ++i) {
    const auto area = _shown[i].word->AreaIn(space);
    // Compared with where the last pass left it: a rising word calls for a pass in each frame, one
    // that stands still does not. The loop runs on after a change, as the lifting needs every
    // area.
    moved |= area != _shown[i].area;
    if (area) _areas.push_back(*area), _placed.push_back(i);
  }
  if (!moved) return;

  const std::vector<float>& lifts = _lift.Lifts(_areas, _numbersNow, WordGap);
  // A word without letters has no entry in _placed and must not keep an outdated area.
  for (Shown& shown : _shown) shown.area.reset();
  for (size_t k = 0; k < _placed.size(); ++k) {
    Shown& shown = _shown[_placed[k]];
    if (lifts[k] > 0) shown.word->Lift(lifts[k], space);
    // Measured again after a lift, not added up, so that rounding does not look like movement in
    // the next frame.
    shown.area = lifts[k] > 0 ? shown.word->AreaIn(space) : _areas[k];
  }
  std::swap(_numbersSeen, _numbersNow);
}

}  // namespace bw::UI
