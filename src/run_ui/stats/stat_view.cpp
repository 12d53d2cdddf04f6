/*
 * Fills one stat line and decides which of its optional parts are seen. Init writes the text and
 * hides the arrows and the elixir's line, so SetElixirBonus has to come after it. StatLine builds
 * the nodes and hands them over as the view's parts.
 */
#include "run_ui/stats/stat_view.h"

#include "engine/core/log.h"
#include "ui/kit/kit.h"

namespace bw::UI {
namespace {

void ShowIfPresent(const Ref<Node>& part, bool shown) {
  if (part) part->SetActive(shown);
}

}  // namespace

void StatView::Init(std::string text) {
  _parts.statText->SetText(std::move(text));
  ShowIfPresent(_parts.arrowUp, false);
  ShowIfPresent(_parts.arrowDown, false);
  ShowIfPresent(_parts.elixirPanel, false);
}

void StatView::Init(std::string text, bool isUp) {
  Init(std::move(text));
  // Brings back the main row if an earlier elixir bonus had hidden it.
  ShowIfPresent(_parts.mainPanel, true);
  // A line needs both arrows to show either.
  if (_parts.arrowUp && _parts.arrowDown) SetActive(isUp ? _parts.arrowUp : _parts.arrowDown, true);
}

void StatView::SetElixirBonus(std::string text) {
  // Nothing changes on a line without the panel; the call is only logged.
  if (!_parts.elixirPanel) return Log::Error("No elixir panel found on " + GetNode().Name());
  _parts.elixirText->SetText(std::move(text));
  SetActive(_parts.elixirPanel, true);
  ShowIfPresent(_parts.mainPanel, false);
}

ui::Builder StatLine(ui::Builder parent, std::string_view icon, StatLineOptions options) {
  const auto line = parent.Column().Named("StatLine").FitWidth();
  const auto main = line.Row({.gap = theme::SmallGap}).FitWidth();
  main.Image(icon).Size(76);
  const auto text = main.Label("", theme::Heading.Wrapped(false));
  const auto up = main.Image("icon_arrow_up").Size(52).Hidden();
  const auto down = main.Image("icon_arrow_down").Size(52).Hidden();

  const auto elixir = line.Row({.gap = theme::SmallGap}).Named("Elixir").FitWidth().Hidden();
  elixir.Image("hud_flask").Size(60);
  // mainPanel stays null unless the elixir is to replace it. ShowIfPresent skips null, so both
  // rows then stay visible, one under the other.
  line.Add<StatView>(StatView::Parts{.statText = text,
                                     .arrowUp = up,
                                     .arrowDown = down,
                                     .mainPanel = options.elixirReplaces ? Ref<Node>(main.GetNode()) : nullptr,
                                     .elixirPanel = elixir,
                                     .elixirText = elixir.Label("", theme::Number.Colored(theme::Violet))});
  return line;
}

}  // namespace bw::UI
