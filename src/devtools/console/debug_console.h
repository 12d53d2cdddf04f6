// A full-screen list of options, a tab for each category. It knows nothing of the game: others register what it shows.
#pragma once

#include <string>
#include <vector>

#include "devtools/console/options.h"
#include "engine/async/scope.h"
#include "engine/core/ptr.h"
#include "engine/core/ref.h"

namespace bw {
class Node;
}
namespace bw::ui {
class Builder;
}

namespace bw::Core {

class DebugConsole final : public Scoped {
 public:
  // Of all that it draws, from the next time it is shown.
  void SetScale(float scale) { _scale = scale; }

  // An open console follows at once.
  void AddOptionContainer(Ptr<OptionContainer> container);
  void RemoveOptionContainer(const Ptr<OptionContainer>& container);

  // On the tab that was open last.
  void Show();
  void Hide();
  bool IsShown() const { return static_cast<bool>(_view); }

  // By category, then by their sort order.
  std::vector<Option> Options() const;

 private:
  void Redraw();
  void AddTabs(const std::vector<Option>& options);
  void AddButton(ui::Builder list, const Option& option);

  std::vector<Ptr<OptionContainer>> _containers;
  Ref<Node> _view, _tabs, _page;
  std::string _category;
  float _scale = 1;
};

}  // namespace bw::Core
