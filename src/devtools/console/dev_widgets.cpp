/*
 * Builds the controls of the developers' screens out of kit pieces, and runs the drop-down list.
 * Picker makes a button with a caption and puts a Dropdown on it; a tap opens a canvas of its own,
 * laid out by Sheet, with one Key for each option. A tap on a row closes that canvas, stores the
 * index and raises Picked, while SetValue called from code changes the caption without raising it.
 */
#include "devtools/console/dev_widgets.h"

#include "engine/render/camera.h"
#include "engine/scene/stage.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text_field.h"

namespace bw::Core {

Dropdown::Dropdown(ui::Button& button, ui::Label& caption) : _caption(caption) {
  button.Clicked.Subscribe(*this, &Dropdown::OpenList);
}

void Dropdown::SetOptions(std::vector<std::string> options) {
  _options = std::move(options);
  // Value() is 0 for an empty list too, so check Options() before using it as an index.
  SetValue(0);
}

void Dropdown::SetValue(int index) {
  // Stored first, because Selected() reads it back for the caption. Unless the list is empty, the
  // index must lie within it, or at() throws.
  _value = index;
  _caption->SetText(Selected());
}

void Dropdown::OpenList() {
  using namespace DevWidgets;
  _list = AddCanvas("List", Depth::List);
  const auto sheet = Sheet(*_list, GetNode().Name());
  sheet.Find("Close").Get<ui::Button>().Clicked.Subscribe(*this, &Dropdown::CloseList);

  const auto rows = sheet.Scroll({.gap = theme::SmallGap}).Content();
  for (int index = 0; index < std::ssize(_options); ++index) {
    const auto row = Key(Line(rows), _options[index], index == _value ? kit::Gold : kit::Dark).Grow();
    row.Get<ui::Button>().Clicked.Subscribe(*this, [this, index] {
      CloseList();
      // Comes before Picked, so that a listener who asks for Value() or Selected() gets the new
      // choice.
      SetValue(index);
      Picked(index);
    });
  }
}

void Dropdown::CloseList() {
  // OnDisable comes here as well, when the list may never have been opened.
  if (_list) _list->Destroy();
}

Node& DevWidgets::AddCanvas(std::string name, Depth depth) {
  Node& node = Stage::Root().AddChild(std::move(name));
  node.SetLayer(Layer::UI);
  auto& canvas = node.Add<ui::Canvas>(*Camera::Main());
  canvas.SortingLayer = SortingLayer::Tutorial;
  // Overlay is 1000, Console 1001 and List 1002, so a list opened from the console lies over it.
  canvas.SortingOrder = static_cast<int>(depth);
  return node;
}

ui::Builder DevWidgets::Sheet(ui::Builder parent, const std::string& title) {
  parent.Box("Shade").Background("kit_white", theme::DeepNight.WithAlpha(0.97f)).Blocking();
  const auto safeArea = parent.Box("SafeArea");
  safeArea.Add<ui::SafeAreaFitter>();
  const auto sheet = safeArea.Column({.gap = theme::SmallGap, .padding = theme::Gap, .align = ui::Top}).Fill();

  const auto header = Line(sheet);
  header.Image("icon_gear").Size(RowHeight - theme::Gap);
  header.Label(title, theme::Subtitle.Aligned(ui::Left)).Grow();
  // Nothing is subscribed here: the caller finds the button by the name "Close", as OpenList does.
  kit::CloseButton(header).Size(RowHeight);
  return sheet;
}

ui::Builder DevWidgets::Line(ui::Builder column) { return column.Row({.gap = theme::SmallGap}).Height(RowHeight); }

ui::Builder DevWidgets::Key(ui::Builder parent, const std::string& words, kit::ButtonStyle style) {
  const auto key = kit::IconButton(parent, "", style).Named(words).Size(RowHeight);
  key.Find("Icon").Hidden();
  key.Label(words, theme::SmallNumber.Sized(34)).Fill({theme::SmallGap, 0, theme::SmallGap, theme::SmallGap});
  return key;
}

ui::Builder DevWidgets::Entry(ui::Builder parent, const std::string& name) {
  const auto field = kit::Field(parent, kit::Raw(name)).Named(name).Height(RowHeight);
  // Relies on the tree that kit::Field builds: "Inside" must have a first child.
  ui::Builder(field.Find("Inside").GetNode().Child(0)).Fill({theme::SmallGap, 0});
  return field;
}

ui::Builder DevWidgets::Picker(ui::Builder parent, const std::string& name) {
  constexpr float ArrowSize = 36;
  const auto picker =
      kit::Pressable(parent.Box(name).Background(kit::SpriteOf(kit::Surface::DarkInset)).Height(RowHeight));
  // The inset of RowHeight, 88, keeps a long caption clear of the arrow, which is 36 wide.
  const auto caption = picker.Label("", Note.Colored(theme::Cream).Wrapped(false)).Fill({theme::Gap, 0, RowHeight, 0});
  picker.Image("icon_arrow_down").Size(ArrowSize).At(ui::Right, {-theme::Gap, 0});
  picker.Add<Dropdown>(picker.Get<ui::Button>(), caption.Get<ui::Label>());
  return picker;
}

}  // namespace bw::Core
