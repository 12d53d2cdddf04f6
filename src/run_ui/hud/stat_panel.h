// The hero's card on the run's HUD: health, attack, defence, level and experience. It follows the stats by itself; the
// experience bar moves when the run's rewards tell it to.
#pragma once

#include "abilities/characters/stat_name.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/tween.h"
#include "engine/ui/builder.h"
#include "engine/ui/slider.h"
#include "shell/util/numbers.h"
#include "tutorial/tutorial_contracts.h"
#include "ui/views/base_ui_controller.h"

namespace bw::Game {
class BaseCoreSceneBehaviour;
}

namespace bw::UI {

class StatPanel final : public BaseUIController, public Game::ITutorialWindowTarget {
 public:
  struct Gauge {
    Ref<ui::Slider> slider;
    Ref<ui::Label> text;
  };
  struct Parts {
    Ref<Node> card;
    Gauge hp, exp, attack, defence;
    Ref<ui::Label> hpPercent;
    Ref<ParticleSystem> expParticleSystem;
    Ref<ParticleAttractor> expAttractor;
  };

  void Bind(Parts parts) { _parts = std::move(parts); }

  void SetFieldState() { _parts.card->SetLocalPosition(_fieldPosition); }
  void SetBattleState();
  // With particles, the bar moves when they arrive.
  void ExpChanged(int level, int64_t xp, bool showParticles);

  Node* GetTutorialElement(const std::string&) override { return _parts.card.Get(); }

 private:
  // A number on the card, which counts towards the hero's.
  struct Counter {
    float shown = 0;
    Sequence pulse;
  };
  struct Progress {
    bool operator==(const Progress&) const = default;
    int level = 0;
    int64_t exp = 0;
  };

  void PrepareLinks() override;
  void FollowHero();
  void ModifierChanged(Game::StatName stat);
  void DamageChanged();
  void ProtectionChanged();
  void CountTo(Game::StatName stat, Counter& counter, const Gauge& gauge);
  void MaxHealthChanged(float value);
  void CurrentHealthChanged();
  void WriteHealth();
  void ExpChangedInner();
  void WriteLevel(int level);
  float ExpShare(int64_t exp) const;
  Core::DigitExtensions::OfMaximum Health() const;
  float Stat(Game::StatName stat) const;

  Parts _parts;
  Ref<Game::BaseCoreSceneBehaviour> _core;
  Vec2 _fieldPosition;
  Counter _attack, _defence, _maxHp;
  Progress _requested, _shown;
  int _currentLevel = 0;
};

void BuildStatPanel(StatPanel& view, ui::Builder& ui);

}  // namespace bw::UI
