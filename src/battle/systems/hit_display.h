// Lets a hit be seen and heard: its effect, its sound, and a number over the target on a panel of the target's own.
#pragma once

#include "abilities/characters/character_controller.h"

namespace bw::UI {
class DamageCanvas;
class DamagePanel;
class ISoundManager;
}  // namespace bw::UI

namespace bw::Game {

struct DamageData;

class HitDisplay : public Scoped {
 public:
  HitDisplay(Scope& owner, LevelData& levelData, UI::DamageCanvas& canvas);

  void DamageView(const DamageData& request, const DamageInfo& hit);

 private:
  void GivePanel(const Ptr<IBaseCharacterController>& character);
  Task<> ReleasePanel(Ptr<IBaseCharacterController> enemy);

  LevelData& _levelData;
  UI::DamageCanvas& _canvas;
  Inject<UI::ISoundManager> _soundManager;
  OrderedMap<Ptr<IBaseCharacterController>, Ref<UI::DamagePanel>> _panels;
};

}  // namespace bw::Game
