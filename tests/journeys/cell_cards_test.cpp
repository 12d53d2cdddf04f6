// A cell's card on every board that ships, as a player taps one cell after another and drags the board along: it
// stands beside its cell with its tail towards it, clear of every other cell and of the interface, as the gallery's
// judge sees the screen.
#include <gmock/gmock.h>

#include <set>

#include "drive/board_steps.h"
#include "drive/home_steps.h"
#include "drive/sight.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/collider.h"
#include "engine/scene/stage.h"
#include "engine/ui/canvas.h"
#include "gallery/floating_judge.h"
#include "run/board/cell.h"
#include "run/board/game_play_interface.h"
#include "run/views/cell_view.h"
#include "run_ui/widgets/core_tooltip.h"
#include "state/config/conf_content.h"
#include "state/config/configurator.h"
#include "support/journey_test.h"
#include "ui/kit/floating.h"
#include "ui/kit/theme.h"

namespace bw {
namespace {

struct Board {
  int Width, Height;
  std::string Language;
};
void PrintTo(const Board& board, std::ostream* out) {
  *out << board.Width << " x " << board.Height << " in " << board.Language;
}

class CellCards : public JourneyTest, public testing::WithParamInterface<Board> {
 protected:
  CellCards()
      : JourneyTest({.Width = GetParam().Width, .Height = GetParam().Height, .Language = GetParam().Language}) {}

  // A cell that a player can tap and see whole: its touch area on the screen, and nothing of the interface over it.
  static bool InSight(const Game::ICell& cell) {
    const Rect screen = Rect::FromCorners({}, Screen::Size());
    const Node& chip = cell.CellPoint->View()->GetNode();
    const auto area = drive::ScreenArea(chip);
    if (!area || area->Intersection(screen) != *area) return false;
    const Rect world = chip.WorldTransform().Bounds(chip.Get<Collider>().Area);
    return std::ranges::none_of(kit::ScreenContent({}), [&](Rect shown) { return drive::Meet(shown, world); });
  }

  // All that a card over the board must not hide, in screen pixels: every control in the world, as the cells, and all
  // that the interface shows.
  static std::vector<Rect> Shown() {
    std::vector<Rect> shown;
    for (const Collider* collider : Stage::Root().FindAllInChildren<Collider>(Node::Search::ActiveOnly)) {
      if (const auto area = drive::ScreenArea(collider->GetNode()); area && collider->Enabled()) shown.push_back(*area);
    }
    for (const Rect& area : kit::ScreenContent({})) shown.push_back(Camera::Main()->View().Bounds(area));
    return shown;
  }

  // Whether the screen has a clear place of that size, with room for a tail on one side of it, well within a tenth of
  // its height of `point` and the interface's margin from its edges: the judge's own measure, asked of the screen
  // alone.
  static bool HasRoomNear(Vec2 size, Vec2 point, std::span<const Rect> shown) {
    const float margin = theme::Margin * Screen::Size().x / ui::Canvas::Width;
    const Rect screen = ui::Insets(margin).Inside(Rect::FromCorners({}, Screen::Size()));
    const float near = screen.height * 0.09f, step = 4, tail = 16;
    for (const Vec2 box : {size + Vec2{0, tail}, size + Vec2{tail, 0}}) {
      for (float x = std::max(screen.x, point.x - near - box.x);
           x + box.x <= std::min(screen.Max().x, point.x + near + box.x); x += step) {
        for (float y = std::max(screen.y, point.y - near - box.y);
             y + box.y <= std::min(screen.Max().y, point.y + near + box.y); y += step) {
          const Rect place{x, y, box.x, box.y};
          const float dx = std::max({0.f, x - point.x, point.x - place.Max().x});
          const float dy = std::max({0.f, y - point.y, point.y - place.Max().y});
          if (place.Contains(point) || std::hypot(dx, dy) > near) continue;
          if (std::ranges::none_of(shown, [&](Rect other) { return drive::Meet(ui::Insets(-1).Inside(place), other); }))
            return true;
        }
      }
    }
    return false;
  }

