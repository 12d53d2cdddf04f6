// Cycles the speed of fights. The fastest settings open for the rest of the run after a rewarded ad.
#pragma once

#include "engine/core/inject.h"
#include "engine/core/ptr.h"
#include "engine/ui/builder.h"
#include "engine/ui/button.h"
#include "ui/views/base_ui_controller.h"

namespace bw::Core {
class IAdvertisingController;
struct BaseAdResult;
}  // namespace bw::Core

namespace bw::Game {
class BaseCoreSceneBehaviour;
struct FightSpeedMultiplier;
}  // namespace bw::Game

namespace bw::UI {

class SpeedButton final : public BaseUIController {
 public:
  struct Parts {
    Ref<ui::Label> text;
    Ref<ui::Button> button, adButton;
  };

  void Bind(Parts parts) { _parts = std::move(parts); }

  Task<> Show() override;
  void ChangeMultiplier();
  void SetMultiplier(const Ptr<Game::FightSpeedMultiplier>& multiplier);

 private:
  void CheckAd();
  Task<> ShowAd();
  void AdShown(const Core::BaseAdResult& result);
  bool IsAdWatched() const;
  void SendStata(const std::string& text) const;

  Inject<Core::IAdvertisingController> _advertisingController;
  Parts _parts;
  Ref<Game::BaseCoreSceneBehaviour> _coreBehaviour;
  std::vector<Ptr<Game::FightSpeedMultiplier>> _speedMultipliers;
  int _index = 0;
};

void BuildSpeedButton(SpeedButton& view, ui::Builder& ui);

}  // namespace bw::UI
