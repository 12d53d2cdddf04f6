#include "run_ui/overlays/status_panel.h"

#include "engine/core/log.h"
#include "engine/core/ordered_map.h"
#include "engine/ui/builder.h"
#include "engine/ui/tweens.h"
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

void StatusItem::Init(std::string text, Color color, bool showArrow, float value) {
  IsActive = true;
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
  co_await animation.Insert(0, tween::Fade(*_parts.group, 1, 0.2f))
      .Insert(0, tween::AnchoredMoveY(*this, Rise, 0.75f).From(0))
      .Insert(1.2f, tween::Fade(*_parts.group, 0, 0.2f))
      .AppendInterval(0.2f);
  Hide();
}

void StatusItem::Hide() {
  _parts.group->Alpha = 0;
  IsActive = false;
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

}  // namespace bw::UI