  // Taps every cell in sight that has not had its turn, and judges its card: wholly where it found room beside its
  // cell, and where it found none, that the screen has none for the narrowest card near the cell either, and that the
  // card still lies on the screen, over all the rest, hides nothing of its own cell and takes its taps. The ids of
  // those judged, and of those that found no room.
  void JudgeTheCardsInSight(std::set<std::string>& judged, std::set<std::string>& crowded) {
    for (const auto& [id, cell] : Resolve<Game::IGamePlayController>().Cells()) {
      if (judged.contains(id) || !InSight(*cell)) continue;
      const std::vector<Rect> shown = Shown();
      game.TapAt(drive::PointOfCell(cell->Index));
      Node* card = game.Find("CellTooltip");
      if (!card) continue;
      judged.insert(id);
      const std::optional<Rect> tapped = game.LastTapped();
      std::vector<std::string> faults = gallery::FloatingFaults(tapped);
      if (!card->Get<UI::CoreTooltip>().StandsBeside()) {
        crowded.insert(id);
        // Where the screen has no room, it may lie over other cells, or stand off, as the tooltip puts it.
        std::erase_if(faults, [](const std::string& fault) {
          return (fault.find("/Field/Cells/") != std::string::npos && fault.ends_with("(a control)")) ||
                 fault.find(" stands ") != std::string::npos;
        });
        auto& rect = card->Get<ui::RectTransform>();
        for (const float width : UI::CoreTooltip::Widths) {
          rect.SetLength(ui::Axis::X, width);
          ui::RectTransform::RebuildLayouts();
          const Vec2 size = Camera::Main()->View().Bounds(rect.WorldBounds()).Size();
          EXPECT_FALSE(HasRoomNear(size, tapped->Center(), shown)) << id << " found no room where there is some";
        }
      }
      for (const std::string& fault : faults) ADD_FAILURE() << id << ": " << fault;
      game.TapAt({5, 5});
      game.Step();
    }
  }
};

// Every board from the first island to the last, from its start to its end.
TEST_P(CellCards, EveryCellsCardOnEveryBoardStandsBesideItHidingNothing) {
  int locations = 1;
  for (int location = 0; location < locations; ++location) {
    SCOPED_TRACE("location " + std::to_string(location));
    // A new player is in the first island's run at once.
    if (location > 0) {
      drive::ReachHome(game, location);
      game.Tap("PlayButton/Start");
    }
    drive::ReachDice(game);
    locations = static_cast<int>(Resolve<Core::IConfigurator>().Content().Locations.size());
    // The roll's hint comes up after a few idle seconds and stays: each card keeps clear of it too.
    game.Wait(5);
    std::set<std::string> judged, crowded;
    const Vec2 screen = Screen::Size();
    for (int drag = 0; drag < 12; ++drag) {
      JudgeTheCardsInSight(judged, crowded);
      game.Drag(screen * Vec2{0.5f, 0.45f}, screen * Vec2{0.5f, 0.75f});
      // Till the board has glided to a stop.
      game.Wait(1.5);
    }
    EXPECT_GT(judged.size(), 20u);
    // Those that found no room stand where the tooltip puts them; the screen has none for them, as above.
    if (crowded.empty()) continue;
    std::cout << "location " << location << ", of " << judged.size() << " cards, no room beside:";
    for (const std::string& id : crowded) std::cout << " " << id;
    std::cout << "\n";
  }
  EXPECT_GT(locations, 1);
}

INSTANTIATE_TEST_SUITE_P(Phones, CellCards,
                         testing::Values(Board{540, 960, "Portuguese"}, Board{480, 854, "Portuguese"},
                                         Board{720, 1280, "Spanish"}, Board{1000, 1100, "Portuguese"}));

}  // namespace
}  // namespace bw
