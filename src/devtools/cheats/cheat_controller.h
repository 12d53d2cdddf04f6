// The cheat overlay of a dev build: the button that opens the console, the board's debug line and strip, and the older
// window. The console's options are made anew whenever it opens, so they always fit the scene and the hero.
#pragma once

#include <string>

#include "devtools/cheats/auto_play.h"
#include "devtools/console/options.h"
#include "engine/core/hooks.h"
#include "engine/core/ptr.h"
#include "engine/core/ref.h"

namespace bw {
class Node;
}
namespace bw::ui {
class Label;
}

namespace bw::Core {

class DebugConsole;

class CheatController final : public Scoped, public IInitializable, public ITickable {
 public:
  void Initialize() override;
  void Tick() override { _autoPlay.Update(); }

  void PrepareCheats();
  void CloseDebugWindow();
  void SetDebugText(const std::string& text);
  bool IsAutoPlay() const { return _autoPlay.IsAutoPlay(); }
  void ToggleAutoPlay(bool closeDebugWindow);

 private:
  void BuildOverlay();

  // In cheat_options.cpp.
  void AddSystemOptions();
  void AddResourceOptions();
  void AddHeroOptions();
  void AddGameplayOptions();
  void AddStatOptions();
  void AddSkillOptions();
  void AddOtherOptions();
  void AddOfferOptions();
  // A button that leaves the console open, and one that closes it.
  void Add(Categories category, std::string name, std::function<void()> action);
  void AddClosing(Categories category, std::string name, std::function<void()> action);

  Inject<DebugConsole> _console;
  Inject<CheatActions> _actions;
  AutoPlay _autoPlay;

  Ptr<OptionContainer> _cheatOptions;
  Ref<Node> _overlay, _oldCheatPanel;
  Ref<ui::Label> _debugText;
};

}  // namespace bw::Core
