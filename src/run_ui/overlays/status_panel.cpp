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
  if (task.Value == 0) return label;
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
  _risen = _lift = 0;
  _shownAt = Time::Now();
  _parts.group->Alpha = 0;
  _parts.text->SetText(std::move(text));
  _parts.text->Tint = _parts.arrowUp->Tint = _parts.arrowDown->Tint = color;
  SetActive(_parts.arrowUp, showArrow && value >= 0);
  SetActive(_parts.arrowDown, showArrow && value < 0);
  GetNode().SetAsLastSibling();
}

Task<> StatusItem::PlayAppearAnimation() {
  constexpr float Rise = 50;
  Sequence animation(*this);
  const auto rise = [this](float risen) {
    _risen = risen;
    Place();
  };
  Place();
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
    if (node.ActiveSelf()) area = area.Union(toSpace.Bounds(node.Get<ui::RectTransform>().WorldBounds()));
  }
  return area;
}

void StatusItem::Lift(float by, const Node& space) {
  _lift += by * space.WorldTransform().yAxis.Length() / GetNode().Parent()->WorldTransform().yAxis.Length();
  Place();
}

void StatusItem::Place() {
  auto& rect = GetNode().Get<ui::RectTransform>();
  rect.SetAnchoredPosition({rect.AnchoredPosition().x, _risen + _lift});
}

void StatusPanel::Present(const Game::StatusTask& task) {
  const auto item = std::ranges::find(_statusItems, false, &StatusItem::IsActive);
  if (item == _statusItems.end()) return Log::Warning("No free StatusItem available!");
  // A loss is always shown in the colour of a critical hit.
  const Color tint = LookOf(task.Value < 0 ? ViewStatusType::Crit : task.ViewStatusType).Tint;
  (*item)->Init(TextOf(task), tint, LookOf(task.ViewStatusType).HasArrow, task.Value);
  (*item)->PlayAppearAnimation();
}

StatusesCanvas::StatusesCanvas()
    : OverlayCanvas(ui::Template("StatusPanel", BuildStatusPanel), OverlayOrder::Statuses) {}

// A word is only ever lifted, never lowered, so that none of them hops back and forth.
void StatusesCanvas::OnLateUpdate() {
  const Node& space = GetNode();
  std::vector<StatusItem*> words = space.FindAllInChildren<StatusItem>();
  std::erase_if(words, [](const StatusItem* word) { return !word->IsActive; });
  std::vector<Rect> numbers;
  if (_numbers) {
    for (const EnemyDamage* number : _numbers->GetNode().FindAllInChildren<EnemyDamage>()) {
      if (const auto area = number->AreaIn(space)) numbers.push_back(*area);
    }
  }
  if (words.empty() || (words.size() < 2 && numbers.empty())) return;
  // A word shown in this frame has yet to be laid out beside its arrow.
  ui::RectTransform::RebuildLayouts();
  std::ranges::stable_sort(words, std::greater{}, &StatusItem::ShownAt);
  // Whether it met `theirs`, and was lifted clear of it.
  const auto liftClear = [&](StatusItem& word, Rect theirs) {
    const auto mine = word.AreaIn(space);
    const Rect room{theirs.x - WordGap, theirs.y - WordGap, theirs.width + 2 * WordGap, theirs.height + 2 * WordGap};
    if (!mine || mine->Intersection(room).Empty()) return false;
    word.Lift(room.Max().y - mine->y, space);
    return true;
  };
  for (size_t older = 0; older < words.size(); ++older) {
    // Each lift puts it over one more of the numbers and the younger, so as many rounds as there are of them do.
    bool lifted = true;
    for (size_t round = 0; lifted && round < older + numbers.size(); ++round) {
      lifted = false;
      for (const Rect number : numbers) lifted |= liftClear(*words[older], number);
      for (size_t younger = 0; younger < older; ++younger) {
        if (const auto theirs = words[younger]->AreaIn(space)) lifted |= liftClear(*words[older], *theirs);
      }
    }
  }
}

}  // namespace bw::UI
