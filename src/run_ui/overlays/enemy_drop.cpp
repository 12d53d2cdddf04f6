/*
 * Fills three lines, for gold, experience and text, and plays them as one show that ends by
 * raising OnHide. Show writes the labels and starts Play, which decides the lines to run and their
 * order, while Float animates a single line. The animations live in the _show scope, so clearing
 * it makes way for a new show.
 */
#include "run_ui/overlays/enemy_drop.h"

#include "engine/core/format.h"
#include "engine/ui/builder.h"
#include "engine/ui/tweens.h"

namespace bw::UI {
namespace {

EnemyDrop::Line BuildLine(const ui::Builder& ui, std::string name, float y, std::string_view icon, Color tint) {
  const auto row = ui.Box("Line").Around(ui::Center, {0, y}).Size(0).Row({.gap = 8}).Named(std::move(name)).Group(0);
  if (!icon.empty()) row.Image(icon).Size(64);
  return {row, row.Label("", {.Font = "title", .Size = 52, .Tint = tint, .Material = "outline", .Wrap = false})};
}

void BuildEnemyDrop(EnemyDrop& view, ui::Builder& ui) {
  view.Bind({.gold = BuildLine(ui, "GoldLine", 80, "Gold", Color::Hex(0xffd24a)),
             .xp = BuildLine(ui, "ExpLine", 10, "icon_exp", Color::Hex(0x8fdcff)),
             .text = BuildLine(ui, "TextLine", 45, "", White)});
}

}  // namespace

void EnemyDrop::Show(int gold, int xp, const std::string& text) {
  _show.Clear();
  // A show that was cut short may have left a line half faded, and Play touches only the lines it
  // needs.
  for (const Line& line : {_parts.gold, _parts.xp, _parts.text}) line.group->Alpha = 0;
  _parts.gold.label->SetText("+" + ToText(gold));
  _parts.xp.label->SetText("+" + ToText(xp));
  _parts.text.label->SetText(text);
  Play(_show, gold > 0, xp > 0, !text.empty());
}

Task<> EnemyDrop::Play(Scope& show, bool hasGold, bool hasXp, bool hasText) {
  // Not awaited, so experience runs alongside gold; both take the same time, so awaiting gold
  // covers the two.
  if (hasGold && hasXp) Float(show, _parts.xp);
  if (hasGold) co_await Float(show, _parts.gold);
  if (hasText) co_await Float(show, _parts.text);
  OnHide(this);
}

Task<> EnemyDrop::Float(Scope& show, Line line) {
  // At this speed the last fade ends (0.3 + 0.75 + 0.25) / 1.5, or about 0.87 seconds, after the
  // start.
  constexpr float Speed = 1.5f, Rise = 20, AppearsAt = 0.3f, FadesAt = AppearsAt + 0.75f;
  Sequence animation(show);
  animation.SetTimeScale(Speed);
  co_await animation.Insert(AppearsAt, tween::Fade(*line.group, 1, 0.5f).SetEase(Ease::Linear))
      .Insert(AppearsAt, tween::AnchoredMoveY(line.group, Rise, 0.5f).From(0).SetEase(Ease::Linear))
      .Insert(FadesAt, tween::Fade(*line.group, 0, 0.25f).SetEase(Ease::Linear));
}

DropsCanvas::DropsCanvas() : OverlayCanvas(ui::Template("EnemyDrop", BuildEnemyDrop), OverlayOrder::Drops) {}

}  // namespace bw::UI
