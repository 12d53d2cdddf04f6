// The bar under a fighter's feet, hero or enemy: health, shield, rage, and an icon for each buff.
#pragma once

#include <map>
#include <string>

#include "engine/core/inject.h"
#include "run_ui/overlays/overlay_canvas.h"

namespace bw {
struct Sprite;
}
namespace bw::ui {
class Image;
class Label;
class Slider;
}  // namespace bw::ui
namespace bw::Core {
class IResourceManager;
}
namespace bw::Game {
struct ActiveBuff;
}

namespace bw::UI {

class HealthBarBuff final : public Component {
 public:
  void Bind(Ref<ui::Image> icon, Ref<ui::Label> countText);
  void Init(int duration, const Sprite* icon);
  // A buff that lasts the whole fight shows no count.
  void UpdateDuration(int duration);

 private:
  Ref<ui::Image> _icon;
  Ref<ui::Label> _countText;
};

class EnemyHealthBar final : public Component {
 public:
  struct Parts {
    Ref<ui::Slider> slider, shieldSlider, rageSlider;
    Ref<ui::Image> sliderImage, rageSliderImage;
    Ref<ui::Label> hpText, shieldText;
    Ref<Node> rageMeter, rageFull, buffRow;
    Prefab buff;
  };
  struct Values {
    float Health = 0, MaxHealth = 0, Shield = 0, ShieldShare = 0, Rage = 0;
  };

  void Bind(Parts parts);
  void Init(bool isEnemy, bool hasRage);
  // A shield is shown over the health, in place of its number.
  void ChangeValue(const Values& values);

  // A buff without an icon is not shown.
  void AddBuff(const std::string& key, const Game::ActiveBuff& buff);
  void UpdateBuff(int round, const Game::ActiveBuff& buff);
  void RemoveBuff(const std::string& key);

  // Parks it out of sight, without icons.
  void Reset();

 private:
  Parts _parts;
  std::map<std::string, Ref<HealthBarBuff>> _buffs;
  LazyInject<Core::IResourceManager> _resourceManager;
};

class HealthBarCanvas final : public OverlayCanvas<EnemyHealthBar> {
 public:
  HealthBarCanvas();
};

}  // namespace bw::UI
