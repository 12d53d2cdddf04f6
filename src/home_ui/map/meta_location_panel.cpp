#include "home_ui/map/meta_location_panel.h"

#include "home_ui/hero/meta_hero_component.h"
#include "home_ui/map/location_island_item.h"
#include "home_ui/map/meta_location_panel_service.h"
#include "ui/kit/kit.h"
#include "ui/views/view_manager.h"

namespace bw::UI {
namespace {

// The views that stand over the map at its corners.
constexpr UiPanel CornerPanels[] = {UiPanel::GameTasks, UiPanel::MetaOffersPanel, UiPanel::MetaSettingsButton};

// The islands scroll out of sight behind these: the plate of the top bar, and a bank of cloud under the buttons.
void BuildEdges(ui::Builder map) {
  map.Image("sky_cloud_bank").Dock(ui::Bottom, 720);
  const auto plate = map.Image("kit_white").Dock(ui::Top, theme::TopBarHeight - 14);
  plate.Shaded({theme::Night, theme::Teal}).Image("kit_rail").Dock(ui::Bottom, 28, {0, 0, 0, -20});
}

}  // namespace

Task<> MetaLocationPanel::Show() {
  co_await _service->Init(*this);
  co_await BaseUIController::Show();
}

void MetaLocationPanel::HideButtons() {
  SetActive(ReturnButton, false);
  SetActive(ReturnUpButton, false);
}

std::vector<Rect> MetaLocationPanel::CornerAreas() const {
  std::vector<Rect> areas;
  for (const UiPanel panel : CornerPanels) {
    const Ref<BaseUIController> view = _viewManager->Get(panel);
    if (!view) continue;
    for (ui::Button* button : view->GetNode().FindAllInChildren<ui::Button>(Node::Search::ActiveOnly)) {
      Node& control = button->GetNode();
      if (!ui::VisibleScreenRect(control)) continue;
      Rect area = control.Get<ui::RectTransform>().WorldBounds();
      for (const ui::Label* words : control.FindAllInChildren<ui::Label>(Node::Search::ActiveOnly))
        area = area.Union(words->GetNode().Get<ui::RectTransform>().WorldBounds());
      areas.push_back(area);
    }
  }
  return areas;
}

// On a short screen the island rests nearer the top, where the corners' controls reach down beside its name.
void MetaLocationPanel::OnLateUpdate() {
  const std::vector<Rect> corners = CornerAreas();
  const float gap = theme::SmallGap * _viewManager->Canvas().GetNode().WorldTransform().xAxis.Length();
  for (const Ref<UI::LocationIslandItem>& island : _service->Items()) {
    if (island) island->NamePanel().PassBetween(corners, gap);
  }
}

void MetaLocationPanel::OnDestroy() { _service->Dispose(); }

void BuildMetaLocationPanel(MetaLocationPanel& view, ui::Builder& ui) {
  // The list is taller than any screen and centred, so that an island rests at the same place on all of them.
  constexpr float ListHeight = 2600, RestingHeight = 40, Spacing = 220;
  constexpr float Below = (ListHeight - IslandItemHeight) / 2 + RestingHeight;
  auto& list = VerticalSnapScroll::AddTo(ui.Box("Islands").Size(1080, ListHeight), Spacing, Below,
                                         ListHeight - IslandItemHeight - Below);
  list.IsInteractive = true;
  list.MaxDistance = 700;
  list.NormalScale = 0.7f;
  list.SnapSpeed = 9;
  view.VerticalSnapScroll = list;
  view.LocationIslandItem = ui::Template<LocationIslandItem>("Island", BuildIslandItem);
  view.HeroComponent = HeroFigure(ui, 0.8f);
  BuildEdges(ui);

  const auto back = kit::Button(ui, "ReturnToFrontier_button", kit::Blue).Named("Return").Hidden();
  back.Around(ui::Bottom, {0, theme::TabBarHeight + 150}).Image("icon_arrow_down").Size(64);
  view.ReturnButton = back;
  const auto up = kit::Knob(ui, "icon_arrow_up", kit::Blue).Named("ReturnUp").Hidden();
  view.ReturnUpButton = up.Around(ui::Bottom, {400, theme::TabBarHeight + 340});
}

}  // namespace bw::UI
