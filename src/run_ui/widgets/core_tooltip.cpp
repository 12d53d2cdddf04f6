#include "run_ui/widgets/core_tooltip.h"

#include <algorithm>
#include <array>

#include "engine/text/markup.h"
#include "engine/ui/event_system.h"
#include "run_ui/widgets/board_bubbles.h"
#include "state/locale/localization.h"
#include "ui/kit/floating.h"
#include "ui/kit/kit.h"

namespace bw::UI {
namespace {

constexpr Color DefaultColor = Color::Hex(0xdeb887);

}  // namespace

void CoreTooltip::Show(Rect target, Vec2 middle, const std::string& title, const std::string& description,
                       const std::string& colorString) {
  _parts.title->SetText(Localize(title));
  _parts.description->SetText(Localize(description));
  for (ui::Image* image : _parts.bubble) image->Tint = ParseColor(colorString).value_or(DefaultColor);
  GetNode().SetActive(true);
  // The widest card that stands beside its target with its tail on it; or else the widest that stands further along
  // one of its sides, or off to one side near it, its tail towards it. Where none has room, the card as it is known
  // goes where the tooltip would put it. What the screen shows is the same for every width, and is taken once.
  auto& rect = GetNode().Get<ui::RectTransform>();
  const std::vector<Rect> cells = kit::WorldTouchAreas();
  const std::vector<kit::Shown> seen = kit::ShownOnScreen(std::array<const Node*, 1>{&GetNode()}, &GetNode());
  using enum kit::Reach;
  _beside = std::ranges::any_of(std::array{Beside, Along, Near}, [&](kit::Reach reach) {
    return std::ranges::any_of(CoreTooltip::Widths, [&](float width) {
      rect.SetLength(ui::Axis::X, width);
      return StandBeside(GetNode(), target, cells, reach, middle, &seen);
    });
  });
  if (!_beside) {
    rect.SetLength(ui::Axis::X, CoreTooltip::Widths.front());
    GetNode().Get<kit::TooltipView>().PointAt(target, {.Seen = &seen});
  }

  // Subscribing afresh keeps the touch that has brought the bubble up from also taking it away.
  _nextTouch.Dispose();
  if (auto* touches = ui::EventSystem::Current()) _nextTouch = touches->Pressed.Subscribe(*this, [this] { Hide(); });
}

void CoreTooltip::Hide() {
  _nextTouch.Dispose();
  GetNode().SetActive(false);
}

CoreTooltip& BuildCoreTooltip(ui::Builder canvas) {
  auto bubble = kit::Tooltip(canvas, 600).Named("CellTooltip").Hidden();
  const std::vector<ui::Image*> images = bubble.GetNode().FindAllInChildren<ui::Image>();
  return bubble.Add<CoreTooltip>(CoreTooltip::Parts{
      .title = kit::Text(bubble, {}, theme::Heading.Colored(theme::Ink)).Named("Title"),
      .description = kit::Text(bubble, {}, theme::Body.Sized(38).Colored(theme::Ink)).Named("Description"),
      .bubble = images,
  });
}

}  // namespace bw::UI
