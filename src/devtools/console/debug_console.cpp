/*
 * Draws the options of all registered containers as tabs, with a page of buttons and number rows
 * for the chosen one. Adding or removing a container, or picking a tab, leads to Redraw, which
 * clears both areas and builds them again from a sorted copy of the options. Containers can come
 * and go while the console is hidden; Show then draws whatever is registered. Number rows keep
 * themselves current between redraws.
 */
#include "devtools/console/debug_console.h"

#include "devtools/console/dev_widgets.h"
#include "engine/core/strings.h"
#include "engine/ui/text_field.h"

namespace bw::Core {
namespace {

using namespace DevWidgets;

constexpr Vec2 TabSize{216, 72};
constexpr float NumberWidth = 230;

// "_02_Resources" reads "Resources".
std::string TitleOf(const std::string& category) { return category.substr(category.rfind('_') + 1); }

// Follows its number, except while that is being typed. Leaving the field sets it, if anything was typed.
class NumberRow final : public Component {
 public:
  NumberRow(NumberOption number, ui::TextField& field) : _number(std::move(number)), _field(field) {
    // Only a change made while the field has focus counts as typing. The text that OnLateUpdate
    // writes comes without focus and must not be assigned back.
    field.Changed.Subscribe(*this, [this] { _isEdited = _field->IsFocused(); });
    field.EndedEditing.Subscribe(*this, [this](const std::string& text) {
      const auto value = ParseNumber<double>(text);
      // The flag is cleared first, so it is reset even when the text is no number and nothing is
      // assigned.
      if (std::exchange(_isEdited, false) && value) _number.Assign(*value);
    });
  }

  // Starts from the live value, not from the text in the field: 500 with an increment of 100 and
  // direction -1 assigns 400. Without an increment the step is 1.
  void Step(int direction) { _number.Assign(_number.Get() + direction * double{_number.Limits.increment.value_or(1)}); }

 private:
  void OnLateUpdate() override {
    if (_field->IsFocused()) return;
    const double value = _number.Get();
    // Seven significant digits hide the noise of a float widened to double: 0.1f reads 0.1 and not
    // 0.10000000149.
    _field->SetText(_number.IsWhole ? fmt::format("{:.0f}", value) : fmt::format("{:.7g}", value));
  }

  NumberOption _number;
  Ref<ui::TextField> _field;
  bool _isEdited = false;
};

void AddNumber(ui::Builder list, const Option& option) {
  const auto line = Line(list).Named(option.Name);
  line.Label(option.Name, Note).Grow();
  const auto less = Key(line, "-", kit::Dark);
  const auto field = Entry(line, "Value").Width(NumberWidth);
  const auto more = Key(line, "+", kit::Dark);

  auto& row = line.Add<NumberRow>(*option.Number, field.Get<ui::TextField>());
  // Both subscriptions belong to the row, whose reference they capture.
  less.Get<ui::Button>().Clicked.Subscribe(row, [&row] { row.Step(-1); });
  more.Get<ui::Button>().Clicked.Subscribe(row, [&row] { row.Step(+1); });
}

}  // namespace

void DebugConsole::AddOptionContainer(Ptr<OptionContainer> container) {
  _containers.push_back(std::move(container));
  Redraw();
}

void DebugConsole::RemoveOptionContainer(const Ptr<OptionContainer>& container) {
  std::erase(_containers, container);
  Redraw();
}

std::vector<Option> DebugConsole::Options() const {
  std::vector<Option> options;
  for (const auto& container : _containers) std::ranges::copy(container->Options, std::back_inserter(options));
  // Categories compare as text, so the two-digit numbers in their names set the order of the tabs:
  // "_02_Resources" comes before "_11_Equip". The sort is stable, so options equal in both keys
  // keep the order in which they were added.
  std::ranges::stable_sort(options, {}, [](const Option& option) { return std::tie(option.Category, option.Sort); });
  return options;
}

void DebugConsole::Show() {
  if (IsShown()) return;
  _view = AddCanvas("DebugConsole", Depth::Console);
  // Smaller than the screen by as much as it is then magnified.
  const float half = 0.5f / _scale;
  // At a scale of 2, half is 0.25: the frame spans 0.25 to 0.75 of the screen and fills it once
  // doubled.
  const auto frame =
      ui::Builder(*_view).Box().Span({0.5f - half, 0.5f - half}, {0.5f + half, 0.5f + half}).Scale(_scale);
  const auto sheet = Sheet(frame, "Cheats");
  sheet.Find("Close").Get<ui::Button>().Clicked.Subscribe(*_view, [this] { Hide(); });
  _tabs = sheet.Grid({.cell = TabSize, .gap = {theme::SmallGap, theme::SmallGap / 2}}).Named("Tabs");
  kit::Divider(sheet);
  _page = sheet.Box("Page").Grow();
  Redraw();
}

void DebugConsole::Hide() {
  // The member is emptied before the node is destroyed, so a second call finds nothing to do.
  if (const Ref<Node> view = std::exchange(_view, {})) view->Destroy();
}

void DebugConsole::Redraw() {
  if (!IsShown()) return;
  _tabs->DestroyChildren();
  _page->DestroyChildren();
  const std::vector<Option> options = Options();
  if (options.empty()) return;
  // The chosen tab is kept across redraws while it still has options. If its last one has gone, as
  // when the last held card is removed, the first tab takes over.
  if (std::ranges::find(options, _category, &Option::Category) == options.end()) _category = options.front().Category;

  AddTabs(options);
  const auto list = ui::Builder(*_page).Scroll({.gap = theme::SmallGap}).Content();
  for (const Option& option : options) {
    if (option.Category != _category) continue;
    option.Number ? AddNumber(list, option) : AddButton(list, option);
  }
}

void DebugConsole::AddTabs(const std::vector<Option>& options) {
  std::string last;
  for (const Option& option : options) {
    // Relies on the sorted order, in which options of one category stand together: A, A, B gives
    // two tabs. The exchange moves last on at every pass.
    if (std::exchange(last, option.Category) == option.Category) continue;
    const auto tab = Key(*_tabs, TitleOf(last), last == _category ? kit::Gold : kit::Dark);
    // The category is copied into the handler, because last changes as the loop goes on.
    tab.Get<ui::Button>().Clicked.Subscribe(tab.GetNode(), [this, category = last] {
      _category = category;
      Redraw();
    });
  }
}

void DebugConsole::AddButton(ui::Builder list, const Option& option) {
  const auto key = Key(Line(list), option.Name).Grow();
  key.Get<ui::Button>().Clicked.Subscribe(key.GetNode(), option.Method);
}

}  // namespace bw::Core
