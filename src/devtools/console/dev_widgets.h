// The kit, made denser for the developers' screens. Their words are never translated, and each names its node.
#pragma once

#include <string>
#include <vector>

#include "engine/core/enum.h"
#include "ui/kit/kit.h"

namespace bw::Core {

// One of a list of texts. A tap lays the list over the whole screen.
class Dropdown final : public Component {
 public:
  Dropdown(ui::Button& button, ui::Label& caption);

  // Selects the first.
  void SetOptions(std::vector<std::string> options);
  const std::vector<std::string>& Options() const { return _options; }
  int Value() const { return _value; }
  void SetValue(int index);
  // Empty while there are no options.
  std::string Selected() const { return _options.empty() ? "" : _options.at(_value); }

  // The developer has picked that one.
  Event<int> Picked;

 private:
  void OnDisable() override { CloseList(); }
  void OpenList();
  void CloseList();

  Ref<ui::Label> _caption;
  Ref<Node> _list;
  std::vector<std::string> _options;
  int _value = 0;
};

namespace DevWidgets {

inline constexpr float RowHeight = 88;
inline constexpr ui::TextStyle Note = theme::LightCaption.Aligned(ui::Left);

// Back to front. All lie over the game and its tutorials, and under the loader.
enum class Depth { Overlay = 1000, Console, List };
Node& AddCanvas(std::string name, Depth depth);

// A column over the whole of `parent`, under a title and a "Close" button.
ui::Builder Sheet(ui::Builder parent, const std::string& title);
ui::Builder Line(ui::Builder column);
ui::Builder Key(ui::Builder parent, const std::string& words, kit::ButtonStyle style = kit::Blue);
ui::Builder Entry(ui::Builder parent, const std::string& name);
ui::Builder Picker(ui::Builder parent, const std::string& name);

// For a picker of an enum's members.
template <NamedEnum T>
std::vector<std::string> NamesOf() {
  std::vector<std::string> names;
  for (const T value : EnumValues<T>()) names.push_back(EnumName(value));
  return names;
}

}  // namespace DevWidgets
}  // namespace bw::Core
